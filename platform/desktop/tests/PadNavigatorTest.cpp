/*
 * Drives an engine with scripted gamepad and mouse input and checks where the UI focus goes and
 * which buttons are clicked. A test changes the input source, runs frames so that the engine sees
 * the change, then reads the focus and the click counts. Screen size, pointers and focus are
 * global state, so they are set anew before each test, and the focus is dropped again afterwards.
 */
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/PadNavigator.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIFocus.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace platform {
namespace {

// A row of three buttons, Left, Middle and Right, worked with a scripted pad.
struct PadNavigatorTest : ::testing::Test {
    Engine              engine{EngineSettings{.frameRate = 50.0f, .seed = 1}};
    // Points into the input system, as navigator does into its own system. The engine owns both
    // objects, so neither pointer may be deleted or used after the engine is gone.
    ScriptedInputSource* pad = nullptr;
    PadNavigator*       navigator = nullptr;
    std::map<std::string, int> clicks;
    bool                playerSteers = false;

    void SetUp() override {
        Screen::SetSize(1280, 720);
        UICamera::ResetPointers();
        UIFocus::Reset();
        auto source = std::make_unique<ScriptedInputSource>();
        pad = source.get();
        engine.AddSystem(std::make_unique<InputSystem>(std::move(source)));
        navigator = &engine.AddSystem(std::make_unique<PadNavigator>());
        // The lambda reads playerSteers at the time it is called, so a test can hand the stick
        // over to the player halfway through.
        navigator->SetStickNavigates([this] { return !playerSteers; });
        GameObject& root = engine.ActiveScene().CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        engine.ActiveScene().CreateObject("Camera", &root.GetTransform()).AddComponent<UICamera>();
        for (const auto& [name, x] : {std::pair{"Left", -300.0f}, std::pair{"Middle", 0.0f}, std::pair{"Right", 300.0f}}) {
            GameObject& object = engine.ActiveScene().CreateObject(name, &root.GetTransform());
            object.GetTransform().SetLocalPosition(Vector3(x, 0.0f, 0.0f));
            object.AddComponent<Widget>().SetDimensions(100, 100);
            object.AddComponent<BoxCollider2D>();
            // Each handler keeps its own copy of the name, because the loop variable is gone by
            // the time a click comes.
            object.AddComponent<Button>().onClick.Add([this, key = std::string(name)] { ++clicks[key]; });
        }
        pad->ConnectGamepad();
        engine.RunFrame();
    }
    void TearDown() override { UIFocus::Reset(); }
    // One frame runs with the button down and one with it up, so two taps of the same button in a
    // row count as two presses.
    void Tap(GamepadButton button) {
        pad->PressGamepadButton(button);
        engine.RunFrame();
        pad->ReleaseGamepadButton(button);
        engine.RunFrame();
    }
    static std::string Focused() { return UIFocus::Current() != nullptr ? UIFocus::Current()->Name() : "none"; }
};

TEST_F(PadNavigatorTest, TheFirstPressShowsTheFocusThenTheDpadMovesItAndAPresses) {
    // The focus this reveals is on Middle: a single step right from it reaches Right, and two
    // steps left from there pass Middle and end on Left.
    Tap(GamepadButton::South);
    EXPECT_TRUE(UIFocus::Shown());
    EXPECT_EQ(clicks["Middle"], 0) << "a hidden focus is only shown, not pressed";
    Tap(GamepadButton::DpadRight);
    EXPECT_EQ(Focused(), "Right");
    Tap(GamepadButton::DpadLeft);
    Tap(GamepadButton::DpadLeft);
    EXPECT_EQ(Focused(), "Left");
    Tap(GamepadButton::South);
    EXPECT_EQ(clicks["Left"], 1);

    pad->SetMousePosition({100.0f, 100.0f});
    engine.RunFrames(2);
    pad->SetMousePosition({120.0f, 100.0f});
    engine.RunFrame();
    EXPECT_FALSE(UIFocus::Shown()) << "the mouse takes over";
}

TEST_F(PadNavigatorTest, AHeldStickWalksOnAfterAPauseUnlessItSteersThePlayer) {
    Tap(GamepadButton::South);
    UIFocus::Focus(*GameObject::Find("UI Root/Left"));
    pad->SetSticks({1.0f, 0.0f}, {});
    engine.RunFrame();
    EXPECT_EQ(Focused(), "Middle") << "a push moves once";
    engine.RunFor(PadNavigator::kRepeatDelay * 0.5f);
    EXPECT_EQ(Focused(), "Middle") << "then waits";
    // Together with the wait before, this makes 0.5 + 0.6 = 1.1 delays since the push, just past
    // the pause.
    engine.RunFor(PadNavigator::kRepeatDelay * 0.6f);
    EXPECT_EQ(Focused(), "Right") << "then walks on";
    pad->SetSticks({}, {});
    engine.RunFrame();

    playerSteers = true;
    pad->SetSticks({-1.0f, 0.0f}, {});
    engine.RunFor(1.0);
    EXPECT_EQ(Focused(), "Right") << "a stick that steers the player leaves the focus alone";
    pad->SetSticks({}, {});
    Tap(GamepadButton::DpadLeft);
    EXPECT_EQ(Focused(), "Middle") << "the d-pad always moves it";
}

TEST_F(PadNavigatorTest, AShortcutPressesTheFirstControlAFingerCouldReach) {
    // The missing path comes first to show that a path with no object behind it is passed over and
    // does not end the search.
    navigator->SetShortcut(GamepadButton::RightShoulder, {"UI Root/Missing", "UI Root/Right", "UI Root/Left"});
    Tap(GamepadButton::RightShoulder);
    EXPECT_EQ(clicks["Right"], 1);
    EXPECT_EQ(clicks["Left"], 0) << "the first reachable one only";
    GameObject::Find("UI Root/Right")->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Tap(GamepadButton::RightShoulder);
    EXPECT_EQ(clicks["Left"], 1) << "past one that cannot be pressed";
    EXPECT_FALSE(UIFocus::Shown()) << "shortcuts need no focus";
}

}  // namespace
}  // namespace platform
