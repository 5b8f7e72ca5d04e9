/*
 * Sends pointer gestures to one inventory slot and checks which reports reach its target object
 * and what the slot shows afterwards. SetUp builds the smallest scene that can take input: a UI
 * root, a camera, the slot with its collider and picture, a hidden copy for dragging and a
 * listener that records message names in order. Gesture turns a list of distances into press,
 * moves and release, all measured from the slot's screen point. The last test leaves the pointer
 * out and copies one slot into another.
 */
#include "lobby/UIInventorySlot.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using platform::Vector2;

// Writes down every report the slot sends.
class SlotListener : public platform::Component {
public:
    std::vector<std::string> heard;

protected:
    void Awake() override {
        for (const char* name : {"OnClickSlot", "DiscardItem", "InventoryHide", "InventoryHideCancel"}) {
            RegisterMessage(name, [this, name](const platform::MessageArg&) { heard.emplace_back(name); });
        }
    }
};

// The engine's scene holds the objects; slot and listener are plain pointers into it and must not
// be used once the engine is gone.
struct InventorySlotTest : ::testing::Test {
    platform::Engine engine{platform::EngineSettings{.frameRate = 30.0f}};
    UIInventorySlot* slot = nullptr;
    SlotListener* listener = nullptr;
    Vector2 start;

    void SetUp() override {
        platform::Screen::SetSize(1280, 720);
        // Pointer state is static and would otherwise carry over from an earlier test.
        platform::UICamera::ResetPointers();
        platform::Scene& scene = engine.ActiveScene();
        platform::GameObject& root = scene.CreateObject("UI Root");
        root.AddComponent<platform::UIRoot>();
        scene.CreateObject("Camera", &root.GetTransform()).AddComponent<platform::UICamera>();
        platform::GameObject& object = scene.CreateObject("Slot", &root.GetTransform());
        object.AddComponent<platform::Widget>().SetDimensions(100, 100);
        object.AddComponent<platform::BoxCollider2D>();
        slot = &object.AddComponent<UIInventorySlot>();
        platform::GameObject& image = scene.CreateObject("Image", &object.GetTransform());
        slot->itemImage = platform::Ref<platform::Sprite>(image.AddComponent<platform::Sprite>());
        slot->itemImage->spriteName = "Icon_Bullet";
        platform::GameObject& copy = scene.CreateObject("Copy", &root.GetTransform());
        copy.AddComponent<platform::Sprite>();
        // The copy starts hidden, so finding it active during a drag shows that the slot lifted
        // it.
        copy.SetActive(false);
        slot->draggingIcon = platform::Ref<platform::GameObject>(copy);
        platform::GameObject& target = scene.CreateObject("Inventory");
        listener = &target.AddComponent<SlotListener>();
        slot->targetObject = platform::Ref<platform::GameObject>(target);
        // Taken last, because the path can be resolved to a screen point only once the slot exists
        // under the root.
        start = *platform::UiTestDriver::ScreenPointOf("UI Root/Slot");
    }

    // Presses, moves through the given distances to the right (in steps), releases.
    void Gesture(const std::vector<float>& distances) {
        platform::UiTestDriver::PointerDown(start);
        // Every distance is swept from the start point again. For {60, 40} the pointer goes 0 to
        // 60 in tens, jumps back to 0, goes to 40 and is released there. The extra move after the
        // loop reaches distances that are no multiple of ten, such as 45. An empty list presses
        // and releases on the spot.
        for (const float distance : distances) {
            for (float x = 0; x <= distance; x += 10.0f) {
                platform::UiTestDriver::PointerMove(start + Vector2(x, 0.0f));
            }
            platform::UiTestDriver::PointerMove(start + Vector2(distance, 0.0f));
        }
        platform::UiTestDriver::PointerUp(start + Vector2(distances.empty() ? 0.0f : distances.back(), 0.0f));
    }
};

