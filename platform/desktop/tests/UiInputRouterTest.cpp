/*
 * Plays scripted mouse, key and text input through the engine's frames and checks what the UI and
 * the game see of it. A test queues input on the script, runs frames and then reads the button,
 * the field, the back key or the stick state; nothing happens until a frame runs. Pointer and back
 * key state is shared by the process, so the fixture resets it before each test. Positions are
 * screen pixels from the bottom left.
 */
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/UiInputRouter.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/Label.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Sits on the same object as the button and adds up what the touch routing delivers, so a test can
// compare the total travel and not single steps.
class DragProbe : public Component, public TouchListener {
public:
    Vector2             dragged;
    int                 drags = 0;
    int                 ends = 0;

    void                OnDrag(const Vector2& delta) override { dragged += delta; ++drags; }
    void                OnDragEnd() override { ++ends; }
};

// The mouse as the UI's finger, through the real input system and touch routing, no window.
struct UiInputRouterTest : ::testing::Test {
    Engine engine;
    // Owned by the input system inside the engine, so it may be used as long as the engine lives.
    ScriptedInputSource* script = nullptr;
    int clicks = 0;
    Button* button = nullptr;

    void SetUp() override {
        Screen::SetSize(1280, 720);
        UICamera::ResetPointers();
        BackKey::Reset();
        auto source = std::make_unique<ScriptedInputSource>();
        // The pointer has to be taken before the source is moved into the input system, because
        // source is empty afterwards.
        script = source.get();
        engine.AddSystem(std::make_unique<InputSystem>(std::move(source)));
        engine.AddSystem(std::make_unique<UiInputRouter>());
        GameObject& root = engine.ActiveScene().CreateObject("UI Root");
        root.AddComponent<UIRoot>();
        engine.ActiveScene().CreateObject("Camera", &root.GetTransform()).AddComponent<UICamera>();
        GameObject& object = engine.ActiveScene().CreateObject("Pause", &root.GetTransform());
        // On screen the centre lies at 640 + 500 = 1140 and 360 + 300 = 660. The collider covers
        // 1090..1190 by 610..710, and the tests aim at its middle.
        object.GetTransform().SetLocalPosition(Vector3(500, 300, 0));   // top right
        object.AddComponent<Widget>().SetDimensions(100, 100);
        object.AddComponent<BoxCollider2D>();
        button = &object.AddComponent<Button>();
        button->hover = Color::Yellow();
        button->onClick.Add([this] { ++clicks; });
    }
    void TearDown() override { BackKey::Reset(); }
};

TEST_F(UiInputRouterTest, AClickOnAButtonClicksItAndDoesNotFire) {
    script->SetMousePosition({1140, 660});
    engine.RunFrame();
    EXPECT_EQ(button->CurrentState(), Button::State::Hover) << "the still mouse hovers";
    script->LeaveWindow();
    engine.RunFrame();
    EXPECT_EQ(button->CurrentState(), Button::State::Normal) << "a mouse gone from the window hovers nothing";
    script->SetMousePosition({1140, 660});
    script->ClickMouse(0);
    engine.RunFrame();
    // One frame after the click was queued, the press has been routed. The click itself is counted
    // after the second frame, so both frames are needed.
    EXPECT_FALSE(Input::Sticks().FireHeld()) << "the press went to the UI";
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);

    // Well outside the button's box, with nothing else to hit, so the press is left to the game.
    script->SetMousePosition({300, 200});
    script->PressMouse(0);
    engine.RunFrame();
    EXPECT_TRUE(Input::Sticks().FireHeld()) << "off the UI the mouse fires";
    script->ReleaseMouse(0);
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputRouterTest, AHeldMouseDragsWhatItPressed) {
    DragProbe& probe = button->GetGameObject().AddComponent<DragProbe>();
    script->SetMousePosition({1140, 660});
    script->PressMouse(0);
    engine.RunFrame();
    for (int step = 1; step <= 4; ++step) {
        // Four steps of 30 to the left. At x = 1080 the mouse is already off the button, whose
        // left edge is at 1090, but the drag still belongs to the object that was pressed.
        script->SetMousePosition({1140.0f - 30.0f * static_cast<float>(step), 660});
        engine.RunFrame();
    }
    script->ReleaseMouse(0);
    engine.RunFrame();
    // 1140 - 1020 = 120: the part travelled before the drag was recognised is included.
    EXPECT_EQ(probe.dragged, Vector2(-120, 0)) << "past the drag threshold the whole way is delivered";
    EXPECT_EQ(probe.ends, 1);
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
}

