/*
 * Turns one frame of gamepad state into moves and presses on the UI focus, whose state lives in
 * UIFocus rather than here. A poll looks at the mouse, then the d-pad, the stick, the press button
 * and the shortcuts, in that order. A direction or press that finds the focus hidden only shows
 * it. Between polls it remembers the stick's direction with its repeat timer, and the last mouse
 * position.
 */
#include "platform/desktop/PadNavigator.h"

#include "platform/input/InputSystem.h"
#include "platform/time/Time.h"
#include "platform/ui/UIFocus.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

struct DpadMove {
    GamepadButton       button;
    UIFocus::Direction  direction;
};

constexpr std::array<DpadMove, 4> kDpad{{
    {GamepadButton::DpadUp, UIFocus::Direction::Up},
    {GamepadButton::DpadDown, UIFocus::Direction::Down},
    {GamepadButton::DpadLeft, UIFocus::Direction::Left},
    {GamepadButton::DpadRight, UIFocus::Direction::Right},
}};

bool Pressed(const InputState& state, GamepadButton button) {
    return state.gamepadPressed.test(static_cast<std::size_t>(button));
}

// The direction a stick is pushed in, by its larger axis; -1 when not pushed far enough.
int StickDirection(const Vector2& stick) {
    if (stick.Magnitude() < PadNavigator::kStickTilt) {
        return -1;
    }
    // Equal axes count as vertical: (0.5, 0.5) has length 0.71, passes the 0.6 tilt and gives Up.
    if (std::fabs(stick.x) > std::fabs(stick.y)) {
        return static_cast<int>(stick.x > 0.0f ? UIFocus::Direction::Right : UIFocus::Direction::Left);
    }
    return static_cast<int>(stick.y > 0.0f ? UIFocus::Direction::Up : UIFocus::Direction::Down);
}

}  // namespace

PadNavigator::PadNavigator() {
    UIFocus::Reset();
}

void PadNavigator::SetShortcut(GamepadButton button, std::vector<std::string> paths) {
    // One entry per button: setting a shortcut again replaces its paths.
    for (Shortcut& shortcut : shortcuts) {
        if (shortcut.button == button) {
            shortcut.paths = std::move(paths);
            return;
        }
    }
    shortcuts.push_back(Shortcut{button, std::move(paths)});
}

void PadNavigator::PollInput() {
    const InputSystem* input = InputSystem::Current();
    if (input == nullptr) {
        return;
    }
    // Comes before the pad is read, so pad input in the same frame can show the focus again, and
    // before the connection test, so the mouse is followed without a pad.
    HideOnMouse(*input);
    const InputState& state = input->State();
    if (!state.gamepad.connected) {
        // A stick already tilted when the pad comes back then counts as a new push.
        stickDirection = -1;
        return;
    }
    for (const DpadMove& move : kDpad) {
        if (Pressed(state, move.button)) {
            if (UIFocus::Shown()) {
                UIFocus::Move(move.direction);
            }
            UIFocus::SetShown(true);
        }
    }
    FollowStick(*input);
    if (Pressed(state, GamepadButton::South)) {
        if (UIFocus::Shown()) {
            UIFocus::Press();
        }
        UIFocus::SetShown(true);
    }
    for (const Shortcut& shortcut : shortcuts) {
        if (!Pressed(state, shortcut.button)) {
            continue;
        }
        for (const std::string& path : shortcut.paths) {
            if (UIFocus::PressIfReachable(path)) {
                break;
            }
        }
    }
}

void PadNavigator::FollowStick(const InputSystem& input) {
    // While the stick is taken for something else it reads as released; given back still tilted,
    // it counts as a new push.
    const int direction = (!stickNavigates || stickNavigates()) ? StickDirection(input.State().gamepad.leftStick) : -1;
    if (direction != stickDirection) {
        stickDirection = direction;
        stickHeld = 0.0f;
        nextRepeat = kRepeatDelay;
        if (direction >= 0) {
            if (UIFocus::Shown()) {
                UIFocus::Move(static_cast<UIFocus::Direction>(direction));
            }
            UIFocus::SetShown(true);
        }
        return;
    }
    if (direction < 0) {
        return;
    }
    // Held, it walks on: once after a pause, then steadily.
    stickHeld += Time::UnscaledDeltaTime();
    // A held stick moves at about 0.4, 0.55 and 0.7 seconds. Adding to the due time, not
    // restarting from now, keeps late frames from stretching the pace; a poll makes at most one
    // such move.
    if (stickHeld >= nextRepeat) {
        nextRepeat += kRepeatEvery;
        UIFocus::Move(static_cast<UIFocus::Direction>(direction));
    }
}

void PadNavigator::HideOnMouse(const InputSystem& input) {
    const InputState& state = input.State();
    // A cursor entering the window is not a move: mouseKnown is still false from the poll before,
    // and lastMouse may be far away.
    const bool moved = mouseKnown && state.mouseInWindow && state.mousePosition != lastMouse;
    if (moved || state.mousePressed.any()) {
        UIFocus::SetShown(false);
    }
    lastMouse = state.mousePosition;
    mouseKnown = state.mouseInWindow;
}

}  // namespace platform
