/*
 * Exercises small movement, joystick, damage, scene-change and car components, each built in a
 * bare engine, fed scripted keys, pointer positions or direct calls, and read back after some
 * frames. TestSceneRig holds the engine and the input source that many of the tests share, and
 * JoystickTemp builds a wired stick on top of it. Many tests walk a table of cases, where state
 * left by one row can reach the next unless the loop resets it. Step counts rest on 30 frames per
 * second, so 30 frames make one second. The closing tests load component fields from a JSON
 * template and fire a ray at a physics body.
 */
#include "CharacterTestFixture.h"

#include "combat/CombatComponents.h"
#include "combat/effect/shot.h"
#include "combat/input/UIJoystick.h"
#include "combat/testscene/Basic_Move.h"
#include "combat/testscene/CarController.h"
#include "combat/testscene/CarUserController.h"
#include "combat/testscene/ColliderTest.h"
#include "combat/testscene/DamageOverTime.h"
#include "combat/testscene/Move.h"
#include "combat/testscene/PlayerDead.h"
#include "combat/testscene/UIDragDirection.h"
#include "combat/testscene/UIJoystick_Temp.h"
#include "combat/weapon/BulletController.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Prefab.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace game {
namespace {

using platform::Key;
using platform::Vector2;
using platform::Vector3;

// Only an input system is added here; a test that needs physics has to add it itself.
struct TestSceneRig : ::testing::Test {
    TestSceneRig() {
        auto scripted = std::make_unique<platform::ScriptedInputSource>();
        // The raw pointer is taken before the move hands ownership to the input system, and stays
        // usable as long as the engine keeps that system.
        input = scripted.get();
        engine.AddSystem(std::make_unique<platform::InputSystem>(std::move(scripted)));
    }
    platform::GameObject& Create(const char* name, platform::Transform* parent = nullptr) {
        return engine.ActiveScene().CreateObject(name, parent);
    }

