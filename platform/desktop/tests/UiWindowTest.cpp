/*
 * Drives the engine with a real desktop front end and judges the interface by the pixels it draws.
 * The fixture builds a scene with a coloured camera, a UI root and a UI camera; the tests add
 * widgets to it, run frames, capture an image and read it back. Positions are given in design
 * units, and the helpers turn a widget's own rectangle into picture pixels through the UI root, so
 * each check depends on layout and drawing agreeing. Widgets must be in place before the frame
 * that is meant to show them.
 */
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/tests/TestWindow.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/desktop/SpriteStyleTable.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/time/Clock.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIModelMount.h"
#include "platform/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace platform {
namespace {

// The UI drawn in a real window over the scene; under CTest a virtual X server provides the
// display. The design is 720 units high in a 360-pixel window: half a pixel a unit.
struct UiWindowTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopFrontEnd> frontEnd;
    // Both raw pointers refer to things the engine's scene holds, so they are valid only while the
    // engine lives.
    GameObject* root = nullptr;
    UIRoot* uiRoot = nullptr;
    std::filesystem::path previousRoot;

    void SetUp() override {
        // Recorded before anything can end SetUp early: TearDown runs after a failed assertion or
        // a skip too, and puts this value back.
        previousRoot = Resources::Root();
        const char* data = std::getenv("GAME_DATA_DIR");
        ASSERT_NE(data, nullptr);
        Resources::SetRoot(std::filesystem::path(data) / "Resources");
        engine = std::make_unique<Engine>(EngineSettings{}, std::make_unique<SteadyClock>());
        frontEnd = DesktopFrontEnd::Attach(*engine, TestWindowOptions());
        if (!frontEnd) {
            // The skip returns from SetUp and the test body does not run, so no test has to cope
            // with a null front end.
            GTEST_SKIP() << "no display to open a window on";
        }
        GameObject& cameraObject = engine->ActiveScene().CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<Camera>().backgroundColor = Color(0.1f, 0.1f, 0.3f);
        root = &engine->ActiveScene().CreateObject("UI Root");
        uiRoot = &root->AddComponent<UIRoot>();
        engine->ActiveScene().CreateObject("Camera", &root->GetTransform()).AddComponent<UICamera>();
    }
    void TearDown() override {
        // The front end was attached to the engine by reference, so it goes while the engine still
        // exists.
        frontEnd.reset();
        engine.reset();
        Resources::SetRoot(previousRoot);
    }

    GameObject& MakeObject(const std::string& name, float x, float y, Transform* parent = nullptr) {
        // Without a parent the object hangs under the UI root, which makes x and y design units
        // from the root's origin. With a parent they are offsets from that parent, as for a row
        // inside its list.
        GameObject& object = engine->ActiveScene().CreateObject(name, parent != nullptr ? parent : &root->GetTransform());
        object.GetTransform().SetLocalPosition(Vector3(x, y, 0));
        return object;
    }
    Sprite& MakeSprite(const std::string& name, const char* look, float x, float y, int width, int height, const Color& color,
                       Transform* parent = nullptr) {
        Sprite& sprite = MakeObject(name, x, y, parent).AddComponent<Sprite>();
        sprite.spriteName = look;
        sprite.SetDimensions(width, height);
        sprite.color = color;
        return sprite;
    }
    Label& MakeLabel(const std::string& name, const std::string& text, float x, float y, Transform* parent = nullptr) {
        Label& label = MakeObject(name, x, y, parent).AddComponent<Label>();
        label.fontSize = 48;
        // The label's rectangle follows its text, so the pixel counts scan just the text's area
        // and the measured width can be checked.
        label.SetOverflow(Label::Overflow::ResizeFreely);
        label.SetText(text);
        return label;
    }
    // The picture's pixel at a share of a widget's rectangle (0, 0 its bottom-left corner).
    Color At(const Image& image, const Widget& widget, float fx, float fy) const {
        // The share is taken in the widget's own space, then carried to world and on to screen
        // pixels. For a gauge 400 wide centred at x 300, a share of 0.25 is 100 left of its
        // centre, at 200 units, which is 100 pixels right of the window's middle at half a pixel a
        // unit.
        const Rect local = widget.LocalRect();
        const Vector3 world = widget.GetTransform().TransformPoint(
            Vector3(local.x + local.width * fx, local.y + local.height * fy, 0.0f));
        const Vector2 screen = uiRoot->WorldToScreen(world);
        return image.PixelFromBottom(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    // Pixels over a widget's rectangle that pass a test.
    int Count(const Image& image, const Widget& widget, const std::function<bool(const Color&)>& test) const {
        // Two opposite corners are enough because the test widgets are not rotated. Fractions are
        // cut off, and the high edges are left out, so a rectangle from 10 to 50 pixels covers
        // columns 10 to 49.
        const Rect local = widget.LocalRect();
        const Vector2 low = uiRoot->WorldToScreen(widget.GetTransform().TransformPoint(Vector3(local.XMin(), local.YMin(), 0)));
        const Vector2 high = uiRoot->WorldToScreen(widget.GetTransform().TransformPoint(Vector3(local.XMax(), local.YMax(), 0)));
        int count = 0;
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                count += test(image.PixelFromBottom(x, y)) ? 1 : 0;
            }
        }
        return count;
    }
    static void Save(const Image& image, const char* name) {
        const char* tmp = std::getenv("GAME_TEST_TMP");
        // The picture is kept for a person to look at; no check reads it back. The folder may
        // already exist, which create_directories accepts.
        const std::filesystem::path folder(tmp != nullptr ? tmp : "/tmp");
        std::filesystem::create_directories(folder);
        image.SavePng(folder / name);
    }
};

