/*
 * Gathers commands in a pending state that the next Poll hands over whole. Held levels stay in it
 * from poll to poll, while its per-frame sets are cleared after each hand-over, so one press is
 * marked in one poll. Timed steps run first in Poll and use the same commands, so their effects
 * arrive in that same poll.
 */
#include "platform/input/ScriptedInputSource.h"

#include "platform/base/Log.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {
namespace {

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
std::size_t Bit(GamepadButton button) { return static_cast<std::size_t>(button); }

bool ValidMouseButton(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        Log::Errorf("Scripted input: mouse button {} does not exist", button);
        return false;
    }
    return true;
}

}  // namespace

void ScriptedInputSource::Poll(InputState& state) {
    RunDueSteps();
    // Replaces the caller's state outright, levels included, so pending has to hold every level
    // and not just the changes.
    state = pending;
    pending.BeginFrame();
}

void ScriptedInputSource::RunDueSteps() {
    const double now = Time::RealtimeAsDouble();
    while (nextStep < steps.size() && steps[nextStep].time <= now) {
        // The step may add steps; take it out before calling.
        const Step step = steps[nextStep].step;
        // Advancing first makes At, when called from the step, insert behind the running one. A
        // step added with a time already due still runs in this loop.
        ++nextStep;
        step(*this);
    }
}

void ScriptedInputSource::PressKey(Key key) {
    pending.keys.set(Bit(key));
    pending.keysPressed.set(Bit(key));
}

// Releasing a key that is not held does nothing, so no stray release is marked.
void ScriptedInputSource::ReleaseKey(Key key) {
    if (pending.keys.test(Bit(key))) {
        pending.keys.reset(Bit(key));
        pending.keysReleased.set(Bit(key));
    }
}

void ScriptedInputSource::TapKey(Key key) {
    pending.keysPressed.set(Bit(key));
    pending.keysReleased.set(Bit(key));
    // A tap leaves the key up even if it was held before.
    pending.keys.reset(Bit(key));
}

void ScriptedInputSource::TypeText(std::string_view text) {
    pending.textEdits.push_back(TextEdit{TextEdit::Kind::Insert, std::string(text)});
}

void ScriptedInputSource::PressEditKey(TextEdit::Kind kind) {
    pending.textEdits.push_back(TextEdit{kind, {}});
}

// BeginFrame does not clear the composition, so it stays until the next call replaces it.
void ScriptedInputSource::Compose(std::string_view text, int cursor) {
    pending.composition = std::string(text);
    pending.compositionCursor = cursor;
}

void ScriptedInputSource::SetMousePosition(const Vector2& position) {
    pending.mousePosition = position;
    pending.mouseInWindow = true;
}

void ScriptedInputSource::LeaveWindow() {
    pending.mouseInWindow = false;
}

void ScriptedInputSource::PressMouse(int button) {
    if (ValidMouseButton(button)) {
        pending.mouseInWindow = true;
        pending.mouseButtons.set(static_cast<std::size_t>(button));
        pending.mousePressed.set(static_cast<std::size_t>(button));
    }
}

void ScriptedInputSource::ReleaseMouse(int button) {
    // The range check has to come first: bitset's test throws for a position out of range.
    if (ValidMouseButton(button) && pending.mouseButtons.test(static_cast<std::size_t>(button))) {
        pending.mouseButtons.reset(static_cast<std::size_t>(button));
        pending.mouseReleased.set(static_cast<std::size_t>(button));
    }
}

void ScriptedInputSource::ClickMouse(int button) {
    if (ValidMouseButton(button)) {
        pending.mouseInWindow = true;
        pending.mousePressed.set(static_cast<std::size_t>(button));
        pending.mouseReleased.set(static_cast<std::size_t>(button));
        pending.mouseButtons.reset(static_cast<std::size_t>(button));
    }
}

void ScriptedInputSource::Scroll(const Vector2& steps) {
    // Adds up, so several calls before one poll count together.
    pending.mouseScroll += steps;
}

void ScriptedInputSource::ConnectGamepad(bool connected) {
    // Connecting starts from a fresh state too, so sticks, triggers and buttons must be set after
    // this call. Buttons held until now get no release mark here; InputSystem finds it by
    // comparing levels.
    pending.gamepad = GamepadState{};
    pending.gamepad.connected = connected;
}

void ScriptedInputSource::SetSticks(const Vector2& left, const Vector2& right) {
    pending.gamepad.connected = true;
    pending.gamepad.leftStick = Vector2::ClampMagnitude(left, 1.0f);
    pending.gamepad.rightStick = Vector2::ClampMagnitude(right, 1.0f);
}

void ScriptedInputSource::SetTriggers(float left, float right) {
    pending.gamepad.connected = true;
    pending.gamepad.leftTrigger = std::clamp(left, 0.0f, 1.0f);
    pending.gamepad.rightTrigger = std::clamp(right, 0.0f, 1.0f);
}

void ScriptedInputSource::PressGamepadButton(GamepadButton button) {
    pending.gamepad.connected = true;
    pending.gamepad.buttons.set(Bit(button));
    pending.gamepadPressed.set(Bit(button));
}

void ScriptedInputSource::ReleaseGamepadButton(GamepadButton button) {
    if (pending.gamepad.buttons.test(Bit(button))) {
        pending.gamepad.buttons.reset(Bit(button));
        pending.gamepadReleased.set(Bit(button));
    }
}

void ScriptedInputSource::At(double realSeconds, Step step) {
    TimedStep timed{realSeconds, std::move(step)};
    // Keep the not-yet-run steps ordered by time; equal times keep the order added.
    const auto position = std::upper_bound(steps.begin() + static_cast<std::ptrdiff_t>(nextStep), steps.end(), timed.time,
                                           [](double time, const TimedStep& other) { return time < other.time; });
    steps.insert(position, std::move(timed));
}

}  // namespace platform
