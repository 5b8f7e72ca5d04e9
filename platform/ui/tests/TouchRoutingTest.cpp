/*
 * Checks which object receives a press and which callbacks follow from it. The tests lay out
 * overlapping, clipped, hidden or disabled widgets, send pointer events in screen pixels through
 * UICamera, and count clicks or compare a recorded event list. A press is first matched to one
 * object, and the move and release that follow are then reported to that object. Pointer state and
 * the back key are shared by the whole process, which is why the fixture resets both before each
 * test. UiTestDriver is checked against the same routing.
 */
#include "platform/ui/TouchListener.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/tests/UiFixture.h"

#include <vector>

namespace platform::testing {
namespace {

// Turns the touch callbacks into strings, so one comparison covers which events came, how many
// there were and in what order.
struct Recorder : Component, TouchListener {
    std::vector<std::string> events;
    void OnPress(bool pressed) override { events.push_back(pressed ? "down" : "up"); }
    void OnClick() override { events.push_back("click"); }
    void OnDragStart() override { events.push_back("dragstart"); }
    // Keeps the horizontal part alone, cut to a whole number, which gives text that can be
    // compared exactly.
    void OnDrag(const Vector2& delta) override { events.push_back("drag " + std::to_string(static_cast<int>(delta.x))); }
    void OnDragEnd() override { events.push_back("dragend"); }
};

using TouchRouting = UiFixture;

// Lower and upper name the order of creation, not the expected winner: lower is made first and
// placed at x = 0, upper second at x = 20.
struct OverlapCase {
    const char* why;
    int lowerPanelDepth;
    int lowerWidgetDepth;
    int upperPanelDepth;
    int upperWidgetDepth;
    bool upperWins;
};

TEST_F(TouchRouting, ThePressGoesToTheTopmostOverlappingWidget) {
    // The panel's depth is compared first, then the widget's, then the order of creation. In the
    // third case panel depth 2 beats 1 although the widgets have 0 against 99.
    const OverlapCase cases[] = {
        {"higher widget depth wins in one panel", 0, 1, 0, 5, true},
        {"lower widget depth loses", 0, 5, 0, 1, false},
        {"panel depth beats widget depth", 2, 0, 1, 99, false},
        {"equal keys: the later object is on top", 0, 3, 0, 3, true},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.why);
        GameObject& lowerPanel = engine.ActiveScene().CreateObject("LowerPanel", &root->GetTransform());
        lowerPanel.AddComponent<Panel>().depth = c.lowerPanelDepth;
        GameObject& upperPanel = engine.ActiveScene().CreateObject("UpperPanel", &root->GetTransform());
        upperPanel.AddComponent<Panel>().depth = c.upperPanelDepth;
        int lowerClicks = 0;
        int upperClicks = 0;
        // The buttons are 100 wide and cover x -50..50 and -30..70, so the tap at x = 10 lies on
        // both.
        MakeButton("Lower", 0, 0, c.lowerWidgetDepth, lowerClicks, &lowerPanel.GetTransform());
        MakeButton("Upper", 20, 0, c.upperWidgetDepth, upperClicks, &upperPanel.GetTransform());

        Tap(At(10, 0));

        EXPECT_EQ(upperClicks, c.upperWins ? 1 : 0);
        EXPECT_EQ(lowerClicks, c.upperWins ? 0 : 1);
        // Both panels have to go now and not at the end of a frame. Their buttons would otherwise
        // overlap those of the next case, and their handlers hold references to counters that end
        // with this pass of the loop.
        Object::DestroyImmediate(&lowerPanel);
        Object::DestroyImmediate(&upperPanel);
    }
}

TEST_F(TouchRouting, UntouchableObjectsLetThePressThroughToTheOneBelow) {
    int lowerClicks = 0;
    int upperClicks = 0;
    MakeButton("Lower", 0, 0, 1, lowerClicks);
    Button& upper = MakeButton("Upper", 0, 0, 2, upperClicks);

    // Three ways to take a widget out of the touch order follow: no collider, full transparency,
    // an inactive object. Each is undone before the next, so each tap tests a single cause.
    upper.GetComponent<BoxCollider2D>()->SetEnabled(false);
    Tap(At(0, 0));
    upper.GetComponent<BoxCollider2D>()->SetEnabled(true);
    upper.GetComponent<Widget>()->SetAlpha(0.0f);
    Tap(At(0, 0));
    upper.GetComponent<Widget>()->SetAlpha(1.0f);
    upper.GetGameObject().SetActive(false);
    Tap(At(0, 0));

    EXPECT_EQ(upperClicks, 0);
    EXPECT_EQ(lowerClicks, 3);
}

TEST_F(TouchRouting, PointsOutsideAClippingPanelMissItsChildren) {
    GameObject& window = engine.ActiveScene().CreateObject("Window", &root->GetTransform());
    Panel& panel = window.AddComponent<Panel>();
    panel.clipping = Panel::Clipping::Clip;
    panel.clipSize = Vector2(100, 100);
    int clicks = 0;
    MakeButton("Item", 80, 0, 0, clicks, &window.GetTransform());   // spans x 30..130, window -50..50

    Tap(At(100, 0));
    EXPECT_EQ(clicks, 0);
    // x = 40 lies in the overlap of the item and the window, so the same button answers here.
    Tap(At(40, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouting, ARoundClippingPanelShowsItsChildrenOnlyInsideItsCircle) {
    GameObject& window = engine.ActiveScene().CreateObject("Window", &root->GetTransform());
    Panel& panel = window.AddComponent<Panel>();
    panel.clipping = Panel::Clipping::Circle;
    // The circle has a radius of 50. The point (45, 45) is about 64 units from the centre and (30,
    // 30) about 42, while the button covers both.
    panel.clipSize = Vector2(100, 100);
    int clicks = 0;
    MakeButton("Item", 0, 0, 0, clicks, &window.GetTransform());   // spans the window's square

    Tap(At(45, 45));
    EXPECT_EQ(clicks, 0) << "a corner of the square is outside the circle";
    Tap(At(30, 30));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouting, TouchLockIgnoresPressesAndTheRestOfAPressInProgress) {
    int clicks = 0;
    MakeButton("Button", 0, 0, 0, clicks);

    // Disabling the camera is the touch lock. It also makes Raycast find nothing, so callers that
    // merely ask what lies under a point agree with the taps.
    camera->SetEnabled(false);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(UICamera::Raycast(At(0, 0)), nullptr);

    camera->SetEnabled(true);
    // The press is accepted, then the lock comes down before the release. The click is lost for
    // good and is not made up when the camera is enabled again.
    UICamera::PointerDown(At(0, 0));
    camera->SetEnabled(false);
    UICamera::PointerUp(At(0, 0));
    camera->SetEnabled(true);
    EXPECT_EQ(clicks, 0);

    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouting, AClickNeedsTheReleaseOverThePressedObjectWithoutADrag) {
    GameObject& object = MakeWidget("Target", 0, 0, 200, 200, 0);
    Recorder& recorder = object.AddComponent<Recorder>();
    camera->touchDragThreshold = 10;

    Tap(At(0, 0));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "up", "click"}));