bool Near(const Color& c, const Color& expected, float tolerance = 0.08f) {
    // Each channel must be within the tolerance by itself, and alpha is ignored. With the default,
    // a red of 0.17 still matches 0.1 but 0.19 does not.
    return std::fabs(c.r - expected.r) < tolerance && std::fabs(c.g - expected.g) < tolerance && std::fabs(c.b - expected.b) < tolerance;
}

// Must stay equal to the camera colour in SetUp: places where nothing should be drawn are
// recognised by it.
const Color kBackground(0.1f, 0.1f, 0.3f);

TEST_F(UiWindowTest, WidgetsAreDrawnWhereTheUiPutsThem) {
    GameObject& hud = MakeObject("Hud", 0, 0);
    hud.AddComponent<Panel>().depth = 1;
    Sprite& backdrop = MakeSprite("Backdrop", "UI_POPUP_BG", -300, 160, 600, 220, Color::White(), &hud.GetTransform());
    backdrop.type = Sprite::Type::Sliced;
    // The markup colour ff3030 is about (1, 0.19, 0.19), which falls inside the red test below;
    // the word before it keeps the label's own white.
    Label& latin = MakeLabel("Latin", "Score [ff3030]1234[-]", -300, 200, &hud.GetTransform());
    latin.depth = 1;
    Label& japanese = MakeLabel("Japanese", "\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8", -300, 110, &hud.GetTransform());
    japanese.depth = 1;

    Sprite& gauge = MakeSprite("Gauge", "UI_WHITE", 300, 200, 400, 60, Color::Green());
    gauge.type = Sprite::Type::Filled;
    gauge.fillDirection = Sprite::FillDirection::Horizontal;
    // The gauge spans 100 to 500 units, so half full it ends at 300. The samples at 0.25 and 0.75
    // sit at 200 and 400, well away from that edge.
    gauge.SetFillAmount(0.5f);

    Sprite& barBack = MakeSprite("HpBack", "UI_HP_BAR_BG", 300, 60, 400, 40, Color::White());
    barBack.type = Sprite::Type::Sliced;
    Sprite& barFill = MakeSprite("HpFill", "UI_HP_BAR", 0, 0, 400, 40, Color::Red(), &barBack.GetTransform());
    barFill.type = Sprite::Type::Filled;
    // The fill covers the same area as its back, so it needs the higher depth to be seen over it.
    barFill.depth = 1;
    ProgressBar& bar = barBack.GetGameObject().AddComponent<ProgressBar>();
    bar.foregroundWidget = Ref<Widget>(barFill);
    // A quarter of 400 units is 100. The sample at 0.1 is 40 units in and must be red; the one at
    // 0.6 is 240 units in and must show the back.
    bar.SetValue(0.25f);

    GameObject& list = MakeObject("List", 300, -200);
    Panel& window = list.AddComponent<Panel>();
    window.clipping = Panel::Clipping::Clip;
    // The row is twice as wide as this window. Its middle is inside, while a share of 0.9 lies 160
    // units right of the centre, past the window's edge at 100.
    window.clipSize = Vector2(200, 100);
    Sprite& row = MakeSprite("Row", "UI_WHITE", 0, 0, 400, 100, Color::Yellow(), &list.GetTransform());

    GameObject& faded = MakeObject("Faded", 0, -200);
    // The alpha is set on the panel and not on the sprite, so the check shows that it reaches the
    // children. White at half strength over the background gives 0.5 + 0.1 * 0.5 = 0.55 for red
    // and green, and 0.5 + 0.3 * 0.5 = 0.65 for blue.
    faded.AddComponent<Panel>().alpha = 0.5f;
    Sprite& ghost = MakeSprite("Ghost", "UI_WHITE", 0, 0, 100, 100, Color::White(), &faded.GetTransform());

    UIModelMount& mount = MakeObject("Mount", -300, -200).AddComponent<UIModelMount>();
    mount.SetDimensions(200, 200);
    GameObject& model = MakeObject("Gun", 0, 0, &mount.GetTransform());
    // The model is placed in the mount's space, where one unit is one design unit, so it is scaled
    // up to be large enough to cover the sample at the mount's centre.
    model.GetTransform().SetLocalScale(Vector3(60, 60, 60));
    model.AddComponent<MeshRenderer>(PrimitiveType::Cube).GetMaterial().SetColor(Color::Red());

    engine->RunFrame();
    const Image image = frontEnd->CaptureFrame();
    Save(image, "desktop_ui.png");

    // One row for each sampled point: the widget, the share of its rectangle, and the test its
    // colour must pass. The text is printed with the colour found when a row fails.
    struct Expect {
        const char*     what;
        const Widget*   widget;
        float           fx;
        float           fy;
        std::function<bool(const Color&)> test;
    };
    // Looser than Near, since shading, sprite art and smoothed letter edges change the exact
    // shade.
    const auto red = [](const Color& c) { return c.r > 0.5f && c.g < 0.3f && c.b < 0.3f; };
    const Expect expects[] = {
        {"gauge, filled half", &gauge, 0.25f, 0.5f, [](const Color& c) { return Near(c, Color::Green()); }},
        {"gauge, empty half", &gauge, 0.75f, 0.5f, [](const Color& c) { return Near(c, kBackground); }},
        {"health bar, its quarter", &barBack, 0.1f, 0.5f, red},
        {"health bar, the rest shows its back", &barBack, 0.6f, 0.5f, [&](const Color& c) { return !red(c) && !Near(c, kBackground); }},
        {"scroll row inside its window", &row, 0.5f, 0.5f, [](const Color& c) { return Near(c, Color::Yellow(), 0.12f); }},
        {"scroll row clipped outside it", &row, 0.9f, 0.5f, [](const Color& c) { return Near(c, kBackground); }},
        {"half-faded panel", &ghost, 0.5f, 0.5f, [](const Color& c) { return Near(c, Color(0.55f, 0.55f, 0.65f)); }},
        {"model in its mount", &mount, 0.5f, 0.5f, red},
        {"backdrop between the lines", &backdrop, 0.05f, 0.5f, [](const Color& c) { return Near(c, Color(0.14f, 0.16f, 0.22f)); }},
    };
    for (const Expect& e : expects) {
        const Color pixel = At(image, *e.widget, e.fx, e.fy);
        EXPECT_TRUE(e.test(pixel)) << e.what << ": " << pixel.r << " " << pixel.g << " " << pixel.b;
    }
    const auto white = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
    // Glyph shapes vary with the fonts, so text is checked by how many pixels have its colour and
    // not by single points.
    EXPECT_GT(Count(image, latin, white), 40) << "\"Score\" in white";
    EXPECT_GT(Count(image, latin, red), 20) << "\"1234\" in the markup's red";
    EXPECT_GT(Count(image, japanese, white), 80) << "the Japanese line";
    // At font size 48, eight full-width characters come to about 384 units; 280 leaves room for
    // differences between fonts while still ruling out narrow replacements.
    EXPECT_GT(japanese.width, 7 * 40) << "measured in the real fonts: eight full-width characters";
}

