#pragma once

#include "platform/input/InputSource.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// Input a test or a headless run commands. Calls take effect at the next poll; a tap is a press
// and a release within one frame. Timed steps run at the first poll at or after their real time
// (Time::RealtimeAsDouble), in the order added.
class ScriptedInputSource final : public InputSource {
public:
    using Step = std::function<void(ScriptedInputSource&)>;

    void                Poll(InputState& state) override;

    // Keyboard.
    void                PressKey(Key key);
    void                ReleaseKey(Key key);
    void                TapKey(Key key);
    // Mouse; positions in pixels from the bottom-left corner.
    void                SetMousePosition(const Vector2& position);
    // The mouse leaves the window (until it is moved or pressed again).
    void                LeaveWindow();
    void                PressMouse(int button = 0);
    void                ReleaseMouse(int button = 0);
    void                ClickMouse(int button = 0);
    void                Scroll(const Vector2& steps);
    // Gamepad.
    void                ConnectGamepad(bool connected = true);
    void                SetSticks(const Vector2& left, const Vector2& right);
    void                SetTriggers(float left, float right);
    void                PressGamepadButton(GamepadButton button);
    void                ReleaseGamepadButton(GamepadButton button);
    // Typing, as a text field hears it: committed text, an editing key, the input method's
    // composition (empty when it ends).
    void                TypeText(std::string_view text);
    void                PressEditKey(TextEdit::Kind kind);
    void                Compose(std::string_view text, int cursor);
    // Whether a text field asks for typing now.
    bool                TextInputWanted() const { return textArea.has_value(); }

    void                StartTextInput(const TextInputArea& area) override { textArea = area; }
    void                StopTextInput() override { textArea.reset(); }

    void                At(double realSeconds, Step step);

private:
    struct TimedStep {
        double          time = 0.0;
        Step            step;
    };

    void                RunDueSteps();

    InputState          pending;
    std::vector<TimedStep> steps;
    std::size_t         nextStep = 0;
    std::optional<TextInputArea> textArea;
};

}  // namespace platform
