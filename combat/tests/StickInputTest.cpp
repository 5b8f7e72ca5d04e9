/*
 * Drives a UIJoystick by direct presses, by a scripted input system and by the widget kit's
 * pointer events, and checks the deflection it reports and where its knob goes. Positions are
 * handed over as points in the UI's world, and the stick turns the distance from its centre into a
 * fraction of its travel, 80 units by default. Direct calls and pointer events take effect at
 * once, while scripted input waits for the next frame.
 */
#include "combat/input/ScriptedStickInput.h"
#include "combat/input/UIJoystick.h"
#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/UICamera.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using platform::Vector2;

// One stick at (100, 50) with its knob and base as child nodes.
struct StickFixture : ::testing::Test {
    StickFixture() {
        input = &engine.AddSystem(std::make_unique<ScriptedStickInput>());
        platform::GameObject& object = engine.ActiveScene().CreateObject("Stick");
        object.GetTransform().SetPosition({100.0f, 50.0f, 0.0f});
        stick = &object.AddComponent<UIJoystick>();
        knob = &engine.ActiveScene().CreateObject("Knob", &object.GetTransform()).GetTransform();
        base = &engine.ActiveScene().CreateObject("Base", &object.GetTransform()).GetTransform();
        // The knob and base are assigned before the first frame, because the stick takes up its
        // home at (100, 50) in that frame.
        stick->stickSprite = knob;
        stick->standardSprite = base;
        engine.RunFrame();  // Start: centred on its home
    }

    // Press expects a point, not an offset, so the stick's centre is added. Drag has no such
    // helper, and tests pass it the full point.
    void TouchAt(const Vector2& offset) { stick->Press(Vector2(100.0f, 50.0f) + offset); }

    platform::Engine engine{platform::EngineSettings{.frameRate = 60.0f}};
    ScriptedStickInput* input = nullptr;
    UIJoystick* stick = nullptr;
    platform::Transform* knob = nullptr;
    platform::Transform* base = nullptr;
};

TEST_F(StickFixture, PositionIsTheOffsetAsAFractionOfTheTravelClampedToOne) {
    struct Case { Vector2 offset; Vector2 position; const char* why; };
    // The offset is divided by 80 and cut to length 1 as a vector. (-60, 80) is 100 long, so it
    // becomes (-0.6, 0.8); clamping each axis by itself would give (-0.75, 1) and bend the
    // direction.
    const Case cases[] = {
        {{40.0f, 0.0f}, {0.5f, 0.0f}, "half of the 80 travel"},
        {{0.0f, 80.0f}, {0.0f, 1.0f}, "full travel up"},
        {{160.0f, 0.0f}, {1.0f, 0.0f}, "past the edge: clamped"},
        {{-60.0f, 80.0f}, {-0.6f, 0.8f}, "clamped along its own direction"},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, "on the centre"},
    };
    for (const Case& c : cases) {
        TouchAt(c.offset);
        EXPECT_NEAR(stick->Position().x, c.position.x, 1e-5f) << c.why;
        EXPECT_NEAR(stick->Position().y, c.position.y, 1e-5f) << c.why;
        // Letting go centres the stick again, so a case does not start from the deflection of the
        // one before.
        stick->Release();
    }
}

