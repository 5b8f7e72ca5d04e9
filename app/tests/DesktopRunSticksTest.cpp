/*
 * Feeds scripted keys, mouse and pad into an engine and checks what the two on-screen sticks
 * report once DesktopRunSticks has passed the input on. SetUp builds the scene by hand: a camera,
 * the hub and a stick for moving and one for aiming. One test walks a table of steps over a single
 * scene, so devices keep their state from step to step. The other presses a stick directly, to see
 * that input from the devices leaves a stick held by someone else alone.
 */
#include "app/DesktopRunSticks.h"

#include "combat/input/JoystickController.h"
#include "combat/input/UIJoystick.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <functional>

namespace game {
namespace {

using platform::Key;
using platform::Vector2;

// The scene's input hub with its two on-screen sticks, fed from a scripted keyboard, mouse and
// pad through the desktop's sticks. No player: the mouse aims from the screen's centre.
struct DesktopRunSticksTest : ::testing::Test {
    platform::Engine    engine;
    // Borrowed: the input system owns the source and the engine owns that system, so the pointer
    // is good as long as the engine lives. It is taken before the move in SetUp, which leaves the
    // unique_ptr null.
    platform::ScriptedInputSource* devices = nullptr;
    UIJoystick*         moveStick = nullptr;
    UIJoystick*         aimStick = nullptr;

