/*
 * Checks the UI widgets and their helpers: event lists, toggles, grids and tables, markup and
 * labels, the root's scaling, anchors, bars, sprites, input fields and buttons. Most tests create
 * objects under the fixture's root, set the fields, and then either call a method that acts at
 * once or run a frame for the work that waits for one. Which of the two applies is often the very
 * thing under test. Positions follow from a root whose centre is (0, 0) with y pointing up. Screen
 * size, label metrics and the sprite table are shared state, so tests that change the last two put
 * them back themselves.
 */
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteTable.h"
#include "platform/ui/Table.h"
#include "platform/ui/TextMarkup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/tests/UiFixture.h"

#include <vector>

namespace platform::testing {
namespace {

using WidgetKit = UiFixture;

// Handlers ---------------------------------------------------------------------------------

TEST(UIEventTest, HandlersRunInOrderAndChangesDuringARunTakeEffectAsDocumented) {
    UIEvent event;
    std::vector<int> ran;
    // Declared ahead of its handler because the first handler captures it by reference. It
    // receives its real id below, before Invoke reads it.
    UIEvent::HandlerId third = UIEvent::kNoHandler;
    event.Add([&] {
        ran.push_back(1);
        event.Add([&] { ran.push_back(4); });   // waits for the next run
        event.Remove(third);                    // skipped in this run
    });
    event.Add([&] { ran.push_back(2); });
    third = event.Add([&] { ran.push_back(3); });

    event.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ran.clear();
    // The first handler runs again and adds another handler, which waits once more, so 4 appears a
    // single time.
    event.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 4}));
}

TEST(UIEventTest, ClearingTheListFromAHandlerStopsTheRun) {
    UIEvent event;
    int later = 0;
    // The handler empties the list it is being called from, so the run has to cope with losing its
    // own entry as well as the ones still to come.
    event.Add([&] { event.Clear(); });
    event.Add([&] { ++later; });
    event.Invoke();
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(event.Empty());
}

// Toggles ----------------------------------------------------------------------------------

