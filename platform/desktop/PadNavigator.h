#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/input/GamepadState.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class InputSystem;

// A pad's way through the UI (UIFocus): the d-pad, or the left stick while nothing else takes
// it, moves the focus, A presses what it rests on, and shortcut buttons press a named control
// when a finger could (the skill button on a shoulder). The focus shows from the pad's first
// use until the mouse is used again; A while it is hidden only shows it. B is the back key
// (Input). Add it after the InputSystem, whose frame it reads.
class PadNavigator final : public EngineSystem {
public:
    static constexpr float kStickTilt = 0.6f;           // a stick pushed this far moves the focus
    static constexpr float kRepeatDelay = 0.4f;          // seconds held before it moves again
    static constexpr float kRepeatEvery = 0.15f;

    // A new front end starts with the focus hidden.
                        PadNavigator();

    // The first of the paths a finger could press now is pressed.
    void                SetShortcut(GamepadButton button, std::vector<std::string> paths);
    // Whether the left stick moves the focus now (not while it steers the player); yes when unset.
    void                SetStickNavigates(std::function<bool()> navigates) { stickNavigates = std::move(navigates); }

    void                PollInput() override;

private:
    struct Shortcut {
        GamepadButton   button;
        std::vector<std::string> paths;
    };

    void                FollowStick(const InputSystem& input);
    void                HideOnMouse(const InputSystem& input);

    std::vector<Shortcut> shortcuts;
    std::function<bool()> stickNavigates;
    int                 stickDirection = -1;    // the direction the stick holds, -1: none
    float               stickHeld = 0.0f;       // seconds, real time
    float               nextRepeat = 0.0f;
    Vector2             lastMouse;
    bool                mouseKnown = false;
};

}  // namespace platform