    recorder.events.clear();
    UICamera::PointerDown(At(0, 0));
    // The widget reaches to x = 100. The pressed object still hears its release, so it can end its
    // pressed state, but gets no click.
    UICamera::PointerUp(At(300, 0));   // released elsewhere
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"down", "up"}));

    recorder.events.clear();
    // The move to 5 stays below the threshold of 10 and is held back. The move to 30 starts the
    // drag with the full 30, and the next one reports 40 - 30 = 10. The release at 40 is still
    // over the widget, yet the drag has used up the click.
    UICamera::PointerDown(At(0, 0));
    UICamera::PointerMove(At(5, 0));    // under the threshold: no drag yet
    UICamera::PointerMove(At(30, 0));   // the first drag carries everything since the press
    UICamera::PointerMove(At(40, 0));
    UICamera::PointerUp(At(40, 0));
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"down", "dragstart", "drag 30", "drag 10", "dragend", "up"}));
}

TEST_F(TouchRouting, ALayerOutsideTheCameraMaskIsNotServed) {
    int clicks = 0;
    Button& button = MakeButton("Button", 0, 0, 0, clicks);
    button.GetGameObject().SetLayer(5);
    // The mask has one bit per layer: 1 << 0 serves layer 0 alone, so the button on layer 5 is
    // passed over until bit 5 is set.
    camera->eventReceiverMask = 1 << 0;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 0);
    camera->eventReceiverMask = 1 << 5;
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouting, TheDriverPressesByPathThroughTheSameRouting) {
    int clicks = 0;
    int coverClicks = 0;
    MakeButton("Play", 0, 0, 0, clicks);
    EXPECT_TRUE(UiTestDriver::PressButton("UI Root/Play"));
    EXPECT_EQ(clicks, 1);

    MakeButton("Cover", 0, 0, 10, coverClicks);
    // The driver reports false because another object took the press. The press itself was real,
    // as the cover's counter shows.
    EXPECT_FALSE(UiTestDriver::PressButton("UI Root/Play"));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(coverClicks, 1);
}

TEST_F(TouchRouting, ADisabledButtonHearsThePressButRunsNoHandler) {
    int clicks = 0;
    Button& button = MakeButton("Button", 0, 0, 0, clicks);
    button.disabledColor = Color::Gray();
    button.SetIsEnabled(false);
    Tap(At(0, 0));
    // The button's own handlers are held back, while its widget takes the disabled colour and
    // returns to white once enabled.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.GetComponent<Widget>()->color, Color::Gray());
    button.SetIsEnabled(true);
    Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button.GetComponent<Widget>()->color, Color::White());
}

TEST_F(TouchRouting, BackKeyReachesListenersOnReleaseOnly) {
    int heard = 0;
    const BackKey::ListenerId id = BackKey::AddListener([&heard] { ++heard; });
    camera->SetEnabled(false);   // the touch lock does not hold the key
    BackKey::Press();
    EXPECT_EQ(heard, 0);
    BackKey::Release();
    BackKey::Release();          // no second release without a press
    EXPECT_EQ(heard, 1);
    // A removed listener stays silent for later releases; the id from AddListener is the handle
    // for that.
    BackKey::RemoveListener(id);
    BackKey::Tap();
    EXPECT_EQ(heard, 1);
    EXPECT_GE(BackKey::ReleaseCount(), 2u);
}

}  // namespace
}  // namespace platform::testing