TEST_F(UiWindowTest, TheUiFollowsTheWindowSizeAndTextIsLetGoOnceUnused) {
    // Half of 200 added to (540, 260) gives (640, 360), the design's top-right corner in a window
    // of 16:9.
    Sprite& corner = MakeSprite("Corner", "UI_WHITE", 540, 260, 200, 200, Color::Green());
    Label& counter = MakeLabel("Counter", "0", 0, 0);
    for (int frame = 0; frame < 5; ++frame) {
        // Five different texts, one a frame, so that each needs a texture of its own.
        counter.SetText(std::to_string(frame));
        engine->RunFrame();
    }
    Image image = frontEnd->CaptureFrame();
    EXPECT_TRUE(Near(At(image, corner, 0.5f, 0.5f), Color::Green()));
    EXPECT_TRUE(Near(image.PixelFromBottom(600, 320), Color::Green())) << "top-right corner at half scale";

    // Fit width with a narrower design makes units bigger: the corner moves out past the edge.
    uiRoot->fitWidth = true;
    // In a window 640 pixels wide, 960 units make two thirds of a pixel each. The sprite's left
    // edge, 440 units from the middle, moves from pixel 540 to about 613: pixel 600 becomes
    // background and 630 is still green.
    uiRoot->fitHeight = false;
    uiRoot->manualWidth = 960;
    // No frame is run after the change, so this capture has to lay out and draw with the new
    // settings itself.
    image = frontEnd->CaptureFrame();
    EXPECT_TRUE(Near(image.PixelFromBottom(600, 320), kBackground));
    EXPECT_TRUE(Near(image.PixelFromBottom(630, 300), Color::Green()));

    UiRenderer* ui = frontEnd->Renderer().Ui();
    ASSERT_NE(ui, nullptr);
    // Textures of the earlier texts are still held here, since only a few frames have passed.
    // Without this check, the zero further down could mean that none were ever made.
    EXPECT_GE(ui->TextTextureCount(), 5);
    // An inactive label is no longer drawn, so its last text goes unused as well. The frames run
    // next exceed the keep time by 70.
    counter.GetGameObject().SetActive(false);
    engine->RunFrames(UiRenderer::kTextKeepFrames + 70);
    EXPECT_EQ(ui->TextTextureCount(), 0) << "unused text let go";
    EXPECT_EQ(ui->AtlasPageCount(), 1);
}

