/*
 * Checks input from the device side to what game code reads through Input. Most tests share a
 * fixture whose engine polls a scripted source: they give commands, run a frame, and then look at
 * that frame's state, so the order of commands and RunFrame calls is part of each test. The others
 * cover key names and trigger scaling without an engine, a source that reports only levels, and an
 * engine without an input system.
 */
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/TriggerRange.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

struct InputTest : ::testing::Test {
    Engine engine;
    // Not owned: the engine's input system holds the source, so this is good only while that
    // system lives.
    ScriptedInputSource* script = nullptr;
    void SetUp() override {
        // Puts the screen centre at (640, 360), which the aim tests without a player count on.
        Screen::SetSize(1280, 720);
        auto source = std::make_unique<ScriptedInputSource>();
        // Taken before the move below, which leaves `source` null.
        script = source.get();
        engine.AddSystem(std::make_unique<InputSystem>(std::move(source)));
    }
};

TEST(KeyNames, NamesMapToKeysIgnoringCase) {
    struct Case {
        const char*     name;
        std::optional<Key> key;
    };
    // "Enter" is not in the name table and resolves through the extra name for Return.
    const Case cases[] = {
        {"w", Key::W}, {"W", Key::W}, {"up", Key::UpArrow}, {"space", Key::Space},
        {"escape", Key::Escape}, {"left shift", Key::LeftShift}, {"Enter", Key::Return},
        {"0", Key::Alpha0}, {"f12", Key::F12}, {"", std::nullopt}, {"jump", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
    }
    // The round trip finds a name used twice, since lookup returns the first match. Two swapped
    // names would still pass it; only the cases above can show that.
    for (int index = 0; index < kKeyCount; ++index) {
        const Key key = static_cast<Key>(index);
        EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
    }
}

TEST_F(InputTest, KeyDownAndUpLastOneFrameWhileGetKeyFollowsTheHold) {
    script->PressKey(Key::W);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown("w"));
    EXPECT_TRUE(Input::GetKey("w"));
    // No command is given for this frame: the hold carries over and the press mark does not.
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown("w"));
    EXPECT_TRUE(Input::GetKey(Key::W));
    script->ReleaseKey(Key::W);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyUp("w"));
    EXPECT_FALSE(Input::GetKey("w"));
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKeyUp("w"));
}

// The key is up before and after the poll, so both marks come from the source's own sets and not
// from comparing levels.
TEST_F(InputTest, TapWithinOneFrameIsBothDownAndUp) {
    script->TapKey(Key::Space);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyUp("space"));
    EXPECT_FALSE(Input::GetKey("space"));
}

TEST_F(InputTest, UnknownNamesAreLoggedAndReadAsNotPressed) {
    LogCapture log;
    EXPECT_FALSE(Input::GetKey("jump"));
    EXPECT_FALSE(Input::GetGamepadButton("turbo"));
    // The buttons are 0 to 2, so 7 is out of range.
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_TRUE(log.Contains("no key named 'jump'"));
    EXPECT_TRUE(log.Contains("no gamepad button named 'turbo'"));
    EXPECT_TRUE(log.Contains("button 7"));
}

TEST_F(InputTest, HeldMouseIsTouchZeroThroughItsPhases) {
    struct Step {
        const char*     action;
        Vector2         position;
        int             touches;
        TouchPhase      phase;
    };
    // The rows run in order on one engine, each going on from the state the last one left. The
    // phase in the "idle" row is a filler, as phases are checked only when a touch is expected.
    const Step steps[] = {
        {"press", {100, 200}, 1, TouchPhase::Began},
        {"move", {110, 205}, 1, TouchPhase::Moved},
        {"hold", {110, 205}, 1, TouchPhase::Stationary},
        {"release", {110, 205}, 1, TouchPhase::Ended},
        {"idle", {300, 300}, 0, TouchPhase::Began},
    };
    for (const Step& step : steps) {
        // Position and button change before the same poll, so the touch begins at the new place.
        script->SetMousePosition(step.position);
        if (std::string_view(step.action) == "press") {
            script->PressMouse(0);
        } else if (std::string_view(step.action) == "release") {
            script->ReleaseMouse(0);
        }
        engine.RunFrame();
        ASSERT_EQ(Input::TouchCount(), step.touches) << step.action;
        if (step.touches > 0) {
            const Touch touch = Input::GetTouch(0);
            EXPECT_EQ(touch.phase, step.phase) << step.action;
            EXPECT_EQ(touch.fingerId, 0);
            EXPECT_EQ(touch.position, step.position) << step.action;
        }
    }
    // The mouse position follows the pointer even with no button held and no touch.
    EXPECT_EQ(Input::MousePosition(), Vector3(300, 300, 0));
}