TEST_F(UiInputRouterTest, EscapeAndThePadsBackButtonAreTheBackKey) {
    int backs = 0;
    // The listener refers to a local variable, so it must not run after this test; TearDown resets
    // the back key.
    BackKey::AddListener([&backs] { ++backs; });
    script->PressKey(Key::Escape);
    engine.RunFrame();
    EXPECT_TRUE(BackKey::IsDown());
    EXPECT_EQ(backs, 0) << "the game acts on the release";
    script->ReleaseKey(Key::Escape);
    engine.RunFrame();
    EXPECT_EQ(backs, 1);
    // Press and release arrive in the same frame, so the key is never seen as held, yet it has to
    // count once.
    script->TapKey(Key::Escape);
    engine.RunFrame();
    EXPECT_EQ(backs, 2) << "a tap within a frame";
    script->PressGamepadButton(GamepadButton::Back);
    engine.RunFrame();
    script->ReleaseGamepadButton(GamepadButton::Back);
    engine.RunFrame();
    EXPECT_EQ(backs, 3);
}

TEST_F(UiInputRouterTest, TypingReachesOnlyTheSelectedFieldAndTheKeyboardTypesOnlyWhileOneIs) {
    // Shares the button's parent, the UI root, and sits at its origin, so (640, 360) hits the
    // field and not the button.
    GameObject& object = engine.ActiveScene().CreateObject("Field", button->GetTransform().Parent());
    object.AddComponent<Widget>().SetDimensions(460, 70);
    object.AddComponent<BoxCollider2D>();
    Label& label = engine.ActiveScene().CreateObject("Label", &object.GetTransform()).AddComponent<Label>();
    UIInput& field = object.AddComponent<UIInput>();
    field.label = Ref<Label>(label);
    int submits = 0;
    field.onSubmit.Add([&submits] { ++submits; });

    // This text is dropped and not kept for later: the first value after selecting the field holds
    // no trace of it.
    script->TypeText("ab");
    engine.RunFrame();
    EXPECT_EQ(field.Value(), "") << "nothing is selected";
    EXPECT_FALSE(script->TextInputWanted());

    script->SetMousePosition({640, 360});
    script->ClickMouse(0);
    engine.RunFrames(2);
    ASSERT_TRUE(field.IsSelected());
    EXPECT_TRUE(script->TextInputWanted()) << "the keyboard types while a field is selected";

    script->TypeText("cou");
    script->TypeText("pon");
    script->PressEditKey(TextEdit::Kind::Left);
    script->PressEditKey(TextEdit::Kind::Backspace);
    engine.RunFrame();
    // "cou" and "pon" make "coupon"; the caret steps back before the n, and Backspace removes the
    // o in front of it. Applying the edit keys before the text would give a different result.
    EXPECT_EQ(field.Value(), "coupn") << "a frame's typing in its order";

    script->Compose("ば", 1);
    engine.RunFrame();
    // The label shows the unfinished composition between "coup" and "n", where the caret was left.
    EXPECT_EQ(label.Text(), "coupばn") << "the composition at the caret";
    // The composition is cleared before the final text is typed, so "ba" takes its place at the
    // same caret and "coupn" becomes "coupban".
    script->Compose("", 0);
    script->TypeText("ba");
    script->PressEditKey(TextEdit::Kind::Submit);
    engine.RunFrame();
    EXPECT_EQ(field.Value(), "coupban");
    EXPECT_EQ(submits, 1);

    script->SetMousePosition({1140, 660});
    script->ClickMouse(0);
    engine.RunFrames(2);
    EXPECT_FALSE(field.IsSelected()) << "a press elsewhere";
    EXPECT_FALSE(script->TextInputWanted());
    script->TypeText("x");
    engine.RunFrame();
    // The x went nowhere, so the value survives the loss of selection unchanged.
    EXPECT_EQ(field.Value(), "coupban");
}

}  // namespace
}  // namespace platform