TEST_F(UiWindowTest, EveryShippedSpriteLookDrawsSomethingAndTextShowsInEveryScript) {
    const std::vector<std::string> names = [] {
        SpriteStyleTable table;
        table.Load();
        std::vector<std::string> keys;
        for (const auto& [name, style] : table.Entries()) {
            // A name ending in a star stands for a family of looks, so one member is made up to
            // try it: "ABC_*" becomes "ABC_01".
            keys.push_back(name.ends_with('*') ? name.substr(0, name.size() - 1) + "01" : name);
        }
        return keys;
    }();
    // With an empty table the loops below would check nothing and pass.
    ASSERT_GT(names.size(), 20u);
    std::vector<Sprite*> sprites;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // Twelve to a row, 100 units apart, with sprites of 80, so neighbours never overlap and
        // each count sees one look only. Index 13 lands in the second column of the second row, at
        // (-460, 200). Five rows, or 60 names, stay clear of the labels at -250.
        const float x = -560.0f + static_cast<float>(index % 12) * 100.0f;
        const float y = 300.0f - static_cast<float>(index / 12) * 100.0f;
        Sprite& sprite = MakeSprite(names[index], names[index].c_str(), x, y, 80, 80, Color::White());
        sprite.type = Sprite::Type::Sliced;
        sprites.push_back(&sprite);
    }
    const char* lines[] = {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35", "\u0928\u092e\u0938\u094d\u0924\u0947",
                           "\ud55c\uad6d\uc5b4", "Xin ch\u00e0o", "\u041f\u0440\u0438\u0432\u0435\u0442"};
    std::vector<Label*> labels;
    for (std::size_t index = 0; index < std::size(lines); ++index) {
        labels.push_back(&MakeLabel(lines[index], lines[index], -500.0f + static_cast<float>(index) * 250.0f, -250.0f));
    }
    engine->RunFrame();
    const Image image = frontEnd->CaptureFrame();
    Save(image, "desktop_ui_looks.png");
    // A tighter tolerance than usual, so that dark or faint looks close to the background still
    // count as drawn.
    const auto drawn = [](const Color& c) { return !Near(c, kBackground, 0.03f); };
    for (const Sprite* sprite : sprites) {
        // At half scale a sprite covers about 40 by 40 pixels, or 1600, so a look has to mark
        // roughly a fifth of its area.
        EXPECT_GT(Count(image, *sprite, drawn), 300) << sprite->spriteName;
    }
    for (const Label* label : labels) {
        EXPECT_GT(Count(image, *label, [](const Color& c) { return c.r > 0.8f; }), 40) << label->Text();
    }
}