// In the first frame the button is already up, and the press mark alone begins the touch. The
// second frame finds it active with nothing held and ends it, and the third has none.
TEST_F(InputTest, ClickShorterThanAFrameBeginsThenEnds) {
    script->SetMousePosition({50, 60});
    script->ClickMouse(0);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    engine.RunFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    engine.RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, ScrollCountsForOneFrame) {
    // Both calls fall before one poll, so their steps add up: 1 + 2 = 3.
    script->Scroll({0, 1});
    script->Scroll({0, 2});
    engine.RunFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 3));
    engine.RunFrame();
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2::Zero());
}

TEST_F(InputTest, BackKeyIsEscapeOrThePadsBackButton) {
    script->TapKey(Key::Escape);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetBackKeyUp());
    // The tap left Escape up, so from here on the pad alone is behind the back key.
    script->PressGamepadButton(GamepadButton::Back);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetBackKeyDown());
    EXPECT_TRUE(Input::GetBackKey());
    EXPECT_TRUE(Input::GetGamepadButton("back"));
    script->ReleaseGamepadButton(GamepadButton::Back);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetBackKeyUp());
    EXPECT_FALSE(Input::GetBackKey());
    // East counts as back too, and is pressed only after Back has been released, so its press
    // stands alone.
    script->PressGamepadButton(GamepadButton::East);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetBackKeyDown()) << "B backs out, as on a console";
    script->ReleaseGamepadButton(GamepadButton::East);
    engine.RunFrame();
    EXPECT_TRUE(Input::GetBackKeyUp());
}

TEST(TriggerRangeTest, ATriggerReadsZeroAtItsRestWhereverThatIs) {
    struct Case {
        const char*     why;
        std::vector<float> raw;
        float           reads;
    };
    // Only the last reading of each row is checked. In {0, 0.6, 0, 0.5} the first 0 is the guess,
    // 0.6 becomes the rest and reads 0, the next 0 lowers the rest to 0, and 0.5 then reads 0.5.
    // In {0, 0.4, 1} the rest is 0.4, and the top reads 0.6 / 0.6 = 1.
    const Case cases[] = {
        {"plugged in and never touched", {0.0f, 0.0f, 0.0f}, 0.0f},
        {"a real pad, pulled", {0.0f, 0.6f, 0.0f, 0.5f}, 0.5f},
        {"and let go", {0.0f, 0.6f, 0.0f}, 0.0f},
        {"a virtual pad rests half way up: not half pulled", {0.0f, 0.5f}, 0.0f},
        {"its pull reads from there", {0.0f, 0.5f, 0.75f}, 0.5f},
        {"fully pulled is 1 either way", {0.0f, 0.5f, 1.0f}, 1.0f},
        {"a first pull after plug-in still reaches full", {0.0f, 0.4f, 1.0f}, 1.0f},
        {"a rest seen lower later is the rest", {0.0f, 0.5f, 0.0f, 0.5f}, 0.5f},
        {"out of range is clamped", {0.0f, 0.2f, 0.0f, 7.0f}, 1.0f},
    };
    for (const Case& c : cases) {
        // A new one for each row, since it remembers its guess and rest.
        TriggerRange trigger;
        // Read never returns a negative value, so a row without readings would fail.
        float value = -1.0f;
        for (const float raw : c.raw) {
            value = trigger.Read(raw);
        }
        EXPECT_NEAR(value, c.reads, 1e-5f) << c.why;
    }
}

