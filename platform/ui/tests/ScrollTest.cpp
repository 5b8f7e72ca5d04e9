/*
 * Drives scroll views and draggable cameras with simulated drags and wheel turns, then lets the
 * engine run so that springs can settle. Checks made straight after the input see the raw
 * movement, and those after RunFor or RunFrames see the resting place. ScrollTest shares one
 * clipped list, while the camera tests build their own list, camera and handle on the plain
 * fixture.
 */
#include "platform/ui/DragScrollView.h"
#include "platform/ui/DraggableCamera.h"
#include "platform/ui/DragCamera.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/tests/UiFixture.h"

namespace platform::testing {
namespace {

// A 200-unit-wide window over five 100-unit tiles laid side by side (content 500 wide).
struct ScrollTest : UiFixture {
    ScrollView* view = nullptr;
    GameObject* list = nullptr;

    void SetUp() override {
        UiFixture::SetUp();
        list = &engine.ActiveScene().CreateObject("List", &root->GetTransform());
        Panel& panel = list->AddComponent<Panel>();
        panel.clipping = Panel::Clipping::Clip;
        panel.clipSize = Vector2(200, 100);
        panel.clipCenter = Vector2(100, 0);          // window x 0..200
        view = &list->AddComponent<ScrollView>();
        // A low threshold lets the first small move of a simulated drag already count as dragging.
        camera->touchDragThreshold = 1;
        for (int index = 0; index < 5; ++index) {
            // Tile centres run from 50 to 450, so the content spans 0 to 500 and the 200-wide
            // window can scroll by at most 300.
            GameObject& tile = MakeWidget("Tile" + std::to_string(index), 50.0f + 100.0f * static_cast<float>(index), 0,
                                          100, 100, 0, &list->GetTransform());
            tile.AddComponent<DragScrollView>();
        }
    }

