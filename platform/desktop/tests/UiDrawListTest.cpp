/*
 * Builds small UI trees in an engine scene, turns them into a draw list and checks the vertices,
 * commands and clip boxes that come out. The fixture supplies a 1280 x 720 screen, a root with its
 * UI camera and a fake picture source; a test adds widgets, calls Build and reads the list.
 * Changes to widgets or the screen show up only after the next Build, so tests that vary them
 * build again each time. Screen coordinates start at the bottom left, and a widget at the root's
 * origin is centred on (640, 360).
 */
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/ModelTable.h"
#include "platform/desktop/UiDrawList.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIModelMount.h"
#include "platform/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace platform {
namespace {

// White and Button give plain and bordered quads, while Coin and Disc are both circles that differ
// in the icon, so a test can choose whether text pictures are asked for.
constexpr const char* kStyles = R"({
    "default": {"shape": "RoundedRect", "radius": 12},
    "sprites": {
        "White": {"shape": "Rect", "size": 8},
        "Button": {"shape": "RoundedRect", "radius": 12},
        "Coin": {"shape": "Circle", "icon": "$", "iconScale": 0.5},
        "Disc": {"shape": "Circle"}
    }})";

// Far above the numbers handed to sprites, which count up from 1, so a command's texture tells
// text from a sprite.
constexpr std::uint32_t kTextTexture = 1000;

// Stand-in pictures: each sprite key its own texture, text 10 pixels a byte at any size.
struct FakeImages : UiImageSource {
    std::map<std::string, std::uint32_t> textures;
    // Every text request in order, with its pixel size. Building does not empty it, so a test that
    // counts requests over several builds clears it first.
    std::vector<std::pair<std::string, int>> texts;

    UiImage Sprite(const SpriteStyle& style) override {
        // The number is worked out before the insertion, so the first key gets 1 and the second 2.
        // For a known key emplace changes nothing and the earlier number is returned.
        const auto [at, added] = textures.emplace(style.key, static_cast<std::uint32_t>(textures.size() + 1));
        return UiImage{at->second, Rect(0, 0, 1, 1), style.size, style.size, style.Border(), 0.0f, 0};
    }
    UiImage Text(std::string_view text, int pixelSize) override {
        texts.emplace_back(std::string(text), pixelSize);
        const int width = static_cast<int>(text.size()) * 10;
        // The width follows from the byte count alone: "there" is 50 wide at size 30 and at size
        // 15. The height is the size plus a quarter in whole numbers, so 30 gives 37.
        return UiImage{kTextTexture, Rect(0, 0, 1, 1), width, pixelSize + pixelSize / 4, 0, static_cast<float>(width), pixelSize};
    }
};

struct UiDrawListTest : ::testing::Test {
    Engine engine;
    GameObject* root = nullptr;
    UIRoot* uiRoot = nullptr;
    UiDrawList list;
    FakeImages images;
    ModelTable models;

    void SetUp() override {
        // The screen size is shared by the whole process and some tests change it, so it is set
        // here and put back in TearDown.
        Screen::SetSize(1280, 720);
        root = &engine.ActiveScene().CreateObject("UI Root");
        uiRoot = &root->AddComponent<UIRoot>();   // fit height 720: one unit a pixel
        // The camera hangs under the root, which makes this a complete UI tree; a sprite outside
        // such a tree is not drawn.
        engine.ActiveScene().CreateObject("Camera", &root->GetTransform()).AddComponent<UICamera>();
        ASSERT_TRUE(list.Styles().Parse(kStyles, "test styles"));
    }
    void TearDown() override { Screen::SetSize(1280, 720); }