TEST_F(InputTest, TimedStepsRunAtTheirRealTime) {
    // Added later step first, to show that time and not the order of the calls decides. After 0.25
    // seconds only the step at 0.2 is due; the second run brings the total to 0.55 and passes 0.5.
    script->At(0.5, [](ScriptedInputSource& source) { source.PressKey(Key::D); });
    script->At(0.2, [](ScriptedInputSource& source) { source.PressKey(Key::A); });
    engine.RunFor(0.25);
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_FALSE(Input::GetKey("d"));
    engine.RunFor(0.3);
    EXPECT_TRUE(Input::GetKey("d"));
}

// Reports only levels, as a simple device would.
class LevelSource final : public InputSource {
public:
    bool                down = false;
    // Leaves the pressed and released sets alone, so the edges seen in the test below can come
    // only from InputSystem's comparison.
    void                Poll(InputState& state) override { state.keys.set(static_cast<std::size_t>(Key::Q), down); }
};

TEST(InputEdges, LevelOnlySourceStillGetsPressesAndReleases) {
    Engine engine;
    auto source = std::make_unique<LevelSource>();
    // The object stays where it is when the pointer moves into the system, so this reference can
    // still change the level between frames.
    LevelSource& level = *source;
    engine.AddSystem(std::make_unique<InputSystem>(std::move(source)));
    level.down = true;
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyDown("q"));
    // The level is the same in both frames, so no new press appears.
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKeyDown("q"));
    level.down = false;
    engine.RunFrame();
    EXPECT_TRUE(Input::GetKeyUp("q"));
}

// No InputSystem is added, yet Input has to answer each question, with sticks at rest.
TEST(InputWithoutSystem, NothingIsPressed) {
    Engine engine;
    engine.RunFrame();
    EXPECT_FALSE(Input::GetKey("w"));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::Sticks().Move(), Vector2::Zero());
}

TEST_F(InputTest, KeysGiveAUnitMoveVector) {
    struct Case {
        std::vector<Key> keys;
        Vector2         move;
    };
    // Two components of about 0.7071 give length 1, since 0.5 + 0.5 = 1; a diagonal is no faster
    // than a straight move.
    const float diagonal = std::sqrt(0.5f);
    const std::vector<Case> cases = {
        {{}, {0, 0}},
        {{Key::W}, {0, 1}},
        {{Key::DownArrow}, {0, -1}},
        {{Key::A}, {-1, 0}},
        {{Key::D, Key::W}, {diagonal, diagonal}},
        {{Key::A, Key::D}, {0, 0}},
        {{Key::LeftArrow, Key::S}, {-diagonal, -diagonal}},
    };
    for (const Case& c : cases) {
        // Held keys outlive a row, so all are let go first; for keys that are not held this does
        // nothing.
        for (int index = 0; index < kKeyCount; ++index) {
            script->ReleaseKey(static_cast<Key>(index));
        }
        for (const Key key : c.keys) {
            script->PressKey(key);
        }
        engine.RunFrame();
        EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Move(), c.move, 1e-5f))
            << Input::Sticks().Move().x << "," << Input::Sticks().Move().y;
    }
}

TEST_F(InputTest, PadLeftStickOverridesKeysOutsideTheDeadZone) {
    // W stays held to the end, so the later checks show the stick winning over a pressed key.
    script->PressKey(Key::W);
    script->SetSticks({0.1f, 0.0f}, {});
    engine.RunFrame();
    EXPECT_EQ(Input::Sticks().Move(), Vector2(0, 1)) << "inside the dead zone the keys drive";
    script->SetSticks({1.0f, 0.0f}, {});
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Move(), {1, 0}));
    // A tilt of 0.3 must come through as 0.3, not rescaled from the edge of the dead zone.
    script->SetSticks({0.3f, 0.0f}, {});
    engine.RunFrame();
    EXPECT_NEAR(Input::Sticks().Move().x, 0.3f, 1e-5f) << "past the worn-stick dead zone the tilt is as it is";
}