TEST_F(StickFixture, KnobFollowsTheFingerWithinItsTravelAndGoesHomeOnRelease) {
    TouchAt({200.0f, 0.0f});
    // The finger is 200 to the right but the knob stops at its travel: 100 + 80 = 180.
    EXPECT_NEAR(knob->Position().x, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stick->DrawAlpha(), UIJoystick::kPressedAlpha);
    stick->Release();
    EXPECT_NEAR(knob->Position().x, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(stick->DrawAlpha(), 1.0f);
    EXPECT_EQ(stick->Position(), Vector2::Zero());
}

TEST_F(StickFixture, TravelScalesWithTheKnobsWorldScale) {
    // The knob is scaled after the stick has started, so Reset follows to bring the travel up to
    // date. At double scale it is 80 * 2 = 160, and a touch 80 away is half of it.
    knob->SetLocalScale({2.0f, 2.0f, 2.0f});
    stick->Reset();
    EXPECT_FLOAT_EQ(stick->targetStickRadius(), 160.0f);
    TouchAt({80.0f, 0.0f});
    EXPECT_NEAR(stick->Position().x, 0.5f, 1e-5f);
}

// The sniper widens the aim stick; the widening lasts until the stick is next let go.
TEST_F(StickFixture, ReleaseRestoresTheStartMode) {
    stick->SetStickMaxRadius(true);
    EXPECT_FLOAT_EQ(stick->targetStickRadius(), 150.0f);
    TouchAt({150.0f, 0.0f});
    EXPECT_NEAR(stick->Position().x, 1.0f, 1e-5f) << "the wider travel gives the full deflection";
    EXPECT_TRUE(stick->isStickMaxRadius()) << "holding does not re-centre";
    // The point is 75 from the centre at x = 100, and 75 / 150 gives 0.5. With the normal travel
    // of 80 it would be about 0.94, so this also shows that the wide mode outlasts a drag.
    stick->Drag({175.0f, 50.0f});
    EXPECT_NEAR(stick->Position().x, 0.5f, 1e-5f) << "dragging keeps delivering the position";
    stick->Release();
    EXPECT_FALSE(stick->isStickMaxRadius());
    EXPECT_FLOAT_EQ(stick->targetStickRadius(), 80.0f);
}

TEST_F(StickFixture, ClickFixingCentresTheStickWhereTheTouchBegins) {
    stick->controlType = UIJoystick::ControlType::ClickFixing;
    // The touch becomes the new centre, so the press itself gives no deflection. The drag 40 to
    // the right is then measured from (300, 300), not from the home position.
    stick->Press({300.0f, 300.0f});
    EXPECT_EQ(stick->Position(), Vector2::Zero());
    stick->Drag({340.0f, 300.0f});
    EXPECT_NEAR(stick->Position().x, 0.5f, 1e-5f);
    stick->Release();
    EXPECT_FLOAT_EQ(stick->standardPos.x, 100.0f) << "home again after the release";
}

TEST_F(StickFixture, RotationStickTurnsItsKnobAlongTheInput) {
    stick->stickType = UIJoystick::StickType::Rotation;
    TouchAt({80.0f, 0.0f});
    // Euler angles are read back in the range from 0 to 360, so a turn of -90 appears as 270.
    EXPECT_NEAR(knob->LocalRotation().EulerAngles().z, 270.0f, 1e-2f) << "atan2(-x, y) of (1, 0) is -90";
    EXPECT_NEAR(knob->Position().x, 100.0f, 1e-3f) << "a rotation stick does not drag its knob";
}

TEST_F(StickFixture, ScriptHoldsADeflectionFromTheNextPollUntilReleased) {
    input->Hold(*stick, {0.29f, 0.0f});
    EXPECT_EQ(stick->Position(), Vector2::Zero()) << "nothing before the next poll";
    engine.RunFrame();
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_NEAR(stick->Position().x, 0.29f, 1e-5f);
    // A second Hold without a Release in between replaces the deflection of a stick that is
    // already pressed.
    input->Hold(*stick, {0.0f, -1.0f});
    engine.RunFrame();
    EXPECT_NEAR(stick->Position().y, -1.0f, 1e-5f);
    input->Release(*stick);
    engine.RunFrame();
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(stick->Position(), Vector2::Zero());
}

// The widget kit's pointer events reach the stick through its touch area (no UI root here, so
// screen pixels are the UI's world points).
TEST_F(StickFixture, WidgetKitPressDragAndReleaseDriveTheStick) {
    // Pointer state is static and not part of the engine, so it is cleared at both ends to keep a
    // touch from leaking between tests.
    platform::UICamera::ResetPointers();
    engine.ActiveScene().CreateObject("UICamera").AddComponent<platform::UICamera>();
    platform::BoxCollider2D& area = stick->GetGameObject().AddComponent<platform::BoxCollider2D>();
    area.size = {400.0f, 400.0f};
    platform::UICamera::PointerDown({140.0f, 50.0f});
    EXPECT_TRUE(stick->IsPressed());
    EXPECT_NEAR(stick->Position().x, 0.5f, 1e-5f);
    // Moved to 80 above the centre and back to x = 100, so the first deflection must vanish while
    // the second reaches full travel.
    platform::UICamera::PointerMove({100.0f, 130.0f});
    EXPECT_NEAR(stick->Position().x, 0.0f, 1e-5f);
    EXPECT_NEAR(stick->Position().y, 1.0f, 1e-5f);
    platform::UICamera::PointerUp({100.0f, 130.0f});
    EXPECT_FALSE(stick->IsPressed());
    EXPECT_EQ(stick->Position(), Vector2::Zero());
    platform::UICamera::ResetPointers();
}

}  // namespace
}  // namespace game