    // Where the window sits over the content.
    float WindowLeftInContent() const { return view->WindowRect().XMin(); }
};

TEST_F(ScrollTest, DraggingATileScrollsTheViewAndKeepsTheWindowOnScreen) {
    EXPECT_TRUE(UiTestDriver::Drag("UI Root/List/Tile0", Vector2(-120, 0)));
    engine.RunFor(1.0);
    // The 120-pixel drag stays within the 300 available, so no spring pulls it back. The bound of
    // 100 leaves room for the part spent on the drag threshold.
    EXPECT_GT(WindowLeftInContent(), 100.0f);
    // The panel's object moved left; its window did not move on screen.
    EXPECT_NEAR(list->GetTransform().LocalPosition().x + WindowLeftInContent(), 0.0f, 1e-3f);
}

TEST_F(ScrollTest, DraggingPastTheEndSpringsBackInside) {
    UiTestDriver::Drag("UI Root/List/Tile0", Vector2(150, 0));   // pull the start away from the left edge
    // Checked before any frame runs, while the overshoot is still there for the spring to undo.
    EXPECT_LT(WindowLeftInContent(), 0.0f);
    engine.RunFor(2.0);
    EXPECT_NEAR(WindowLeftInContent(), 0.0f, 0.05f);
    EXPECT_FALSE(view->IsSpringing());
}

TEST_F(ScrollTest, ResetPositionPutsTheContentStartInTheWindowAtOnce) {
    // Puts the window's left edge at 250, well away from the start, so the reset has something to
    // undo. No frames run afterwards, which shows that the move isn't animated.
    view->MoveRelative(Vector3(-250, 30, 0));
    view->ResetPosition();
    EXPECT_NEAR(WindowLeftInContent(), 0.0f, 1e-3f);
    EXPECT_EQ(list->GetTransform().LocalPosition().y, 30.0f);   // a horizontal view ignores y
}

TEST_F(UiFixture, DraggableCameraMovesAgainstTheDragAndConstrainsToItsList) {
    GameObject& listRoot = engine.ActiveScene().CreateObject("Items", &root->GetTransform());
    for (int index = 0; index < 4; ++index) {
        // Centres at 0, -200, -400 and -600 with height 200 make the content span y 100 down to
        // -700. A view 200 high therefore fits for camera y from 0 to -600.
        MakeWidget("Item" + std::to_string(index), 0, -200.0f * static_cast<float>(index), 100, 200, 0,
                   &listRoot.GetTransform());
    }
    GameObject& cameraObject = engine.ActiveScene().CreateObject("ListCamera", &root->GetTransform());
    DraggableCamera& draggable = cameraObject.AddComponent<DraggableCamera>();
    draggable.rootForBounds = Ref<Transform>(listRoot.GetTransform());
    draggable.viewSize = Vector2(100, 200);
    // The zero x factor removes sideways movement, which the drag's 40 pixels to the right put to
    // the test.
    draggable.scale = Vector2(0, 1);
    // Covers the same area as the first item but at depth 5, so the press lands on the handle.
    GameObject& handle = MakeWidget("Handle", 0, 0, 100, 200, 5);
    handle.AddComponent<DragCamera>().draggableCamera = Ref<DraggableCamera>(draggable);
    camera->touchDragThreshold = 1;

    UiTestDriver::Drag("UI Root/Handle", Vector2(40, 100));   // finger up and right: camera down only
    EXPECT_EQ(cameraObject.GetTransform().LocalPosition().x, 0.0f);
    EXPECT_LT(cameraObject.GetTransform().LocalPosition().y, 0.0f);

    // The view now spans y 200 to 400, wholly above the content's top at 100. The nearest fitting
    // place is y 0, where the two tops meet.
    cameraObject.GetTransform().SetLocalPosition(Vector3(0, 300, 0));   // above the first item
    // True means the camera had to be brought back. The return is animated here, so the position
    // is checked only after running the engine.
    EXPECT_TRUE(draggable.ConstrainToBounds(false));
    engine.RunFor(2.0);
    EXPECT_NEAR(cameraObject.GetTransform().LocalPosition().y, 0.0f, 0.05f);
    // The spring switches itself off on arrival, so it won't hold the camera against later moves.
    EXPECT_FALSE(cameraObject.GetComponent<SpringPosition>()->Enabled());
}

// The mouse wheel over a list's handle scrolls its camera by the camera's wheel factor, toward
// the list's end for a turn toward the player, and the camera settles back over its list.
TEST_F(UiFixture, TheWheelOverAListsHandleScrollsItsCameraByItsFactor) {
    GameObject& listRoot = engine.ActiveScene().CreateObject("Items", &root->GetTransform());
    for (int index = 0; index < 4; ++index) {
        MakeWidget("Item" + std::to_string(index), 0, -200.0f * static_cast<float>(index), 100, 200, 0,
                   &listRoot.GetTransform());
    }
    GameObject& cameraObject = engine.ActiveScene().CreateObject("ListCamera", &root->GetTransform());
    DraggableCamera& draggable = cameraObject.AddComponent<DraggableCamera>();
    draggable.rootForBounds = Ref<Transform>(listRoot.GetTransform());
    draggable.viewSize = Vector2(100, 200);
    draggable.scale = Vector2(0, 1);
    draggable.dragEffect = DraggableCamera::DragEffect::None;
    GameObject& handle = MakeWidget("Handle", 0, 0, 100, 200, 5);
    handle.AddComponent<DragCamera>().draggableCamera = Ref<DraggableCamera>(draggable);
    // Dereferenced without a check, which relies on the handle just made having a touch area or
    // widget to aim at.
    const Vector2 over = *UiTestDriver::ScreenPointOf("UI Root/Handle");

    // scrollWheelFactor is still at its default here, so the turn must leave the camera where it
    // is.
    UICamera::Scroll(over, -1.0f);
    EXPECT_EQ(cameraObject.GetTransform().LocalPosition().y, 0.0f) << "no factor, no wheel";
    draggable.scrollWheelFactor = 2.0f;
    UICamera::Scroll(over, -1.0f);
    EXPECT_NEAR(cameraObject.GetTransform().LocalPosition().y, -2.0f * DraggableCamera::kWheelUnits, 1e-3f);
    // This point lies far outside the screen, so no handle is under it and the position from the
    // turn before must stay.
    UICamera::Scroll(Vector2(-5000, -5000), -1.0f);
    EXPECT_NEAR(cameraObject.GetTransform().LocalPosition().y, -2.0f * DraggableCamera::kWheelUnits, 1e-3f)
        << "a turn away from the list does nothing";
    // From -2 wheel units, a turn of 3 at factor 2 adds 6 and leaves the camera 4 above the start.
    // Two frames must then be enough to bring it back to 0.
    UICamera::Scroll(over, 3.0f);   // past the first item
    engine.RunFrames(2);
    EXPECT_NEAR(cameraObject.GetTransform().LocalPosition().y, 0.0f, 1e-3f) << "back over the list";
}

}  // namespace
}  // namespace platform::testing
