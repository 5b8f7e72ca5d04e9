/*
 * Exercises focus movement, candidate filtering and presses on a fixed layout of six buttons. Each
 * test starts from a reset UIFocus, whose state is reached through static calls, and checks names,
 * click counts or the frame's rectangle. The fixture keeps the click counters and the button
 * objects by name, so tests can disable, move or cover a button and ask again.
 */
#include "platform/ui/UIFocus.h"
#include "platform/ui/tests/UiFixture.h"

#include <map>

namespace platform::testing {
namespace {

using Direction = UIFocus::Direction;

// A keypad of buttons:   Top
//                   Left Middle Right
//                        Low     FarRight (a little lower)
struct FocusTest : UiFixture {
    // The buttons count into these entries by reference. A std::map keeps its elements in place,
    // so adding "Ok" later doesn't disturb the counters already handed out.
    std::map<std::string, int> clicks;
    std::map<std::string, GameObject*> buttons;

    void SetUp() override {
        UiFixture::SetUp();
        // Must come before the buttons are used, so that focus left by an earlier test can't point
        // at objects that are gone.
        UIFocus::Reset();
        for (const auto& [name, x, y] : {std::tuple{"Top", 0.0f, 200.0f}, std::tuple{"Left", -300.0f, 0.0f},
                                          std::tuple{"Middle", 0.0f, 0.0f}, std::tuple{"Right", 300.0f, 0.0f},
                                          std::tuple{"Low", 0.0f, -200.0f}, std::tuple{"FarRight", 500.0f, -60.0f}}) {
            buttons[name] = &MakeButton(name, x, y, 1, clicks[name]).GetGameObject();
        }
    }
    void TearDown() override { UIFocus::Reset(); }
    std::string NameOf(const GameObject* object) const { return object != nullptr ? object->Name() : "none"; }
};

TEST_F(FocusTest, TheFocusMovesToTheNearestControlThatWay) {
    const struct {
        const char*     from;
        Direction       direction;
        const char*     to;
        const char*     why;
    } cases[] = {
        {"Middle", Direction::Up, "Top", "straight up"},
        {"Middle", Direction::Right, "Right", "the nearer of the two to the right"},
        {"Right", Direction::Right, "FarRight", "a little off the line still counts"},
        {"Middle", Direction::Left, "Left", "left"},
        {"Left", Direction::Left, nullptr, "nothing further: it stays"},
        {"Top", Direction::Down, "Middle", "down again"},
        {"Low", Direction::Right, "Right", "the nearer of two off the line"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(UIFocus::Neighbour(*buttons[c.from], c.direction)), c.to != nullptr ? c.to : "none") << c.why;
    }
}

TEST_F(FocusTest, OnlyWhatAFingerCouldPressTakesTheFocus) {
    EXPECT_EQ(UIFocus::Candidates().size(), 6u);
    buttons["Top"]->GetComponent<Button>()->SetIsEnabled(false);
    buttons["Left"]->GetComponent<BoxCollider2D>()->SetEnabled(false);
    buttons["Right"]->GetTransform().SetLocalPosition(Vector3(900.0f, 0.0f, 0.0f));    // off the screen
    // A dim over the lower half of the screen, as a popup lays one.
    MakeWidget("Dim", 0.0f, -200.0f, 1280, 360, 5);
    const std::vector<GameObject*> candidates = UIFocus::Candidates();
    // ASSERT rather than EXPECT, because front() on an empty vector would be undefined.
    ASSERT_EQ(candidates.size(), 1u) << "a disabled button, a switched-off collider, off the screen and under a dim are out";
    EXPECT_EQ(candidates.front(), buttons["Middle"]);
    camera->SetEnabled(false);
    EXPECT_TRUE(UIFocus::Candidates().empty()) << "the touch lock";
    EXPECT_EQ(UIFocus::Current(), nullptr);
}

TEST_F(FocusTest, ItFallsOnTheTopmostControlNearestTheMiddleAndAPressClicksThroughTheRouting) {
    EXPECT_EQ(NameOf(UIFocus::Current()), "Middle");
    UIFocus::Move(Direction::Up);
    EXPECT_EQ(NameOf(UIFocus::Current()), "Top");
    EXPECT_TRUE(UIFocus::Press());
    EXPECT_EQ(clicks["Top"], 1);

    // A popup opens: its buttons lie over the rest, and the focus falls on it.
    GameObject& popup = engine.ActiveScene().CreateObject("Popup", &root->GetTransform());
    // The panel's depth lifts the whole popup over the earlier buttons, whatever the depths of its
    // own widgets.
    popup.AddComponent<Panel>().depth = 10;
    MakeWidget("Dim", 0.0f, 0.0f, 1280, 720, 0, &popup.GetTransform());
    MakeButton("Ok", 200.0f, -100.0f, 1, clicks["Ok"], &popup.GetTransform());
    // Middle is nearer the screen's centre, but the full-screen dim covers it, so the popup's only
    // button takes the focus.
    EXPECT_EQ(NameOf(UIFocus::Current()), "Ok");
    EXPECT_TRUE(UIFocus::PressIfReachable("UI Root/Popup/Ok"));
    EXPECT_FALSE(UIFocus::PressIfReachable("UI Root/Middle")) << "under the popup's dim";
    EXPECT_EQ(clicks["Ok"], 1);
    EXPECT_EQ(clicks["Middle"], 0);
}

TEST_F(FocusTest, TheFrameShowsRoundTheFocusOnlyWhileShown) {
    EXPECT_FALSE(UIFocus::ShownRect().has_value());
    UIFocus::SetShown(true);
    const std::optional<Rect> rect = UIFocus::ShownRect();
    ASSERT_TRUE(rect.has_value());
    // The centre of the 1280 x 720 screen is (640, 360), and half of the 100-unit button is 50,
    // which gives 590 and 310.
    EXPECT_EQ(*rect, Rect(590.0f, 310.0f, 100.0f, 100.0f)) << "the middle button's touch area, in pixels";
}

}  // namespace
}  // namespace platform::testing