    template <typename T>
    T& Make(const std::string& name, float x, float y, int width, int height, int depth = 0, Transform* parent = nullptr) {
        // Without a parent the widget hangs directly under the UI root. With one, x and y are
        // relative to that parent.
        GameObject& object = engine.ActiveScene().CreateObject(name, parent != nullptr ? parent : &root->GetTransform());
        object.GetTransform().SetLocalPosition(Vector3(x, y, 0));
        T& widget = object.AddComponent<T>();
        widget.SetDimensions(width, height);
        widget.depth = depth;
        return widget;
    }
    Sprite& MakeSprite(const std::string& name, const char* look, float x, float y, int width, int height, int depth = 0,
                       Transform* parent = nullptr) {
        // The name identifies the object in DrawnNames, while the look is the key into the style
        // table; the two are independent.
        Sprite& sprite = Make<Sprite>(name, x, y, width, height, depth, parent);
        sprite.spriteName = look;
        return sprite;
    }
    // Passes the screen size of the moment, so after Screen::SetSize a test needs just another
    // call to see the new layout.
    void Build() { list.Build(images, models, Screen::Width(), Screen::Height()); }

    // The screen box of a command's vertices.
    Rect Bounds(int firstVertex, int count) const {
        // The box starts inside out so that the first vertex sets both corners. With a count of 0
        // it stays that way, so callers make sure there are vertices first.
        Vector2 low(1e9f, 1e9f);
        Vector2 high(-1e9f, -1e9f);
        for (int index = firstVertex; index < firstVertex + count; ++index) {
            const UiVertex& v = list.Vertices()[static_cast<std::size_t>(index)];
            low = Vector2::Min(low, Vector2(v.x, v.y));
            high = Vector2::Max(high, Vector2(v.x, v.y));
        }
        return Rect::FromMinMax(low, high);
    }
    Rect AllBounds() const { return Bounds(0, static_cast<int>(list.Vertices().size())); }
    // Area of the triangles in screen pixels.
    float Area() const {
        float area = 0.0f;
        const auto& v = list.Vertices();
        for (std::size_t index = 0; index + 2 < v.size(); index += 3) {
            // Half the cross product of two edges, taken without its sign so the winding does not
            // matter. Vertices are read as separate triangles, three at a time, and overlapping
            // triangles would count twice.
            area += std::fabs((v[index + 1].x - v[index].x) * (v[index + 2].y - v[index].y) -
                              (v[index + 2].x - v[index].x) * (v[index + 1].y - v[index].y)) * 0.5f;
        }
        return area;
    }
    // Names come in drawing order, the backmost widget first.
    std::vector<std::string> DrawnNames() const {
        std::vector<std::string> names;
        for (const Widget* widget : list.DrawnWidgets()) {
            names.push_back(widget->Name());
        }
        return names;
    }
};

TEST_F(UiDrawListTest, WidgetsAreDrawnByCameraThenPanelThenWidgetDepthAndHiddenOnesNot) {
    GameObject& front = engine.ActiveScene().CreateObject("Front", &root->GetTransform());
    front.AddComponent<Panel>().depth = 5;
    GameObject& back = engine.ActiveScene().CreateObject("Back", &root->GetTransform());
    back.AddComponent<Panel>().depth = 1;
    MakeSprite("front low", "White", 0, 0, 10, 10, 0, &front.GetTransform());
    MakeSprite("back high", "White", 0, 0, 10, 10, 9, &back.GetTransform());
    MakeSprite("back low", "White", 0, 0, 10, 10, 2, &back.GetTransform());
    // Depth 50 does not lift this one: it has no panel, and such widgets come before those of the
    // panels at depth 1 and 5.
    MakeSprite("no panel", "White", 0, 0, 10, 10, 50);
    MakeSprite("inactive", "White", 0, 0, 10, 10).GetGameObject().SetActive(false);
    MakeSprite("switched off", "White", 0, 0, 10, 10).SetEnabled(false);
    MakeSprite("clear", "White", 0, 0, 10, 10).SetAlpha(0.0f);

    // A second tree whose UI camera is deeper draws over everything of the first.
    GameObject& overlay = engine.ActiveScene().CreateObject("Overlay");
    overlay.AddComponent<UIRoot>();
    engine.ActiveScene().CreateObject("Camera", &overlay.GetTransform()).AddComponent<UICamera>().cameraDepth = 3;
    // Its depth of -5 is the lowest of all, yet it is drawn last, because the camera's depth is
    // compared before the depths of panels and widgets.
    MakeSprite("overlay", "White", 0, 0, 10, 10, -5, &overlay.GetTransform());
    // Outside any UI tree nothing is drawn.
    engine.ActiveScene().CreateObject("Loose").AddComponent<Sprite>();

    Build();
    // Panel depth 1 puts both back sprites, at 2 and 9, before the front sprite at 0. The
    // inactive, disabled and fully transparent sprites are missing, as is the loose one.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"no panel", "back low", "back high", "front low", "overlay"}));
}