TEST_F(InventorySlotTest, TheDragDistanceDecidesBetweenClickLiftAndGiveUp) {
    // The rows fix 45 px as a click and 60 px as a lift, not the exact threshold between them.
    // Both lifted rows report InventoryHideCancel first; the release then decides between
    // DiscardItem, which leaves the picture hidden, and InventoryHide, which brings it back.
    // Neither reports a click.
    const struct {
        const char*              what;
        bool                     empty;
        bool                     handler;
        std::vector<float>       distances;
        std::vector<std::string> heard;
        bool                     pictureAfter;
    } cases[] = {
        {"a press without a drag", false, true, {}, {"OnClickSlot"}, true},
        {"a drag below the threshold", false, true, {45}, {"OnClickSlot"}, true},
        {"a drag to 60 px lifts the copy", false, true, {60}, {"InventoryHideCancel", "DiscardItem"}, false},
        {"back to 40 px puts the picture back", false, true, {60, 40}, {"InventoryHideCancel", "InventoryHide"}, true},
        {"an empty slot never lifts", true, true, {80}, {"OnClickSlot"}, false},
        {"a slot that does not handle input", false, false, {60}, {}, true},
    };
    for (const auto& c : cases) {
        // All rows share one slot, so each must set its state anew. The last row relies on SetSlot
        // showing the picture again after the empty row hid it, since its own gesture is ignored.
        c.empty ? slot->Empty() : slot->SetSlot(7);
        slot->isHandler = c.handler;
        listener->heard.clear();
        Gesture(c.distances);
        EXPECT_EQ(listener->heard, c.heard) << c.what;
        EXPECT_EQ(slot->itemImage->GetGameObject().ActiveSelf(), c.pictureAfter) << c.what;
        // However the gesture ends, no copy stays on screen and the give-up flag does not leak
        // into the next drag.
        EXPECT_FALSE(slot->draggingIcon->ActiveSelf()) << c.what;
        EXPECT_FALSE(slot->isGiveupState) << c.what;
    }
}

TEST_F(InventorySlotTest, TheLiftedCopyFollowsTheFingerAboveIt) {
    slot->SetSlot(3);
    platform::UiTestDriver::PointerDown(start);
    for (float x = 10; x <= 70; x += 10) {
        platform::UiTestDriver::PointerMove(start + Vector2(x, 0.0f));
    }
    ASSERT_TRUE(slot->draggingIcon->ActiveSelf());
    EXPECT_EQ(slot->draggingIcon->GetComponent<platform::Sprite>()->spriteName, "Icon_Bullet");
    const platform::UIRoot& root = *platform::UIRoot::First();
    // The copy's position is in world units, so it is converted to pixels before being compared
    // with the finger. It sits 80 px higher, with half a pixel allowed for conversion.
    const Vector2 shown = root.WorldToScreen(slot->draggingIcon->GetTransform().Position());
    EXPECT_NEAR(shown.x, start.x + 70.0f, 0.5f);
    EXPECT_NEAR(shown.y, start.y + 80.0f, 0.5f);
    platform::UiTestDriver::PointerUp(start + Vector2(70.0f, 0.0f));
}

TEST_F(InventorySlotTest, CopyTakesIdPictureAndStateButNotTheEmptyFlag) {
    slot->SetSlot(12);
    platform::Scene& scene = engine.ActiveScene();
    platform::GameObject& other = scene.CreateObject("Other");
    UIInventorySlot& copy = other.AddComponent<UIInventorySlot>();
    copy.itemImage = platform::Ref<platform::Sprite>(scene.CreateObject("I", &other.GetTransform()).AddComponent<platform::Sprite>());
    copy.bulletState = platform::Ref<platform::Label>(scene.CreateObject("S", &other.GetTransform()).AddComponent<platform::Label>());
    // Hidden beforehand, so the last check proves that CopySlot shows the label as well as filling
    // it.
    copy.bulletState->GetGameObject().SetActive(false);
    slot->bulletState =
        platform::Ref<platform::Label>(scene.CreateObject("State", &slot->GetTransform()).AddComponent<platform::Label>());
    slot->SetSlotBulletState("x3");
    copy.CopySlot(*slot);
    EXPECT_EQ(copy.itemId(), 12);
    // The source was filled by SetSlot, yet the receiving slot still calls itself empty after
    // taking over id 12.
    EXPECT_TRUE(copy.isEmpty());
    EXPECT_EQ(copy.itemImage->spriteName, "Icon_Bullet");
    EXPECT_EQ(copy.bulletState->Text(), "x3");
    EXPECT_TRUE(copy.bulletState->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace game