// How many picture rows a label's ink spans, top to bottom, within its columns.
int InkHeight(const Image& image, const Rect& columns) {
    // Rows are counted from the bottom of the picture, so the first row with ink is the bottom and
    // the last one found is the top. Ink in rows 100 to 130 gives 31; no ink gives 0. The whole
    // height is scanned because marks may reach beyond the label's rectangle.
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = static_cast<int>(columns.XMin()); x < static_cast<int>(columns.XMax()); ++x) {
            // The background's red is 0.1, so 0.35 takes in partly covered edge pixels of white
            // letters too.
            if (image.PixelFromBottom(x, y).r > 0.35f) {
                bottom = bottom < 0 ? y : bottom;
                top = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : top - bottom + 1;
}

TEST_F(UiWindowTest, LinesOfEveryScriptAreSpacedByTheirFontsSoTheyNeverTouch) {
    struct Case { const char* line; const char* why; };
    const Case cases[] = {
        {"\u0915\u094d\u0937\u0947\u0924\u094d\u0930 \u0915\u0943\u0937\u093f \u0915\u094d\u0937\u092e\u093e",
         "Devanagari's vowel signs reach above and below Latin's"},
        {"\u0e1b\u0e39\u0e48\u0e17\u0e35\u0e48\u0e19\u0e35\u0e48 \u0e0d\u0e35\u0e48\u0e1b\u0e38\u0e48\u0e19",
         "Thai stacks tone marks over vowels, and vowels below"},
        {"Typing jpg Holding lift", "Latin descenders and ascenders"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Label& label = MakeLabel("Line", c.line, 0.0f, 0.0f);
        label.fontSize = 60;
        // The font size was changed after the text was set, so the text is processed again to
        // measure it at 60.
        label.ProcessText();
        engine->RunFrame();
        const Image image = frontEnd->CaptureFrame();
        const Rect local = label.LocalRect();
        const Vector2 low = uiRoot->WorldToScreen(label.GetTransform().TransformPoint(Vector3(local.XMin(), local.YMin(), 0)));
        const Vector2 high = uiRoot->WorldToScreen(label.GetTransform().TransformPoint(Vector3(local.XMax(), local.YMax(), 0)));
        // The scale is taken from the label's own rectangle, as the line step is in design units
        // and the ink in pixels. At half a pixel a unit, a step of 80 allows 40 rows of ink.
        const float pixelsPerUnit = (high.y - low.y) / local.height;
        // A line's ink no taller than the step to the next line's: stacked lines keep clear.
        EXPECT_LE(static_cast<float>(InkHeight(image, Rect::FromMinMax(low, high))), label.LineStep() * pixelsPerUnit);
        // The next case puts its label in the same place, so this one must be gone before the next
        // frame or the ink of both would be measured together.
        Object::DestroyImmediate(&label.GetGameObject());
    }
}

// A label given a font of its own is drawn in that family, the others in the UI's font.
TEST_F(UiWindowTest, ALabelWithAFontOfItsOwnIsDrawnInThatFamily) {
    Label& label = MakeLabel("Word", "Handgloves", 0, 0);
    engine->RunFrame();
    // Taken before the font changes, as the reference. Text and position stay the same, so
    // differences come from the font.
    const Image plain = frontEnd->CaptureFrame();
    label.font = std::make_shared<const Font>("Noto Serif");
    engine->RunFrame();
    const Image serif = frontEnd->CaptureFrame();
    Save(serif, "desktop_label_font.png");
    // Read after the second frame, so the box is that of the text in its new font.
    const Rect local = label.LocalRect();
    const Vector2 low = uiRoot->WorldToScreen(label.GetTransform().TransformPoint(Vector3(local.XMin(), local.YMin(), 0)));
    const Vector2 high = uiRoot->WorldToScreen(label.GetTransform().TransformPoint(Vector3(local.XMax(), local.YMax(), 0)));
    int differing = 0;
    int inked = 0;
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
        for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
            const Color before = plain.PixelFromBottom(x, y);
            const Color after = serif.PixelFromBottom(x, y);
            // Two counts are needed: a label that vanished would differ from the reference too,
            // and one that kept its old font would still be inked.
            differing += std::fabs(before.r - after.r) > 0.3f ? 1 : 0;
            inked += after.r > 0.8f ? 1 : 0;
        }
    }
    EXPECT_GT(inked, 40) << "the serif text is drawn";
    EXPECT_GT(differing, 40) << "in other letter shapes";
}

}  // namespace
}  // namespace platform