TEST_F(InputTest, MouseAimsFromThePlayerOnScreenAndTheButtonFires) {
    GameObject& cameraObject = engine.ActiveScene().CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>();
    // The camera looks straight down from 20 above, so the ground fills the screen. The player
    // stands off its centre, so an aim measured from the screen centre would give other results.
    cameraObject.GetTransform().SetPosition(Vector3(0, 20, 0));
    cameraObject.GetTransform().SetEulerAngles(Vector3(90, 0, 0));
    GameObject& player = engine.ActiveScene().CreateObject("Player");
    player.GetTransform().SetPosition(Vector3(5, 0, 0));
    engine.RunFrame();
    InputSystem::Current()->Sticks().SetPlayer(player.GetTransform());

    // The pixel is worked out by the camera, so the offsets below are exact: 100 up aims (0, 1)
    // and 50 left aims (-1, 0).
    const Vector3 playerOnScreen = Camera::Main()->WorldToScreenPoint(Vector3(5, 0, 0));
    script->SetMousePosition(Vector2(playerOnScreen.x, playerOnScreen.y + 100));
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {0, 1}, 1e-4f));
    EXPECT_FALSE(Input::Sticks().FireHeld());

    script->SetMousePosition(Vector2(playerOnScreen.x - 50, playerOnScreen.y));
    script->PressMouse(0);
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {-1, 0}, 1e-4f));
    EXPECT_TRUE(Input::Sticks().FireHeld());

    // One pixel to the right would aim (1, 0) if it counted; so close to the player, the last aim
    // (-1, 0) has to stay.
    script->SetMousePosition(Vector2(playerOnScreen.x + 1, playerOnScreen.y));
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {-1, 0}, 1e-4f)) << "on the player the aim holds";
}

TEST_F(InputTest, APressTheUiTookDoesNotFireUntilTheButtonIsLetGo) {
    script->SetMousePosition({100, 100});
    script->PressMouse(0);
    engine.RunFrame();
    ASSERT_TRUE(Input::Sticks().FireHeld());
    // Called after the frame that saw the press, and expected to work without another poll.
    InputSystem::Current()->Sticks().CapturePointer();
    EXPECT_FALSE(Input::Sticks().FireHeld()) << "at once, in the frame of the press";
    engine.RunFrame();
    EXPECT_FALSE(Input::Sticks().FireHeld()) << "while held";
    // Has to come before SetTriggers, because connecting resets the pad. The mouse button is still
    // held and captured, so only the trigger can fire here.
    script->ConnectGamepad();
    script->SetTriggers(0.0f, 1.0f);
    engine.RunFrame();
    EXPECT_TRUE(Input::Sticks().FireHeld()) << "the pad's trigger is not the mouse";
    script->SetTriggers(0.0f, 0.0f);
    // The release gets a frame of its own, so the button is seen up and the capture ends before
    // the next press.
    script->ReleaseMouse(0);
    engine.RunFrame();
    EXPECT_FALSE(Input::Sticks().PointerCaptured());
    script->PressMouse(0);
    engine.RunFrame();
    EXPECT_TRUE(Input::Sticks().FireHeld()) << "the next press fires again";
}

TEST_F(InputTest, RightStickTakesTheAimAndFiresUntilTheMouseMoves) {
    // 360 pixels right of the centre and level with it, so the aim is (1, 0); no player is set in
    // this test.
    script->SetMousePosition({1000, 360});
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {1, 0}, 1e-4f)) << "from the screen centre";

    // No trigger or button is down, so the right stick alone both aims and fires.
    script->SetSticks({}, {0.0f, -1.0f});
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {0, -1}, 1e-4f));
    EXPECT_TRUE(Input::Sticks().FireHeld());

    // With the stick back at rest, firing stops but its aim stays, as the mouse is still at (1000,
    // 360).
    script->SetSticks({}, {});
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {0, -1}, 1e-4f)) << "a still mouse does not take it back";
    EXPECT_FALSE(Input::Sticks().FireHeld());

    // Moving the mouse takes the aim back: 240 pixels straight above the centre gives (0, 1).
    script->SetMousePosition({640, 600});
    engine.RunFrame();
    EXPECT_TRUE(Vector2::Approximately(Input::Sticks().Aim(), {0, 1}, 1e-4f));
}

}  // namespace
}  // namespace platform
