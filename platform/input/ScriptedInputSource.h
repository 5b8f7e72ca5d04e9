#pragma once

#include "platform/input/InputSource.h"

#include <functional>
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
};

}  // namespace platform