TEST_F(UiDrawListTest, WhatIsDrawnOnTopIsWhatATouchFinds) {
    // Two panels of one depth, overlapping widgets: the widgets' depths decide, for the eye and
    // for the finger alike.
    for (const auto& [panelName, widgetDepth] : {std::pair<const char*, int>{"A", 5}, {"B", 1}, {"C", 5}}) {
        GameObject& panel = engine.ActiveScene().CreateObject(panelName, &root->GetTransform());
        panel.AddComponent<Panel>().depth = 2;
        MakeSprite(std::string(panelName) + " button", "White", 0, 0, 100, 100, widgetDepth, &panel.GetTransform())
            .GetGameObject()
            .AddComponent<BoxCollider2D>();
    }
    Build();
    ASSERT_EQ(list.DrawnWidgets().size(), 3u);
    // All three buttons are centred here, so each of them is under the finger and only the order
    // decides.
    const GameObject* top = UICamera::Raycast(Vector2(640, 360));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top, &list.DrawnWidgets().back()->GetGameObject());
    EXPECT_EQ(top->Name(), "C button") << "equal depths: the later one";
}

TEST_F(UiDrawListTest, ColourCarriesTheAlphaOfEveryWidgetAndPanelAbove) {
    GameObject& group = engine.ActiveScene().CreateObject("Group", &root->GetTransform());
    group.AddComponent<Panel>().alpha = 0.5f;
    Sprite& frame = MakeSprite("Frame", "White", 0, 0, 100, 100, 0, &group.GetTransform());
    frame.SetAlpha(0.5f);
    Sprite& icon = MakeSprite("Icon", "White", 0, 0, 10, 10, 1, &frame.GetTransform());
    icon.color = Color(1.0f, 0.5f, 0.0f, 0.8f);
    Build();
    ASSERT_EQ(list.Vertices().size(), 12u);
    // The panel's 0.5 times the frame's own 0.5.
    EXPECT_FLOAT_EQ(list.Vertices()[0].color.a, 0.25f);
    const Color iconColor = list.Vertices()[6].color;
    // The icon's 0.8 times the 0.25 above it. Its quad starts at vertex 6, since the frame at
    // depth 0 fills the first six. The green stays at 0.5, so colours are not multiplied by alpha.
    EXPECT_FLOAT_EQ(iconColor.a, 0.2f);
    EXPECT_FLOAT_EQ(iconColor.g, 0.5f) << "colour as set";
}