    void SetUp() override {
        // The size fixes the centre at (640, 360), the point the expected aim directions are
        // worked out from.
        platform::Screen::SetSize(1280, 720);
        auto source = std::make_unique<platform::ScriptedInputSource>();
        devices = source.get();
        engine.AddSystem(std::make_unique<platform::InputSystem>(std::move(source)));
        engine.AddSystem(std::make_unique<DesktopRunSticks>());
        platform::Scene& scene = engine.ActiveScene();
        platform::GameObject& cameraObject = scene.CreateObject("Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<platform::Camera>();
        cameraObject.GetTransform().SetPositionAndRotation({0.0f, 14.0f, -8.0f}, platform::Quaternion::Euler(60.0f, 0.0f, 0.0f));
        platform::GameObject& hubObject = scene.CreateObject("JoystickController");
        JoystickController& hub = hubObject.AddComponent<JoystickController>();
        moveStick = &scene.CreateObject("MoveStick", &hubObject.GetTransform()).AddComponent<UIJoystick>();
        aimStick = &scene.CreateObject("AimStick", &hubObject.GetTransform()).AddComponent<UIJoystick>();
        moveStick->GetTransform().SetPosition({100.0f, 100.0f, 0.0f});
        aimStick->GetTransform().SetPosition({900.0f, 100.0f, 0.0f});
        // The hub is given its sticks by hand; being its children does not fill these two fields.
        hub.moveJoystick = moveStick;
        hub.directionJoystick = aimStick;
        // The mouse starts exactly at the centre, so it points in no direction until a step moves
        // it.
        devices->SetMousePosition(Vector2(640.0f, 360.0f));
        engine.RunFrames(2);
    }
};

// One step of the table: what happens to the devices, then where both sticks should stand.
// Whatever a step does not touch stays as the earlier steps left it.
struct FeedStep {
    const char*         why;
    std::function<void(platform::ScriptedInputSource&)> act;
    Vector2             move;                   // the stick's position; none held when zero
    Vector2             aim;
};

TEST_F(DesktopRunSticksTest, KeysMouseAndPadHoldTheStickAsAFingerWould) {
    using Devices = platform::ScriptedInputSource;
    // One over the square root of two: two keys together give a stick of length 1, not (1, 1).
    const float diagonal = 0.70710678f;
    // The order matters. D makes a diagonal because W is still down from the step before, and the
    // mouse button fires to the right because the mouse was already moved to (900, 360), 260
    // pixels right of the centre. Moving it to (640, 100) puts it 260 pixels below, hence (0, -1).
    // A pad tilt of 0.6 comes through as 0.6 without being stretched to 1, while a drift of (0.08,
    // 0.05), about 0.09 long, counts as no press.
    const FeedStep steps[] = {
        {"nothing pressed", [](Devices&) {}, {}, {}},
        {"W moves up", [](Devices& d) { d.PressKey(Key::W); }, {0.0f, 1.0f}, {}},
        {"and D makes it a diagonal", [](Devices& d) { d.PressKey(Key::D); }, {diagonal, diagonal}, {}},
        {"let go", [](Devices& d) { d.ReleaseKey(Key::W); d.ReleaseKey(Key::D); }, {}, {}},
        {"the arrows too", [](Devices& d) { d.PressKey(Key::LeftArrow); }, {-1.0f, 0.0f}, {}},
        {"the mouse aims without firing: the aim stick stays home",
         [](Devices& d) { d.ReleaseKey(Key::LeftArrow); d.SetMousePosition({900.0f, 360.0f}); }, {}, {}},
        {"held, it fires towards the mouse", [](Devices& d) { d.PressMouse(0); }, {}, {1.0f, 0.0f}},
        {"the aim follows the mouse", [](Devices& d) { d.SetMousePosition({640.0f, 100.0f}); }, {}, {0.0f, -1.0f}},
        {"let go, it stops", [](Devices& d) { d.ReleaseMouse(0); }, {}, {}},
        {"the pad's sticks, as tilted",
         [](Devices& d) { d.ConnectGamepad(); d.SetSticks({0.6f, 0.0f}, {0.0f, 1.0f}); }, {0.6f, 0.0f}, {0.0f, 1.0f}},
        {"a drifting stick is no tilt", [](Devices& d) { d.SetSticks({0.08f, 0.05f}, {}); }, {}, {}},
        {"the pad let go", [](Devices& d) { d.SetSticks({}, {}); }, {}, {}},
    };
    for (const FeedStep& step : steps) {
        step.act(*devices);
        engine.RunFrames(2);
        // Being pressed is derived from the expected position, so a step cannot describe a stick
        // held at its centre.
        EXPECT_EQ(moveStick->IsPressed(), step.move != Vector2::Zero()) << step.why;
        EXPECT_NEAR(moveStick->Position().x, step.move.x, 0.02f) << step.why;
        EXPECT_NEAR(moveStick->Position().y, step.move.y, 0.02f) << step.why;
        EXPECT_EQ(aimStick->IsPressed(), step.aim != Vector2::Zero()) << step.why;
        EXPECT_NEAR(aimStick->Position().x, step.aim.x, 0.02f) << step.why;
        EXPECT_NEAR(aimStick->Position().y, step.aim.y, 0.02f) << step.why;
    }
}

TEST_F(DesktopRunSticksTest, AStickTheMouseDragsOnScreenIsLeftToIt) {
    const Vector2 centre(moveStick->standardPos.x, moveStick->standardPos.y);
    // Pressed on the stick itself and not through the devices, so DesktopRunSticks is not the one
    // holding it.
    moveStick->Press(centre);
    // 40 pixels are expected to give 0.5, so the check relies on a full throw of 80 pixels.
    moveStick->Drag(centre + Vector2(40.0f, 0.0f));
    engine.RunFrames(3);
    EXPECT_TRUE(moveStick->IsPressed()) << "idle keys do not let go of someone else's press";
    EXPECT_NEAR(moveStick->Position().x, 0.5f, 0.02f);

    devices->PressKey(Key::S);
    engine.RunFrames(2);
    // Had S taken the stick, x would have dropped to 0 and y gone to -1; x staying at 0.5 shows
    // that the drag still holds.
    EXPECT_NEAR(moveStick->Position().x, 0.5f, 0.02f) << "nor do keys take it over";
    // S is let go before the stick is released and pressed again afterwards, so the last check
    // begins with a fresh key press on a free stick.
    devices->ReleaseKey(Key::S);
    moveStick->Release();
    devices->PressKey(Key::S);
    engine.RunFrames(2);
    EXPECT_NEAR(moveStick->Position().y, -1.0f, 0.02f) << "once it is free the keys have it";
}

}  // namespace
}  // namespace game