TEST_F(WidgetKit, RadioTogglesKeepOneOnAndNotifyEachChange) {
    std::vector<Toggle*> toggles;
    int changes = 0;
    for (int index = 0; index < 3; ++index) {
        // The tabs stand at x = 0, 200 and 400 and are 100 wide, so a tap hits exactly one.
        Toggle& toggle = MakeWidget("Tab" + std::to_string(index), static_cast<float>(index) * 200.0f, 0, 100, 100, 0)
                             .AddComponent<Toggle>();
        // Sharing a group number is what makes the toggles exclude each other; one without a group
        // simply flips, as the next test shows.
        toggle.group = 7;
        toggle.onChange.Add([&changes] { ++changes; });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetValue(true);
    EXPECT_EQ(Toggle::GetActiveToggle(7), toggles[0]);

    Tap(At(200, 0));
    EXPECT_FALSE(toggles[0]->Value());
    EXPECT_TRUE(toggles[1]->Value());
    EXPECT_EQ(changes, 3);   // 0 on; then 0 off and 1 on

    Tap(At(200, 0));         // clicking the one that is on keeps it on
    EXPECT_TRUE(toggles[1]->Value());
    EXPECT_EQ(changes, 3);

    toggles[2]->SetEnabled(false);   // a switched-off toggle leaves its group
    // Turning on a member of the group would switch tab 1 off. This one is disabled, so tab 1
    // stays on.
    toggles[2]->Set(true, false);
    EXPECT_TRUE(toggles[1]->Value());
}

TEST_F(WidgetKit, APlainToggleFlipsAndStartsAsAuthored) {
    GameObject& object = engine.ActiveScene().CreateObject("Check", &root->GetTransform());
    // Adding the toggle to an inactive object holds back its start, so startsActive can be set
    // before it is read. On an active object the setting would come too late.
    object.SetActive(false);
    Toggle& toggle = object.AddComponent<Toggle>();
    toggle.startsActive = true;
    object.SetActive(true);
    EXPECT_TRUE(toggle.Value());
    // Called directly, since this object has no collider that a tap could hit.
    toggle.OnClick();
    EXPECT_FALSE(toggle.Value());
}

// Layout -----------------------------------------------------------------------------------

TEST_F(WidgetKit, GridRepositionsSortedActiveChildrenInRowsNowOrNextFrame) {
    GameObject& gridObject = engine.ActiveScene().CreateObject("Grid", &root->GetTransform());
    Grid& grid = gridObject.AddComponent<Grid>();
    grid.maxPerLine = 2;
    grid.cellWidth = 100;
    grid.cellHeight = 50;
    // Digits sort before letters, giving 1skin, Aowned, shop2, shop3, unlike the order in which
    // the children are created.
    grid.sorting = Grid::Sorting::Alphabetic;
    for (const char* name : {"shop3", "1skin", "shop2", "hidden", "Aowned"}) {
        engine.ActiveScene().CreateObject(name, &gridObject.GetTransform());
    }
    // Inactive children take no cell. Had it been counted, "hidden" would come third and push
    // shop2 to (100, -50).
    gridObject.GetTransform().Find("hidden")->GetGameObject().SetActive(false);

    grid.Reposition();
    struct Expected { const char* name; float x; float y; };
    // Cells fill from left to right and rows go down, so y is negative. shop2 is at index 2: with
    // two per line that is column 0 of row 1, or (0, -50).
    for (const Expected& e : {Expected{"1skin", 0, 0}, Expected{"Aowned", 100, 0}, Expected{"shop2", 0, -50},
                              Expected{"shop3", 100, -50}}) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(gridObject.GetTransform().Find(e.name)->LocalPosition(), Vector3(e.x, e.y, 0));
    }

    engine.ActiveScene().CreateObject("0first", &gridObject.GetTransform());
    // This flag is a request for the next frame. The old position right after it shows nothing has
    // moved yet, and the grid clears the flag once it has done the work.
    grid.repositionNow = true;
    EXPECT_EQ(gridObject.GetTransform().Find("1skin")->LocalPosition(), Vector3(0, 0, 0));
    engine.RunFrame();
    EXPECT_EQ(gridObject.GetTransform().Find("0first")->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(gridObject.GetTransform().Find("1skin")->LocalPosition(), Vector3(100, 0, 0));
    EXPECT_FALSE(grid.repositionNow);
}

TEST_F(WidgetKit, GridPivotCentresTheBlockOnItsOrigin) {
    GameObject& gridObject = engine.ActiveScene().CreateObject("Grid", &root->GetTransform());
    Grid& grid = gridObject.AddComponent<Grid>();
    grid.cellWidth = 100;
    // No line limit is set, so the three cells form one row at 0, 100 and 200. Centring shifts it
    // by half its extent, to -100, 0 and 100.
    grid.pivot = Pivot::Center;
    for (const char* name : {"a", "b", "c"}) {
        engine.ActiveScene().CreateObject(name, &gridObject.GetTransform());
    }
    grid.Reposition();
    EXPECT_EQ(gridObject.GetTransform().Find("a")->LocalPosition(), Vector3(-100, 0, 0));
    EXPECT_EQ(gridObject.GetTransform().Find("c")->LocalPosition(), Vector3(100, 0, 0));
}

TEST_F(WidgetKit, TableSizesColumnsAndRowsByTheirWidgets) {
    GameObject& tableObject = engine.ActiveScene().CreateObject("Table", &root->GetTransform());
    Table& table = tableObject.AddComponent<Table>();
    table.columns = 2;
    // Width and height of each cell. The first column is as wide as its widest cell, max(100, 30)
    // = 100, and the first row as high as its tallest, max(20, 40) = 40. That puts c1 at x = 100
    // and c2 at y = -40.
    const int sizes[][2] = {{100, 20}, {50, 40}, {30, 10}};
    for (int index = 0; index < 3; ++index) {
        GameObject& cell = MakeWidget("c" + std::to_string(index), 0, 0, sizes[index][0], sizes[index][1], 0,
                                      &tableObject.GetTransform());
        // With this pivot a widget's position is its top left corner, so the positions below are
        // the cells' corners themselves.
        cell.GetComponent<Widget>()->pivot = Pivot::TopLeft;
    }
    table.Reposition();
    EXPECT_EQ(tableObject.GetTransform().Find("c0")->LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(tableObject.GetTransform().Find("c1")->LocalPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(tableObject.GetTransform().Find("c2")->LocalPosition(), Vector3(0, -40, 0));
}

// Labels -----------------------------------------------------------------------------------

TEST(TextMarkupTest, StripRemovesColourTagsOnly) {
    struct Case { const char* text; const char* printed; const char* why; };
    // A tag is six or eight hex digits in brackets, or [-]. Anything else in brackets is text and
    // must survive unchanged.
    const Case cases[] = {
        {"[ff0000]Red[-] text", "Red text", "a colour and its pop"},
        {"[000000]Cap:[0c10c7]value", "Cap:value", "two colours without pops"},
        {"[FFCC00AA]alpha[-]", "alpha", "eight digits carry alpha"},
        {"[-]", "", "a lone pop"},
        {"[zzzzzz]x", "[zzzzzz]x", "not hex: plain text"},
        {"[12345]x", "[12345]x", "five digits: plain text"},
        {"a[b]c [ff0000", "a[b]c [ff0000", "unclosed and other brackets stay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(TextMarkup::Strip(c.text), c.printed);
    }
}

TEST(TextMarkupTest, ParseGivesRunsWithTheirColoursAndPopsBackToTheOuterOne) {
    const std::vector<TextMarkup::Run> runs = TextMarkup::Parse("a[ff0000]b[00ff00]c[-]d[-]e[-]f", Color::White());
    // An assertion that ends the test, because the lines below index into the runs. The last two
    // runs are both white but stay separate: a tag starts a new run even when the colour does not
    // change.
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[1].color, Color::Red());
    EXPECT_EQ(runs[2].color, Color::Green());
    EXPECT_EQ(runs[3].color, Color::Red());
    EXPECT_EQ(runs[4].color, Color::White());
    EXPECT_EQ(runs[5].color, Color::White());   // a pop past the base keeps the base
}

TEST(TextMarkupTest, PrintedLinesKeepTheColoursOfTheCharactersTheyCameFrom) {
    // text is the source with its tags, printed is what the label made of it after wrapping or
    // cutting, and lines holds the expected runs for each printed line.
    struct Case {
        const char*     text;
        const char*     printed;
        std::vector<std::vector<std::pair<std::string, Color>>> lines;
        const char*     why;
    };
    const Color w = Color::White();
    const Color r = Color::Red();
    // The printed text is matched to the source character by character. A line break in print uses
    // up a space or line break at that place in the source, but in "abc\ndef" the source goes on
    // with d, so nothing is skipped. Losing step here would shift the colours of all that follows.
    const Case cases[] = {
        {"ab[ff0000]cd[-]e", "abcde", {{{"ab", w}, {"cd", r}, {"e", w}}}, "one line, three runs"},
        {"[ff0000]one two[-] three", "one\ntwo three", {{{"one", r}}, {{"two", r}, {" three", w}}},
         "a break at a space drops the space"},
        {"ab[ff0000]cdef", "abc\ndef", {{{"ab", w}, {"c", r}}, {{"def", r}}}, "a break inside a word drops nothing"},
        {"a\n[ff0000]b", "a\nb", {{{"a", w}}, {{"b", r}}}, "an explicit line break"},
        {"[ff0000]\u65e5\u672c[-]x", "\u65e5\u672cx", {{{"\u65e5\u672c", r}, {"x", w}}}, "multi-byte characters"},
        {"ab[ff0000]cdef", "ab", {{{"ab", w}}}, "a cut tail"},
        {"", "", {{}}, "nothing printed: one empty line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The last argument is the colour for text outside any tag.
        const std::vector<std::vector<TextMarkup::Run>> lines = TextMarkup::ColorLines(c.text, c.printed, w);
        ASSERT_EQ(lines.size(), c.lines.size());
        for (std::size_t line = 0; line < lines.size(); ++line) {
            // The run counts are checked before the loop below indexes both lists with the same
            // number.
            ASSERT_EQ(lines[line].size(), c.lines[line].size()) << "line " << line;
            for (std::size_t run = 0; run < lines[line].size(); ++run) {
                EXPECT_EQ(lines[line][run].text, c.lines[line][run].first);
                EXPECT_EQ(lines[line][run].color, c.lines[line][run].second);
            }
        }
    }
}

TEST_F(WidgetKit, LabelRunsFollowItsWrappingAndItsOwnColour) {
    Label& label = engine.ActiveScene().CreateObject("Label", &root->GetTransform()).AddComponent<Label>();
    label.fontSize = 20;   // 10 units per Latin character
    // The label's own colour takes the place of white as the base for untagged text.
    label.color = Color::Blue();
    label.SetDimensions(60, 100);
    label.SetOverflow(Label::Overflow::ResizeHeight);
    // Six characters fit the 60 units. "HP 100" fills the first line exactly, the space after it
    // is dropped at the break, and "of 120" fills the second. Tags do not count towards the width.
    label.SetText("HP [ff0000]100[-] of 120");
    const auto lines = label.PrintedRuns();
    ASSERT_EQ(lines.size(), 2u) << label.ProcessedText();
    ASSERT_EQ(lines[0].size(), 2u) << "the break falls on the space that does not fit";
    EXPECT_EQ(lines[0][0].color, Color::Blue());
    EXPECT_EQ(lines[0][1].text, "100");
    EXPECT_EQ(lines[0][1].color, Color::Red());
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].text, "of 120");
    // With markup switched off the tag is ordinary text of nine characters in all, 90 units, so
    // the label is widened to keep it on one line.
    label.supportEncoding = false;
    label.SetDimensions(200, 100);
    label.SetText("[ff0000]x");
    ASSERT_EQ(label.PrintedRuns().size(), 1u);
    EXPECT_EQ(label.PrintedRuns()[0][0].text, "[ff0000]x") << "markup printed as text keeps the label's colour";
}

TEST_F(WidgetKit, LabelProcessesTextByItsOverflowMode) {
    GameObject& object = engine.ActiveScene().CreateObject("Label", &root->GetTransform());
    Label& label = object.AddComponent<Label>();
    label.fontSize = 20;   // the estimate gives 10 units per Latin character
    label.SetDimensions(100, 20);

    label.SetOverflow(Label::Overflow::ResizeFreely);
    label.SetText("[ff0000]123456[-]789012");
    EXPECT_EQ(label.ProcessedText(), "123456789012");
    // Twelve printed characters at 10 units each; the tags add nothing.
    EXPECT_EQ(label.width, 120);
    EXPECT_EQ(label.height, 20);

    // The previous mode has grown the label to 120, so the frame is set back to 100. The text
    // needs 120 at size 20 and has to shrink; at size 16, for example, it takes 12 * 8 = 96.
    label.SetDimensions(100, 20);
    label.SetOverflow(Label::Overflow::ShrinkContent);
    EXPECT_LT(label.FinalFontSize(), 20);
    EXPECT_LE(label.PrintedSize().x, 100.0f);

    // A line holds six characters, so "aaa bbb" with seven breaks. The height of 45 has room for
    // two lines of 20, and the other words are cut.
    label.SetDimensions(60, 45);
    label.SetOverflow(Label::Overflow::ClampContent);
    label.SetText("aaa bbb ccc ddd");
    EXPECT_EQ(label.ProcessedText(), "aaa\nbbb");
}

TEST_F(WidgetKit, LabelLinesBreakWhereTheirScriptAllowsAndFitTheirFrame) {
    struct Case {
        const char*     text;
        Label::Overflow overflow;
        int             width;
        int             height;
        const char*     printed;
        int             fontSize;   // after shrinking
        const char*     why;
    };
    // The estimate gives a Latin or Thai character 10 units at size 20, a CJK one 20.
    const Case cases[] = {
        {"COUPON", Label::Overflow::ShrinkContent, 50, 40, "COUPON", 16, "a word shrinks to fit rather than break"},
        {"Go to the shop?", Label::Overflow::ResizeHeight, 100, 0, "Go to the\nshop?", 20, "lines end at spaces, which are not printed"},
        {"\u30b2\u30fc\u30e0\u3092\u7d42\u4e86\u3057\u307e\u3059\u304b\u3002\u306f\u3044", Label::Overflow::ResizeHeight, 200, 0,
         "\u30b2\u30fc\u30e0\u3092\u7d42\u4e86\u3057\u307e\u3059\n\u304b\u3002\u306f\u3044", 20,
         "no Japanese line starts with \u3002: the character before it goes along"},
        {"\u0e22\u0e34\u0e19\u0e14\u0e35\u0e15\u0e49\u0e2d\u0e19\u0e23\u0e31\u0e1a", Label::Overflow::ResizeHeight, 80, 0,
         "\u0e22\u0e34\u0e19\u0e14\u0e35\n\u0e15\u0e49\u0e2d\u0e19\u0e23\u0e31\u0e1a", 20, "Thai breaks between its words"},
        {"abcdefghij", Label::Overflow::ResizeHeight, 50, 0, "abcde\nfghij", 20, "a word wider than the line is cut where no shrinking is asked"},
        {"one two three", Label::Overflow::ClampContent, 80, 20, "one two", 20, "lines past the height are cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new label for each case, because the resizing modes change the label's own size and
        // the next case must not inherit it.
        Label& label = engine.ActiveScene().CreateObject("Label", &root->GetTransform()).AddComponent<Label>();
        label.fontSize = 20;
        // The cases with ResizeHeight give a height of 0, as the label works out its own.
        label.SetDimensions(c.width, c.height);
        label.SetText(c.text);
        label.SetOverflow(c.overflow);
        EXPECT_EQ(label.ProcessedText(), c.printed);
        EXPECT_EQ(label.FinalFontSize(), c.fontSize);
        // Reads the label's size after layout rather than the case's, so the check also holds
        // where the label has grown.
        EXPECT_LE(label.PrintedSize().x, static_cast<float>(label.width));
        EXPECT_LE(label.PrintedSize().y, static_cast<float>(label.height));
    }
}

TEST_F(WidgetKit, LabelLinesAreAsTallAsTheirFontsSay) {
    // Fonts that reach 15 units above the baseline and 10 below at size 20.
    Label::SetMetrics([](std::string_view, int size) { return Label::LineMetrics{0.75f * size, 0.5f * size}; });
    Label& label = engine.ActiveScene().CreateObject("Label", &root->GetTransform()).AddComponent<Label>();
    label.fontSize = 20;
    label.spacingY = 4;
    label.SetDimensions(200, 100);
    label.SetOverflow(Label::Overflow::ResizeHeight);
    label.SetText("one\ntwo");
    EXPECT_FLOAT_EQ(label.LineAscent(), 15.0f);
    // 15 above the baseline, 10 below it and 4 of spacing.
    EXPECT_FLOAT_EQ(label.LineStep(), 29.0f) << "ascent, descent and the label's spacing";
    // The spacing stands between lines and not after the last: 2 * 25 + 4 = 54.
    EXPECT_EQ(label.height, 54) << "two lines and one spacing";
    label.SetDimensions(200, 50);
    label.SetOverflow(Label::Overflow::ShrinkContent);
    EXPECT_LT(label.FinalFontSize(), 20) << "two such lines do not fit 50 units at size 20";
    // Gives later tests the default estimate back. The checks above are of the kind that carry on
    // after a failure, so this line is reached even then.
    Label::SetMetrics(nullptr);
}

// Root and anchors -------------------------------------------------------------------------

TEST(UIRootTest, ActiveHeightFollowsTheFitMode) {
    struct Case { int screenW; int screenH; bool fitWidth; bool fitHeight; int height; const char* why; };
    // Fitting the height gives the design's 720. Fitting the width gives 1280 divided by the
    // screen's aspect: 960 x 720 is 1.333 wide, hence 960. With both set the larger result wins,
    // max(720, 960) = 960 on the narrow screen and max(720, 640) = 720 on the wide one, so nothing
    // of the design is cut off.
    const Case cases[] = {
        {1280, 720, false, true, 720, "fit height keeps the design height"},
        {2160, 1080, false, true, 720, "wide screen, fit height"},
        {2160, 1080, true, false, 640, "wide screen, fit width: 1280 / 2.0"},
        {960, 720, true, false, 960, "narrow screen, fit width shows more height"},
        {960, 720, true, true, 960, "both: the fit that shows the whole design"},
        {2160, 1080, true, true, 720, "both on a wide screen"},
        {800, 600, false, false, 600, "neither: one unit per pixel"},
    };
    Engine engine;
    UIRoot& root = engine.ActiveScene().CreateObject("Root").AddComponent<UIRoot>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // ActiveHeight answers for the size and flags of the moment, so no frame has to run
        // between the cases.
        Screen::SetSize(c.screenW, c.screenH);
        root.fitWidth = c.fitWidth;
        root.fitHeight = c.fitHeight;
        EXPECT_EQ(root.ActiveHeight(), c.height);
    }
    // The screen size outlives this test's engine, so the usual size is put back.
    Screen::SetSize(1280, 720);
}

TEST_F(WidgetKit, ScreenAndWorldPointsConvertThroughTheRoot) {
    // The screen is 2160 / 1.5 = 1440 units wide and 720 high. Its middle is the world's origin,
    // so the corners lie at (720, 360) and (-720, -360), and pixel (0, 0) is the bottom left one.
    Screen::SetSize(2160, 1080);   // fit height 720: 1.5 pixels per unit
    const UIRoot& uiRoot = *root->GetComponent<UIRoot>();
    EXPECT_EQ(uiRoot.ScreenToWorld(Vector2(1080, 540)), Vector3(0, 0, 0));
    EXPECT_EQ(uiRoot.ScreenToWorld(Vector2(2160, 1080)), Vector3(720, 360, 0));
    EXPECT_EQ(uiRoot.WorldToScreen(Vector3(-720, -360, 0)), Vector2(0, 0));
}

TEST_F(WidgetKit, EdgeAnchorsPinAWidgetToTheScreenAndToATarget) {
    GameObject& bar = engine.ActiveScene().CreateObject("Bar", &root->GetTransform());
    Widget& widget = bar.AddComponent<Widget>();
    // The position of a widget with this pivot is the middle of its top edge, which is why the bar
    // ends up at (0, 360).
    widget.pivot = Pivot::Top;
    // relative picks a place along the screen, 0 for left or bottom and 1 for right or top, and
    // absolute adds units to it. The edges come to -640 + 10 = -630 and 640 - 10 = 630, a width of
    // 1260.
    widget.leftAnchor = AnchorPoint{.screen = true, .relative = 0.0f, .absolute = 10};
    widget.rightAnchor = AnchorPoint{.screen = true, .relative = 1.0f, .absolute = -10};
    widget.topAnchor = AnchorPoint{.screen = true, .relative = 1.0f, .absolute = 0};
    // The bottom edge has no anchor, so the height set here stands.
    widget.height = 50;
    engine.RunFrame();
    EXPECT_EQ(widget.width, 1260);
    EXPECT_EQ(bar.GetTransform().LocalPosition(), Vector3(0, 360, 0));

    GameObject& label = engine.ActiveScene().CreateObject("Caption", &root->GetTransform());
    Widget& caption = label.AddComponent<Widget>();
    caption.SetDimensions(20, 20);
    // The target's lower edge is at 360 - 50 = 310, and the caption's own lower edge goes 30 units
    // below that. The bar has to be placed first, which the frame above has done.
    caption.bottomAnchor = AnchorPoint{.target = Ref<Transform>(bar.GetTransform()), .relative = 0.0f, .absolute = -30};
    engine.RunFrame();
    EXPECT_EQ(caption.WorldBounds().YMin(), 310.0f - 30.0f);
}

TEST_F(WidgetKit, SideAnchorPlacesOnceWithAPixelOffsetAndAgainWhenReset) {
    GameObject& corner = engine.ActiveScene().CreateObject("Corner", &root->GetTransform());
    UIAnchor& anchor = corner.AddComponent<UIAnchor>();
    // The corner is at (640, 360), and the offset of -100 pixels, one unit each on this screen,
    // moves it to x = 540.
    anchor.side = UIAnchor::Side::TopRight;
    anchor.pixelOffset = Vector2(-100, 0);
    engine.RunFrame();
    EXPECT_EQ(corner.GetTransform().LocalPosition(), Vector3(540, 360, 0));
    // The anchor switches itself off once it has placed its object, so a later change of screen
    // size alone does not move it.
    EXPECT_FALSE(anchor.Enabled());

    Screen::SetSize(1440, 720);
    engine.RunFrame();
    EXPECT_EQ(corner.GetTransform().LocalPosition(), Vector3(540, 360, 0));
    // Wakes the anchors under the root for one more placement on the next frame: 1440 / 2 - 100 =
    // 620.
    UIAnchor::ResetAll(*root);
    engine.RunFrame();
    EXPECT_EQ(corner.GetTransform().LocalPosition(), Vector3(620, 360, 0));
}

// Bars, sprites and fields -----------------------------------------------------------------

TEST_F(WidgetKit, ProgressBarFillsAFilledSpriteAndResizesAnyOtherForeground) {
    GameObject& gauge = engine.ActiveScene().CreateObject("Gauge", &root->GetTransform());
    Widget& back = gauge.AddComponent<Widget>();
    back.SetDimensions(200, 20);
    GameObject& fill = engine.ActiveScene().CreateObject("Fill", &gauge.GetTransform());
    Sprite& sprite = fill.AddComponent<Sprite>();
    // The bar treats this type apart: it sets the fill amount and does not resize the sprite.
    sprite.type = Sprite::Type::Filled;
    ProgressBar& bar = gauge.AddComponent<ProgressBar>();
    bar.foregroundWidget = Ref<Widget>(sprite);
    int changes = 0;
    bar.onChange.Add([&changes] { ++changes; });

    bar.SetValue(0.25f);
    EXPECT_FLOAT_EQ(sprite.FillAmount(), 0.25f);
    // Values are held to 0..1. Setting 1 again afterwards changes nothing and notifies nobody, so
    // the count stays at two.
    bar.SetValue(3.0f);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    bar.SetValue(1.0f);
    EXPECT_EQ(changes, 2);

    // A foreground of another type is resized instead, to the value's share of the background's
    // width: 0.5 * 300 = 150. The background is widened first, since SetValue takes the width as
    // it is then.
    sprite.type = Sprite::Type::Sliced;
    back.SetDimensions(300, 20);
    bar.SetValue(0.5f);
    EXPECT_EQ(sprite.width, 150);
}

TEST_F(WidgetKit, MakePixelPerfectTakesTheNativeSpriteSize) {
    // Sprites are found by atlas and name together, and the table supplies the native size of 48 x
    // 40.
    SpriteTable::Register("Lobby", "UI_LOBBY_ICON_GOLD", 48, 40);
    Sprite& sprite = engine.ActiveScene().CreateObject("Icon", &root->GetTransform()).AddComponent<Sprite>();
    sprite.atlasName = "Lobby";
    sprite.spriteName = "UI_LOBBY_ICON_GOLD";
    sprite.MakePixelPerfect();
    EXPECT_EQ(sprite.width, 48);
    EXPECT_EQ(sprite.height, 40);
    // The table is shared by all sprites, so the entry is removed for the tests that follow.
    SpriteTable::Clear();
}

TEST_F(WidgetKit, InputKeepsItsLimitAndValidationAndSubmitsOnALineBreak) {
    GameObject& field = MakeWidget("Coupon", 0, 0, 300, 60, 0);
    Label& shown = engine.ActiveScene().CreateObject("Label", &field.GetTransform()).AddComponent<Label>();
    UIInput& input = field.AddComponent<UIInput>();
    input.label = Ref<Label>(shown);
    input.defaultText = "Code";
    input.characterLimit = 6;
    input.validation = UIInput::Validation::Alphanumeric;
    std::vector<std::string> submitted;
    int changes = 0;
    input.onChange.Add([&changes] { ++changes; });
    // Current() names the field whose callback is running, so one handler could serve several
    // fields.
    input.onSubmit.Add([&] { submitted.push_back(UIInput::Current()->Value()); });

    // The hyphen and the space fail the validation and do not count towards the limit. The letters
    // and digits up to 3 fill the six places and 45678 is refused. The line break submits the
    // value instead of becoming part of it.
    EXPECT_TRUE(UiTestDriver::Type("UI Root/Coupon", "ab-c1 2345678\nz"));
    EXPECT_EQ(submitted, (std::vector<std::string>{"abc123"}));
    EXPECT_EQ(input.Value(), "abc123");   // full: the z after the break is refused
    EXPECT_EQ(shown.Text(), "abc123");
    // The default text needs both conditions, an empty value and a field that is not selected.
    input.SetValue("");
    input.SetSelected(false);
    EXPECT_EQ(shown.Text(), "Code");
    EXPECT_GE(changes, 2);
}

TEST_F(WidgetKit, ADisabledButtonShowsItsDisabledSpriteAndGetsItsOwnBackWhenEnabled) {
    GameObject& object = MakeWidget("Video", 0, 0, 200, 80, 1);
    Sprite& face = object.AddComponent<Sprite>();
    face.spriteName = "UI_BTN_YELLOW";
    Button& button = object.AddComponent<Button>();
    // The object carries the plain widget from MakeWidget as well as this sprite, so the button is
    // told which of them to dress.
    button.tweenTarget = Ref<Widget>(face);
    button.disabledSprite = "UI_BTN_YELLOW_gray";
    int clicks = 0;
    button.onClick.Add([&clicks] { ++clicks; });
    button.SetIsEnabled(false);
    EXPECT_EQ(face.spriteName, "UI_BTN_YELLOW_gray");
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    // The button has kept the name it replaced and puts it back, so the caller does not have to
    // remember it.
    button.SetIsEnabled(true);
    EXPECT_EQ(face.spriteName, "UI_BTN_YELLOW");
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetKit, UiCameraConvertsViewportPointsThroughItsRoot) {
    Screen::SetSize(2160, 1080);   // 720 units high, 1440 wide
    // Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right, so (1, 1) is
    // half the width and half the height away from the centre.
    EXPECT_EQ(camera->ViewportToWorld(Vector3(1, 1, 0)), Vector3(720, 360, 0));
    EXPECT_EQ(camera->ViewportToWorld(Vector3(0.5f, 0.5f, 0)), Vector3(0, 0, 0));
    // The way back: (-360 + 720) / 1440 = 0.25 across and (180 + 360) / 720 = 0.75 up.
    const Vector3 back = camera->WorldToViewport(Vector3(-360, 180, 0));
    EXPECT_FLOAT_EQ(back.x, 0.25f);
    EXPECT_FLOAT_EQ(back.y, 0.75f);
}

}  // namespace
}  // namespace platform::testing