TEST_F(UiDrawListTest, TheRootScalesTheUiToTheWindow) {
    MakeSprite("Bar", "White", 100, 0, 100, 50);
    struct Case {
        int             width;
        int             height;
        bool            fitWidth;
        bool            fitHeight;
        Rect            expected;
        const char*     why;
    };
    // The scale comes from a 1280 x 720 design. In the second case it is 360 / 720 = 0.5, so the
    // bar's centre lies at 320 + 100 * 0.5 = 370 and its left edge at 370 - 25 = 345. With both
    // fits on, the smaller of 1280 / 1280 and 360 / 720 is used.
    const Case cases[] = {
        {1280, 720, false, true, Rect(690, 335, 100, 50), "design size: one unit a pixel"},
        {640, 360, false, true, Rect(345, 167.5f, 50, 25), "half the height: half the size"},
        {640, 720, true, false, Rect(345, 347.5f, 50, 25), "fit width on a narrow window"},
        {1280, 360, true, true, Rect(665, 167.5f, 50, 25), "both: the whole design fits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Screen::SetSize(c.width, c.height);
        uiRoot->fitWidth = c.fitWidth;
        uiRoot->fitHeight = c.fitHeight;
        Build();
        const Rect bounds = AllBounds();
        EXPECT_NEAR(bounds.x, c.expected.x, 0.6f);
        EXPECT_NEAR(bounds.y, c.expected.y, 0.6f);
        EXPECT_NEAR(bounds.width, c.expected.width, 0.6f);
        EXPECT_NEAR(bounds.height, c.expected.height, 0.6f);
    }
}

TEST_F(UiDrawListTest, ClippingPanelsCutTheirChildrenToTheirWindow) {
    GameObject& outer = engine.ActiveScene().CreateObject("Outer", &root->GetTransform());
    Panel& outerPanel = outer.AddComponent<Panel>();
    outerPanel.clipping = Panel::Clipping::Clip;
    outerPanel.clipSize = Vector2(400, 200);
    GameObject& inner = engine.ActiveScene().CreateObject("Inner", &outer.GetTransform());
    inner.GetTransform().SetLocalPosition(Vector3(150, 0, 0));
    Panel& innerPanel = inner.AddComponent<Panel>();
    innerPanel.clipping = Panel::Clipping::Clip;
    innerPanel.clipSize = Vector2(200, 100);
    MakeSprite("Row", "White", 0, 0, 600, 20, 0, &inner.GetTransform());
    GameObject& gone = engine.ActiveScene().CreateObject("Scrolled away", &outer.GetTransform());
    // 1000 units up lies far beyond the outer window, which reaches only 100 above its centre, so
    // the panel's sprite must not produce even an empty command.
    gone.GetTransform().SetLocalPosition(Vector3(0, 1000, 0));
    Panel& gonePanel = gone.AddComponent<Panel>();
    gonePanel.clipping = Panel::Clipping::Clip;
    MakeSprite("Hidden", "White", 0, 0, 10, 10, 0, &gone.GetTransform());
    Build();
    ASSERT_EQ(list.Commands().size(), 1u) << "the row only: a window outside its parent's shows nothing";
    // The inner window runs 50..250 across and the outer one stops at 200.
    EXPECT_EQ(list.Commands()[0].clip, Rect(640 + 50, 360 - 50, 150, 100));
}

TEST_F(UiDrawListTest, FilledSpritesShowTheirFillAmount) {
    Sprite& gauge = MakeSprite("Gauge", "Disc", 0, 0, 200, 200);
    gauge.type = Sprite::Type::Filled;
    struct Case {
        Sprite::FillDirection direction;
        bool            invert;
        float           amount;
        Rect            bounds;         // in the sprite's 200 x 200 square, 0..1
        const char*     why;
    };
    using Fill = Sprite::FillDirection;
    // The expected box alone cannot describe a sweep: Radial90 at a half and Radial360 at five
    // eighths both touch all four sides. The area check in the loop tells such cases from a full
    // square.
    const Case cases[] = {
        {Fill::Horizontal, false, 0.5f, Rect(0, 0, 0.5f, 1), "left half"},
        {Fill::Horizontal, true, 0.25f, Rect(0.75f, 0, 0.25f, 1), "inverted: from the right"},
        {Fill::Vertical, false, 0.3f, Rect(0, 0, 1, 0.3f), "from the bottom"},
        {Fill::Radial360, false, 0.25f, Rect(0.5f, 0.5f, 0.5f, 0.5f), "clockwise from the top: top-right quarter"},
        {Fill::Radial360, true, 0.25f, Rect(0, 0.5f, 0.5f, 0.5f), "anticlockwise: top-left quarter"},
        {Fill::Radial360, false, 0.625f, Rect(0, 0, 1, 1), "five eighths: round to the bottom-left corner"},
        {Fill::Radial180, false, 0.5f, Rect(0, 0, 0.5f, 1), "from the left to the top"},
        {Fill::Radial90, false, 0.5f, Rect(0, 0, 1, 1), "a corner's quarter turn, half of it"},
        {Fill::Radial360, false, 1.0f, Rect(0, 0, 1, 1), "full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        gauge.fillDirection = c.direction;
        gauge.invert = c.invert;
        gauge.SetFillAmount(c.amount);
        Build();
        // The sweep goes by angle; at whole eighths that is also the share of the square.
        EXPECT_NEAR(Area(), c.amount * 200.0f * 200.0f, 1.0f);
        const Rect bounds = AllBounds();
        // 540 and 260 are the square's lower left corner: its centre at (640, 360) less half of
        // 200.
        EXPECT_NEAR(bounds.x, 540 + c.bounds.x * 200, 0.5f);
        EXPECT_NEAR(bounds.y, 260 + c.bounds.y * 200, 0.5f);
        EXPECT_NEAR(bounds.width, c.bounds.width * 200, 0.5f);
        EXPECT_NEAR(bounds.height, c.bounds.height * 200, 0.5f);
    }
    gauge.SetFillAmount(0.0f);
    Build();
    // An empty fill yields no vertices at all, not a quad of zero width.
    EXPECT_TRUE(list.Vertices().empty());
    // Disc has no icon, so no text has been requested so far and the list of requests needs no
    // clearing before the look changes to one that has.
    gauge.spriteName = "Coin";
    gauge.SetFillAmount(0.5f);
    Build();
    EXPECT_TRUE(images.texts.empty()) << "an icon shows only on a full sprite";
    gauge.SetFillAmount(1.0f);
    Build();
    EXPECT_EQ(images.texts.size(), 1u);
}

TEST_F(UiDrawListTest, SlicedSpritesKeepTheirCornersAndFillWithoutStretching) {
    Sprite& button = MakeSprite("Button", "Button", 0, 0, 300, 60);
    button.type = Sprite::Type::Sliced;
    Build();
    // A three by three grid of cells, each made of two triangles, which gives 54 vertices. The
    // first six belong to a corner cell.
    ASSERT_EQ(list.Vertices().size(), 9u * 6u);
    const Rect corner = Bounds(0, 6);
    EXPECT_FLOAT_EQ(corner.width, 14.0f) << "the border past the corner radius";
    EXPECT_FLOAT_EQ(corner.height, 14.0f);
    // The picture is 64 pixels wide and its border 14, so the corner cell samples exactly the part
    // it covers on screen and is not stretched, although the button is 300 wide.
    EXPECT_NEAR(list.Vertices()[2].u, 14.0f / 64.0f, 1e-5f) << "the picture's corner, unscaled";

    button.type = Sprite::Type::Filled;
    button.fillDirection = Sprite::FillDirection::Horizontal;
    button.SetFillAmount(0.5f);
    Build();
    // Half of 300. The fill cuts the sliced quads and does not squeeze them, which is why the
    // corner checked next is still 14 wide.
    EXPECT_NEAR(AllBounds().width, 150.0f, 0.01f);
    EXPECT_NEAR(Bounds(0, 6).width, 14.0f, 0.01f) << "the left end keeps its rounded corner";
}

TEST_F(UiDrawListTest, LabelsAreColouredRunsPlacedByTheirPivotOnWholePixels) {
    Label& label = Make<Label>("Score", 0.3f, 0, 400, 40);
    label.fontSize = 30;
    label.color = Color::White();
    // The markup splits the text into two runs: "Hi " in the label's own colour and "there" in
    // red. At 10 pixels a byte they take 30 and 50, so the line is 80 wide.
    label.SetText("Hi [ff0000]there[-]");
    struct Case {
        Pivot           pivot;
        float           left;
        const char*     why;
    };
    const Case cases[] = {
        {Pivot::Left, 640.0f - 200.0f, "left aligned"},
        {Pivot::Center, 640.0f - 40.0f, "centred"},
        {Pivot::Right, 640.0f + 200.0f - 80.0f, "right aligned"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        label.pivot = c.pivot;
        // The object moves with the pivot, so the 400 wide box stays around the middle of the
        // screen. The odd 0.3 puts the text between pixels: on the left the edge would fall at
        // 439.7 and must be snapped to 440.
        label.GetTransform().SetLocalPosition(Vector3(c.pivot == Pivot::Left ? -200.3f : c.pivot == Pivot::Right ? 200.3f : 0.3f, 0, 0));
        // Emptied for each case, or the count of two below would grow with every build.
        images.texts.clear();
        Build();
        ASSERT_EQ(images.texts.size(), 2u);
        EXPECT_EQ(images.texts[0], (std::pair<std::string, int>{"Hi ", 30}));
        EXPECT_EQ(images.texts[1].first, "there");
        ASSERT_EQ(list.Vertices().size(), 12u);
        EXPECT_EQ(list.Vertices()[0].color, Color::White());
        // Vertex 6 starts the second run, as each run is one quad of six vertices.
        EXPECT_EQ(list.Vertices()[6].color, Color::Red());
        const Rect bounds = AllBounds();
        EXPECT_NEAR(bounds.x, c.left, 0.5f);
        EXPECT_FLOAT_EQ(bounds.x, std::round(bounds.x)) << "snapped to a pixel";
        EXPECT_FLOAT_EQ(bounds.width, 80.0f) << "the pictures' own size";
    }
    // At half scale the text is drawn at half the pixel size, not shrunk.
    Screen::SetSize(640, 360);
    images.texts.clear();
    Build();
    // The scale is 360 / 720 = 0.5, so size 30 is requested as 15 and the glyphs are made at the
    // size they are shown.
    EXPECT_EQ(images.texts[0].second, 15);
}

TEST_F(UiDrawListTest, IconsSitInTheMiddleOfTheirSprite) {
    MakeSprite("Coin", "Coin", 0, 100, 80, 60);
    Build();
    ASSERT_EQ(images.texts.size(), 1u);
    // The look's iconScale of 0.5 times 60, the smaller of 80 and 60.
    EXPECT_EQ(images.texts[0], (std::pair<std::string, int>{"$", 30})) << "half the smaller side";
    // The circle and its glyph use different textures, so they cannot share a command, and the
    // glyph comes second to lie on top.
    ASSERT_EQ(list.Commands().size(), 2u);
    EXPECT_EQ(list.Commands()[1].texture, kTextTexture);
    const Rect glyph = Bounds(list.Commands()[1].first, list.Commands()[1].count);
    EXPECT_NEAR(glyph.Center().x, 640.0f, 1.0f);
    EXPECT_NEAR(glyph.Center().y, 460.0f, 1.0f);

    Make<Texture>("Emblem", 0, -100, 80, 60).textureName = "Coin";
    Build();
    ASSERT_EQ(list.Commands().size(), 4u) << "a texture of an icon's look shows the icon too";
    EXPECT_EQ(list.Commands()[3].texture, kTextTexture);
}

TEST_F(UiDrawListTest, TexturesShowThePartTheirUvRectPicks) {
    Texture& banner = Make<Texture>("Banner", 0, 0, 100, 100);
    banner.textureName = "White";
    // The rectangle counts y from the bottom of the picture, while a vertex's v counts from the
    // top. A y of 0 therefore has to come out as v = 1.
    banner.uvRect = Rect(0.5f, 0.0f, 0.5f, 0.5f);   // the bottom-right quarter
    Build();
    ASSERT_EQ(list.Vertices().size(), 6u);
    // Both start at the far end of their range, so a vertex of the quad has to move them to the
    // expected value.
    float uLow = 1;
    float vHigh = 0;
    for (const UiVertex& v : list.Vertices()) {
        uLow = std::min(uLow, v.u);
        vHigh = std::max(vHigh, v.v);
    }
    EXPECT_FLOAT_EQ(uLow, 0.5f);
    EXPECT_FLOAT_EQ(vHigh, 1.0f) << "the picture's bottom rows";
}

TEST_F(UiDrawListTest, ModelMountsFrameTheirMeshesInTheirRectangleAndTheSceneLeavesThemOut) {
    GameObject& cameraObject = engine.ActiveScene().CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPosition(Vector3(0, 0, -10));

    MakeSprite("Tile", "Button", 300, 0, 200, 200);
    UIModelMount& mount = Make<UIModelMount>("Mount", 300, 0, 160, 120, 1);
    GameObject& model = engine.ActiveScene().CreateObject("Gun", &mount.GetTransform());
    // In a mount's view the model's units are not pixels: the view is fitted around the model, so
    // this scale does not decide how large it appears.
    model.GetTransform().SetLocalScale(Vector3(40, 40, 40));
    model.AddComponent<MeshRenderer>(PrimitiveType::Cube);
    MakeSprite("Lock", "White", 300, 0, 20, 20, 2);
    Build();

    ASSERT_EQ(list.Commands().size(), 3u);
    const UiDrawCommand& models3d = list.Commands()[1];
    ASSERT_EQ(models3d.kind, UiDrawCommand::Kind::Models) << "between the tile and the lock, by depth";
    // The mount's own rectangle: 300 to the right less half of 160 gives 220, and half of 120
    // gives 60.
    EXPECT_EQ(list.ModelsViewport(models3d.models), Rect(640 + 220, 360 - 60, 160, 120));
    const DrawList& view = list.ModelsView(models3d.models);
    ASSERT_EQ(view.Opaque(PrimitiveType::Cube).size(), 1u);
    // MultiplyPoint gives view coordinates from -1 to 1, so 0 means the middle of the mount's
    // rectangle and not of the screen.
    const Vector3 centre = view.ViewProjection().MultiplyPoint(model.GetTransform().Position());
    EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
    // The near top corner of the cube. Perspective or fitting may place it anywhere between the
    // two limits below, which leave room for a margin but not for a tiny or cropped model.
    const Vector3 corner = view.ViewProjection().MultiplyPoint(model.GetTransform().TransformPoint(Vector3(0.5f, 0.5f, -0.5f)));
    EXPECT_LT(std::fabs(corner.y), 0.95f) << "the whole model fits, with its margin";
    EXPECT_GT(std::fabs(corner.y), 0.4f) << "and fills the view";

    DrawList scene;
    scene.Build(camera, camera.Aspect(), models);
    EXPECT_EQ(scene.MeshInstanceCount(), 0) << "meshes in a UI tree are not part of the scene";

    // Once the mount points at another target, no mount shows the cube and it would be drawn in
    // place in the tree. Switching it off leaves the mount's empty target as the one thing to
    // check.
    model.SetActive(false);
    mount.target = Ref<Transform>(engine.ActiveScene().CreateObject("Empty").GetTransform());
    Build();
    EXPECT_EQ(list.Commands().size(), 2u) << "nothing to show: no view";
}

TEST_F(UiDrawListTest, MeshesNoMountShowsAreDrawnWhereTheTreePutsThemAtTheDepthOfTheWidgetAbove) {
    Sprite& tile = MakeSprite("Tile", "Button", 300, 0, 200, 200, 2);
    GameObject& turn = engine.ActiveScene().CreateObject("Turn", &tile.GetTransform());
    turn.GetTransform().SetLocalPosition(Vector3(0, -60, -40));
    GameObject& model = engine.ActiveScene().CreateObject("Character", &turn.GetTransform());
    model.GetTransform().SetLocalScale(Vector3(55, 55, 55));
    model.AddComponent<MeshRenderer>(PrimitiveType::Cube);
    // A mesh nested under another mesh: both have to go into one view, and the sphere must not be
    // collected a second time on its own.
    engine.ActiveScene().CreateObject("Hat", &model.GetTransform()).AddComponent<MeshRenderer>(PrimitiveType::Sphere);
    MakeSprite("Lock", "White", 300, 0, 20, 20, 5);
    Build();

    ASSERT_EQ(list.Commands().size(), 3u);
    // The cube has no depth of its own and takes the 2 of the tile it hangs under, so it falls
    // between the tile and the lock at 5.
    const UiDrawCommand& inPlace = list.Commands()[1];
    ASSERT_EQ(inPlace.kind, UiDrawCommand::Kind::Models) << "over its tile, under the lock";
    EXPECT_EQ(list.ModelsViewport(inPlace.models), Rect(0, 0, 1280, 720)) << "drawn in the screen's own units";
    const DrawList& view = list.ModelsView(inPlace.models);
    EXPECT_EQ(view.MeshInstanceCount(), 2) << "the model and its parts, once";
    const Vector3 centre = view.ViewProjection().MultiplyPoint(model.GetTransform().Position());
    // Turns -1..1 into pixels: a half share of 1280 per unit, with 0 in the middle. The tile is
    // 300 to the right, and the turn node lowers the model by 60.
    EXPECT_NEAR((centre.x + 1.0f) * 0.5f * 1280.0f, 640.0f + 300.0f, 0.5f);
    EXPECT_NEAR((centre.y + 1.0f) * 0.5f * 720.0f, 360.0f - 60.0f, 0.5f);
    const Vector3 nearCorner = view.ViewProjection().MultiplyPoint(model.GetTransform().TransformPoint(Vector3(0.5f, 0.5f, -0.5f)));
    const Vector3 farCorner = view.ViewProjection().MultiplyPoint(model.GetTransform().TransformPoint(Vector3(0.5f, 0.5f, 0.5f)));
    // Half of the 55 unit cube. A difference between two points needs no offset, just the factor
    // of 640.
    EXPECT_NEAR((nearCorner.x - centre.x) * 0.5f * 1280.0f, 27.5f, 0.5f) << "55 units wide: 55 pixels";
    EXPECT_LT(nearCorner.z, farCorner.z) << "smaller z is nearer the viewer";
    // Both corners stay inside the depth range of -1 to 1, so the node's z of -40 does not push
    // the cube out of view.
    EXPECT_GT(nearCorner.z, -1.0f);
    EXPECT_LT(farCorner.z, 1.0f);

    UIModelMount& mount = Make<UIModelMount>("Mount", -300, 0, 100, 100, 3);
    // The target is the node above the meshes, so everything below it moves to the mount. Three
    // commands remain because the view drawn in place disappears as the mount's view appears,
    // between the tile at 2 and the lock at 5.
    mount.target = Ref<Transform>(turn.GetTransform());
    Build();
    ASSERT_EQ(list.Commands().size(), 3u);
    EXPECT_EQ(list.ModelsViewport(list.Commands()[1].models), Rect(640 - 350, 360 - 50, 100, 100))
        << "a mount that shows them takes them over";
}

TEST_F(UiDrawListTest, MeshesDrawnInPlaceAreCutByTheirClippingPanel) {
    GameObject& scroll = engine.ActiveScene().CreateObject("Scroll", &root->GetTransform());
    Panel& panel = scroll.AddComponent<Panel>();
    panel.clipping = Panel::Clipping::Clip;
    panel.clipSize = Vector2(200, 100);
    GameObject& model = engine.ActiveScene().CreateObject("Pet", &scroll.GetTransform());
    model.GetTransform().SetLocalScale(Vector3(70, 70, 70));
    model.AddComponent<MeshRenderer>(PrimitiveType::Capsule);
    Build();
    ASSERT_EQ(list.Commands().size(), 1u);
    // The panel's 200 x 100 window around the screen's centre: 640 - 100 and 360 - 50. The tree
    // holds no widget at all, yet the mesh gets a command and takes its clip from the panel.
    EXPECT_EQ(list.Commands()[0].clip, Rect(540, 310, 200, 100));
}

}  // namespace
}  // namespace platform