    // Member initialisers run before the constructor body, so the engine is ready when the body
    // adds the input system to it.
    platform::Engine engine{platform::EngineSettings{.frameRate = 30.0f}};
    platform::ScriptedInputSource* input = nullptr;
};

float KnobAngle(const platform::Transform& knob) {
    // Euler angles may come back as 0 to 360; anything above 180 is mapped to its negative twin,
    // so 270 becomes -90 and a right turn can be compared with the table.
    float z = knob.LocalRotation().EulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// ---- UIJoystick_Temp ----

struct JoystickTemp : TestSceneRig {
    JoystickTemp() {
        platform::GameObject& root = Create("Stick");
        // With the stick at (100, 100), a pointer position less 100 on each axis is the offset
        // from its centre, which the expected values below build on.
        root.GetTransform().SetPosition({100.0f, 100.0f, 0.0f});
        knob = &Create("Knob", &root.GetTransform()).GetTransform();
        base = &Create("Base", &root.GetTransform()).GetTransform();
        area = &Create("Area", &root.GetTransform()).AddComponent<platform::Widget>();
        stick = &root.AddComponent<UIJoystick_Temp>();
        // The parts are assigned before the first frame, so the stick has them when it first runs.
        stick->stick = platform::Ref<platform::Transform>(knob);
        stick->background = platform::Ref<platform::Transform>(base);
        stick->touchAreaImage = platform::Ref<platform::Component>(area);
        engine.RunFrame();
    }
    platform::Transform* knob = nullptr;
    platform::Transform* base = nullptr;
    platform::Widget* area = nullptr;
    UIJoystick_Temp* stick = nullptr;
};

// The pointer is read in the stick's rectangle, clamped to the drag radius and published as a
// fraction of it; only the rotating types turn the knob, and Rotation does not move it.
TEST_F(JoystickTemp, PointerGivesClampedPositionKnobAndTurn) {
    using Type = UIJoystick_Temp::StickType;
    struct Case { Type type; Vector2 pointer; Vector2 position; Vector3 knobAt; float angle; };
    // The drag radius is 100: a pointer at x = 150 lies 50 from the centre and gives 0.5, while x
    // = 400 lies 300 away and is cut to 1. Angles count anticlockwise from up, so left is 90 and
    // right is -90.
    const Case cases[] = {
        {Type::Drag, {150.0f, 100.0f}, {0.5f, 0.0f}, {50.0f, 0.0f, 0.0f}, 0.0f},
        {Type::Drag, {400.0f, 100.0f}, {1.0f, 0.0f}, {100.0f, 0.0f, 0.0f}, 0.0f},      // clamped
        {Type::Rotation, {50.0f, 100.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f, 0.0f}, 90.0f},   // turns, stays
        {Type::DragAndRotation, {150.0f, 100.0f}, {0.5f, 0.0f}, {50.0f, 0.0f, 0.0f}, -90.0f},
        {Type::DragAndRotation, {100.0f, 300.0f}, {0.0f, 1.0f}, {0.0f, 100.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        stick->stickType = c.type;
        // Pressing on the exact centre gives no offset of its own, so the values checked come from
        // the drag.
        stick->PointerDown({100.0f, 100.0f});
        stick->Drag(c.pointer);
        // Gives the row's index for failure messages; it works because the loop variable is a
        // reference into the array, not a copy.
        const int line = static_cast<int>(&c - cases);
        EXPECT_NEAR(stick->Position().x, c.position.x, 1e-4f) << line;
        EXPECT_NEAR(stick->Position().y, c.position.y, 1e-4f) << line;
        EXPECT_NEAR((knob->LocalPosition() - c.knobAt).Magnitude(), 0.0f, 1e-3f) << line;
        EXPECT_NEAR(KnobAngle(*knob), c.angle, 0.01f) << line;
        stick->PointerUp();
        EXPECT_EQ(stick->Position(), Vector2::Zero()) << line;
        EXPECT_NEAR(knob->LocalPosition().Magnitude(), 0.0f, 1e-4f) << "the knob goes home; " << line;
        stick->SetControlType(UIJoystick_Temp::ControlType::Fixing);  // un-rotates for the next case
    }
}

// In Area mode a press moves the centre and the base ring to the touch point; release brings
// both home. The touch area's image is shown in Area mode only.
TEST_F(JoystickTemp, AreaModeCentresOnThePress) {
    EXPECT_FALSE(area->Enabled());
    stick->SetControlType(UIJoystick_Temp::ControlType::Area);
    EXPECT_TRUE(area->Enabled());
    stick->PointerDown({130.0f, 120.0f});
    EXPECT_EQ(stick->Position(), Vector2::Zero());
    // The press at (130, 120) is (30, 20) from the stick's own position, and the ring moves by
    // just that much.
    EXPECT_NEAR((base->LocalPosition() - Vector3{30.0f, 20.0f, 0.0f}).Magnitude(), 0.0f, 1e-3f);
    stick->Drag({180.0f, 120.0f});
    EXPECT_NEAR(stick->Position().x, 0.5f, 1e-4f);
    // The position is measured from the press, 50 / 100 = 0.5, but the knob's place is still
    // measured from the stick: 30 + 50 = 80 across and 20 up.
    EXPECT_NEAR((knob->LocalPosition() - Vector3{80.0f, 20.0f, 0.0f}).Magnitude(), 0.0f, 1e-3f);
    stick->PointerUp();
    EXPECT_NEAR(base->LocalPosition().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(knob->LocalPosition().Magnitude(), 0.0f, 1e-4f);
    stick->SetControlType(UIJoystick_Temp::ControlType::Fixing);
    EXPECT_FALSE(area->Enabled());
}

// Writing Position moves the knob only; changing the control type re-centres and un-rotates it.
TEST_F(JoystickTemp, WrittenPositionAndControlTypeChange) {
    stick->SetPosition({0.0f, -0.5f});
    // Half the radius downwards: -0.5 x 100 = -50.
    EXPECT_NEAR((knob->LocalPosition() - Vector3{0.0f, -50.0f, 0.0f}).Magnitude(), 0.0f, 1e-3f);
    EXPECT_NEAR(base->LocalPosition().Magnitude(), 0.0f, 1e-4f);
    stick->stickType = UIJoystick_Temp::StickType::DragAndRotation;
    // A press away from the centre already turns the knob, without any drag.
    stick->PointerDown({150.0f, 100.0f});
    // Without a turn to undo, the angle check at the end would pass for no reason.
    ASSERT_NE(KnobAngle(*knob), 0.0f);
    stick->SetControlType(UIJoystick_Temp::ControlType::Area);
    EXPECT_EQ(stick->Position(), Vector2::Zero());
    EXPECT_NEAR(knob->LocalPosition().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(KnobAngle(*knob), 0.0f, 0.01f);
}

// ---- UIDragDirection ----

TEST(UIDragDirectionTest, OnlyMostlyVerticalStepsPastTheThresholdCount) {
    // An empty optional means that the handler must not be called at all; otherwise it holds the
    // unit direction expected, whatever the length of the step.
    struct Case { Vector2 delta; std::optional<Vector2> heard; };
    // A step counts when its vertical part is above 10 and its sideways part is small enough: 3
    // passes and 3.5 does not.
    const Case cases[] = {
        {{0.0f, 11.0f}, Vector2{0.0f, 1.0f}},
        {{3.0f, -11.0f}, Vector2{0.0f, -1.0f}},   // sideways 3 is still vertical
        {{-3.5f, 30.0f}, std::nullopt},           // too far sideways
        {{0.0f, 10.0f}, std::nullopt},            // must exceed 10
        {{0.0f, -10.0f}, std::nullopt},
    };
    platform::Engine engine;
    UIDragDirection& swipe = engine.ActiveScene().CreateObject("Swipe").AddComponent<UIDragDirection>();
    swipe.OnDrag({0.0f, 50.0f});  // no handler assigned: nothing happens
    for (const Case& c : cases) {
        std::optional<Vector2> heard;
        // Set anew in each pass before the drag, because it writes to a variable that lives only
        // for that pass.
        swipe.onDragDirection = [&heard](const Vector2& direction) { heard = direction; };
        swipe.OnDrag(c.delta);
        EXPECT_EQ(heard, c.heard) << "delta " << c.delta.x << ", " << c.delta.y;
    }
}

// ---- DamageOverTime ----

struct DamageOverTimeTest : ::testing::Test, CharacterRig {
    DamageOverTimeTest() : CharacterRig(30.0f) {
        platform::GameObject& bullet = engine.ActiveScene().CreateObject("Bullet");
        mover = &bullet.AddComponent<BulletController>();
        // Far longer than the few seconds these tests run, so the bullet does not expire in the
        // middle of one.
        mover->lifeTime = 100.0f;
        dot = &bullet.AddComponent<DamageOverTime>();
    }
    BulletController* mover = nullptr;
    DamageOverTime* dot = nullptr;
};

// The timer runs only with a target, wraps at the interval and never hurts the target.
TEST_F(DamageOverTimeTest, TimerWrapsButDealsNoDamage) {
    engine.RunFor(0.5);
    EXPECT_EQ(dot->Elapsed(), 0.0f) << "no target, no timer";
    dot->Setting(character, 30);
    EXPECT_EQ(dot->BetweenTime(), 1.0f);
    EXPECT_EQ(dot->Damage(), 30);
    EXPECT_EQ(dot->Target(), character);
    const int health = character->Health;
    float previous = 0.0f;
    bool wrapped = false;
    // 60 frames at 30 per second are 2 s, twice the interval of 1 s, so at least one wrap must
    // fall inside.
    for (int frame = 0; frame < 60; ++frame) {
        engine.RunFrame();
        EXPECT_LT(dot->Elapsed(), 1.0f);
        // The timer otherwise only grows, so a value below the last frame's shows a wrap.
        wrapped = wrapped || dot->Elapsed() < previous;
        previous = dot->Elapsed();
    }
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(character->Health, health);
    // Unchanged health could also mean that a hit was absorbed; an empty record shows that none
    // arrived.
    EXPECT_TRUE(character->received.empty());
}

TEST_F(DamageOverTimeTest, ResetRestartsTheBulletLifetime) {
    engine.RunFor(2.0);
    // Makes sure the spawn time is well in the past, so that the equality below can only come from
    // the reset.
    ASSERT_LT(mover->spawnTime, platform::Time::GameTime() - 1.0f);
    dot->Reset();
    EXPECT_EQ(mover->spawnTime, platform::Time::GameTime());
}

// ---- PlayerDead ----

// Without a fade overlay the lobby message goes straight to the object; the lobby is build 0.
TEST_F(TestSceneRig, PlayerDeadLoadsTheLobbyAfterTheResetTime) {
    engine.Scenes().Add(0, "Lobby", [](platform::Scene& scene) { scene.CreateObject("LobbyRoot"); });
    PlayerDead& dead = Create("Player").AddComponent<PlayerDead>();
    engine.RunFrame();
    dead.Player_Dead();
    // With the next wait of at most 1 s, this places the scene change between 4.8 and 5.8 s after
    // the death.
    engine.RunFor(4.8);
    EXPECT_EQ(engine.ActiveScene().Find("LobbyRoot"), nullptr) << "still waiting";
    // The active scene is asked for again on every check, since loading the lobby replaces it.
    EXPECT_TRUE(engine.RunUntil([this] { return engine.ActiveScene().Find("LobbyRoot") != nullptr; }, 1.0));
}

// ---- Basic_Move and Move ----

// Each held arrow key slides the object in its own space, Speed units per second.
TEST_F(TestSceneRig, BasicMoveSlidesInOwnSpace) {
    struct Case { std::vector<Key> keys; Vector3 worldMove; };
    // The object faces +x, so its own forward is world +x and its own right is world -z.
    const Case cases[] = {
        {{Key::UpArrow}, {2.0f, 0.0f, 0.0f}},
        {{Key::DownArrow}, {-2.0f, 0.0f, 0.0f}},
        {{Key::RightArrow}, {0.0f, 0.0f, -2.0f}},
        {{Key::LeftArrow, Key::UpArrow}, {2.0f, 0.0f, 2.0f}},
        {{Key::LeftArrow, Key::RightArrow}, {0.0f, 0.0f, 0.0f}},
    };
    platform::GameObject& box = Create("Box");
    // A quarter turn about the vertical axis makes own space differ from world space, so a slide
    // along world axes would fail the table.
    box.GetTransform().SetRotation(platform::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    box.AddComponent<Basic_Move>().Speed = 2;
    for (const Case& c : cases) {
        for (const Key key : c.keys) input->PressKey(key);
        // The press is taken in before the start is noted, so the measured stretch begins with the
        // key already held.
        engine.RunFrame();
        const Vector3 start = box.GetTransform().Position();
        // One second at 2 units per second gives the 2 units in the table. The step of the release
        // frame, up to 2 / 30 = 0.067, fits in the 0.1 tolerance.
        engine.RunFrames(30);
        // Keys stay held until released, so leaving one down would add its slide to the next row.
        for (const Key key : c.keys) input->ReleaseKey(key);
        engine.RunFrame();
        const Vector3 moved = box.GetTransform().Position() - start;
        EXPECT_NEAR((moved - c.worldMove).Magnitude(), 0.0f, 0.1f) << "case " << (&c - cases);
    }
}

// Held keys turn the object to the keys' direction and walk it forward; no key, no movement.
TEST_F(TestSceneRig, MoveFacesTheKeysAndWalks) {
    // The expected direction has length 1, so a diagonal walk also covers 3 units in all, about
    // 2.12 on each axis, and not 3 on each.
    struct Case { std::vector<Key> keys; Vector3 facing; };
    const Case cases[] = {
        {{Key::RightArrow}, {1.0f, 0.0f, 0.0f}},
        {{Key::DownArrow}, {0.0f, 0.0f, -1.0f}},
        {{Key::UpArrow, Key::LeftArrow}, Vector3{-1.0f, 0.0f, 1.0f}.Normalized()},
    };
    platform::GameObject& walker = Create("Walker");
    walker.AddComponent<Move>().MoveSpeed = 3.0f;
    for (const Case& c : cases) {
        // Only the position is reset; the heading carries over, so each row after the first has to
        // turn away from the one before.
        walker.GetTransform().SetPosition(Vector3::Zero());
        for (const Key key : c.keys) input->PressKey(key);
        engine.RunFrames(30);
        for (const Key key : c.keys) input->ReleaseKey(key);
        engine.RunFrame();
        const int line = static_cast<int>(&c - cases);
        EXPECT_NEAR((walker.GetTransform().Forward() - c.facing).Magnitude(), 0.0f, 1e-3f) << line;
        // One second at 3 units per second; the tolerance of 0.15 is one and a half frame steps of
        // 0.1.
        EXPECT_NEAR((walker.GetTransform().Position() - c.facing * 3.0f).Magnitude(), 0.0f, 0.15f) << line;
    }
    // All keys are up by now, so the position must stay exactly the same, with no drift or
    // coasting.
    const Vector3 rest = walker.GetTransform().Position();
    engine.RunFrames(10);
    EXPECT_EQ(walker.GetTransform().Position(), rest);
}

// ---- ColliderTest ----

// It sweeps between -length and +length and complains on every frame nothing is inside.
TEST_F(TestSceneRig, ColliderTestSweepsAndComplainsWhileEmpty) {
    platform::LogCapture log;
    platform::GameObject& probe = Create("Probe");
    ColliderTest& test = probe.AddComponent<ColliderTest>();
    float lowest = 0.0f;
    float highest = 0.0f;
    // Ten frames are enough to reach both ends of the sweep, and the exact comparisons below mean
    // that it stops on the ends without overshooting.
    for (int frame = 0; frame < 10; ++frame) {
        engine.RunFrame();
        lowest = std::min(lowest, probe.GetTransform().Position().x);
        highest = std::max(highest, probe.GetTransform().Position().x);
    }
    EXPECT_FLOAT_EQ(lowest, -test.length);
    EXPECT_FLOAT_EQ(highest, test.length);
    // Exactly one complaint per frame: a second one in a frame would fail as surely as a missing
    // one.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), ColliderTest::kNoCollisionText), 10);

    platform::GameObject& other = Create("Other");
    platform::Collider& body = other.AddComponent<platform::SphereCollider>();
    // The trigger callbacks are called by hand, since this rig has no physics world to deliver
    // them.
    test.OnTriggerEnter(body);
    // Drops the ten earlier complaints, which the search below would otherwise find.
    log.Clear();
    engine.RunFrames(5);
    EXPECT_TRUE(test.IsColliding());
    EXPECT_FALSE(log.Contains(ColliderTest::kNoCollisionText));
    test.OnTriggerExit(body);
    engine.RunFrame();
    EXPECT_TRUE(log.Contains(ColliderTest::kNoCollisionText));
}

// ---- CarController and CarUserController ----

// The throttle eases at 0.1 per second and is logged on every request; the wheels turn toward
// steering x 45 degrees at most 100 degrees per second and their torque follows the throttle.
TEST_F(TestSceneRig, CarEasesThrottleAndSteering) {
    struct Case { float steering; float throttle; double seconds; float expectThrottle; float expectAngle; };
    // In 0.2 s the throttle gains 0.1 x 0.2 = 0.02 and the wheels turn 100 x 0.2 = 20 degrees. In
    // 1 s they could turn 100 but stop at the target, 45 for full steering and -22.5 for minus
    // half.
    const Case cases[] = {
        {1.0f, 1.0f, 0.2, 0.02f, 20.0f},
        {1.0f, 1.0f, 1.0, 0.1f, 45.0f},     // the angle stops at 45
        {-0.5f, -1.0f, 1.0, -0.1f, -22.5f},
        {0.0f, 0.05f, 1.0, 0.05f, 0.0f},    // reaches a near request and stays
    };
    engine.RunFrame();  // from here DeltaTime is the frame step
    for (const Case& c : cases) {
        CarController& car = Create("Car").AddComponent<CarController>();  // from rest
        platform::LogCapture log;
        // Adding a half makes the cast round to the nearest count, so a product just under 6 still
        // gives 6 frames, not 5.
        const int frames = static_cast<int>(c.seconds * 30.0 + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            // No frame is run between the calls: each one advances by the engine's current
            // DeltaTime, so this many calls stand for that much time.
            car.Move(c.steering, c.throttle);
        }
        const int line = static_cast<int>(&c - cases);
        EXPECT_NEAR(car.Throttle(), c.expectThrottle, 1e-3f) << line;
        for (const CarController::Wheel& wheel : car.wheels) {
            EXPECT_NEAR(wheel.steerAngle, c.expectAngle, 0.5f) << line;
            EXPECT_NEAR(wheel.motorTorque, c.expectThrottle * car.maxMotorTorque, 1e-3f) << line;
        }
        // Counts every captured line, so an extra message of any kind from the car would fail here
        // too.
        EXPECT_EQ(static_cast<int>(log.Lines().size()), frames) << "one log line per request; " << line;
    }
}

// The move stick's vertical axis is the throttle, the aim stick's horizontal axis the steering;
// the main camera keeps its starting offset from the car.
TEST_F(TestSceneRig, CarUserControllerFeedsSticksAndFollows) {
    platform::GameObject& cameraObject = Create("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<platform::Camera>();
    cameraObject.GetTransform().SetPosition({0.0f, 10.0f, -5.0f});
    UIJoystick& moveStick = Create("MoveStick").AddComponent<UIJoystick>();
    UIJoystick& aimStick = Create("AimStick").AddComponent<UIJoystick>();
    platform::GameObject& carObject = Create("Car");
    CarController& car = carObject.AddComponent<CarController>();
    CarUserController& driver = carObject.AddComponent<CarUserController>();
    driver.moveJoystick = platform::Ref<UIJoystick>(&moveStick);
    driver.directionJoystick = platform::Ref<UIJoystick>(&aimStick);
    // The first frame runs while the car is still at the origin, so the offset to keep is the
    // camera's own position, (0, 10, -5).
    engine.RunFrame();
    // Far beyond any stick's reach, so the axis is at its full value.
    moveStick.Press({0.0f, 1000.0f});   // full up
    aimStick.Press({-1000.0f, 0.0f});   // full left
    engine.RunFor(1.0);
    // One second of easing at 0.1 per second, although the stick asks for 1.
    EXPECT_NEAR(car.Throttle(), 0.1f, 0.01f);
    EXPECT_NEAR(car.wheels[0].steerAngle, -45.0f, 0.5f);

    carObject.GetTransform().SetPosition({4.0f, 0.0f, 7.0f});
    engine.RunFor(0.5);
    // The car's new place plus the starting offset: (4, 0, 7) + (0, 10, -5) = (4, 10, 2).
    EXPECT_NEAR((cameraObject.GetTransform().Position() - Vector3{4.0f, 10.0f, 2.0f}).Magnitude(), 0.0f, 0.01f);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A test scene's template sets the components' tuning by name.
TEST(TestSceneTemplateTest, FieldsComeFromTheTemplate) {
    platform::Engine engine;
    // The type names must be registered before the template is instantiated, as the JSON refers to
    // components by name only.
    RegisterCombatComponents();
    const platform::Prefab prefab("Rig", "Test/Rig", platform::Json::parse(R"({
        "name": "Rig",
        "components": [
            {"type": "Basic_Move", "Speed": 4},
            {"type": "Move", "MoveSpeed": 2.5},
            {"type": "ColliderTest", "length": 5, "speed": 7},
            {"type": "PlayerDead", "resetTime": 2},
            {"type": "UIDragDirection", "dragX": 1, "dragY": 2},
            {"type": "UIJoystick_Temp", "dragRadius": 60, "stickType": 2},
            {"type": "CarController", "maxMotorTorque": 300}
        ]})"));
    platform::GameObject* rig = platform::Instantiate(prefab);
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetComponent<Basic_Move>()->Speed, 4);
    EXPECT_EQ(rig->GetComponent<Move>()->MoveSpeed, 2.5f);
    EXPECT_EQ(rig->GetComponent<ColliderTest>()->length, 5.0f);
    EXPECT_EQ(rig->GetComponent<ColliderTest>()->speed, 7.0f);
    EXPECT_EQ(rig->GetComponent<PlayerDead>()->resetTime, 2.0f);
    EXPECT_EQ(rig->GetComponent<UIDragDirection>()->dragY, 2.0f);
    EXPECT_EQ(rig->GetComponent<UIJoystick_Temp>()->dragRadius, 60.0f);
    // The template stores the enum as a plain number, so 2 has to go on meaning this type:
    // reordering the enum would change existing templates.
    EXPECT_EQ(rig->GetComponent<UIJoystick_Temp>()->stickType, UIJoystick_Temp::StickType::DragAndRotation);
    EXPECT_EQ(rig->GetComponent<CarController>()->maxMotorTorque, 300.0f);
}

// The effect templates' demo: a red ray Range ahead every frame; space pushes a "Box" it strikes.
TEST_F(TestSceneRig, ShotDrawsItsRayEveryFrameAndSpacePushesTheBoxItStrikes) {
    // The ray needs a physics world to strike anything, so it is added before the box and its
    // collider are made.
    engine.AddSystem(std::make_unique<platform::PhysicsWorld>());
    platform::GameObject& gun = Create("Gun");
    shot& demo = gun.AddComponent<shot>();
    platform::GameObject& box = Create("Box");
    box.SetTag("Box");
    // Straight ahead of the gun, which stands at the origin and faces along +z.
    box.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
    box.AddComponent<platform::BoxCollider>();
    platform::Rigidbody& body = box.AddComponent<platform::Rigidbody>();
    // Without this the box would fall out of the ray's line while the first frames run.
    body.SetUseGravity(false);
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame();
        const std::vector<platform::DebugDraw::Line>& lines = platform::DebugDraw::CurrentLines();
        // Must be exactly one, and an assertion, because the lines after it read the first
        // element.
        ASSERT_EQ(lines.size(), 1u) << "one ray this frame, none left from the last";
        EXPECT_EQ(lines[0].start, Vector3::Zero());
        EXPECT_TRUE(Vector3::Approximately(lines[0].end, {0.0f, 0.0f, demo.Range}, 1e-4f));
        EXPECT_EQ(lines[0].color, platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    // Capturing starts just before the key tap, so the name found below was logged by the shot and
    // not earlier.
    platform::LogCapture log;
    input->TapKey(Key::Space);
    // Leaves the push several frames to show as movement along z.
    engine.RunFrames(10);
    EXPECT_TRUE(log.Contains("Box")) << "the struck collider's name";
    EXPECT_GT(box.GetTransform().Position().z, 6.0f) << "pushed forward";
}

}  // namespace
}  // namespace game
