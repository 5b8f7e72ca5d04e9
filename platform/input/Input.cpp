/*
 * Answers the game's questions about input from the state held by the current InputSystem, looked
 * up anew on each call. Held, pressed and released are separate bit sets, and each query tests one
 * of them. Without a system, empty static objects take its place, so callers need no check of
 * their own. Bad names and indices are logged and read as not pressed.
 */
#include "platform/input/Input.h"

#include "platform/base/Log.h"
#include "platform/input/InputSystem.h"

#include <bitset>

namespace platform {
namespace {

const InputState& CurrentState() {
    // Static because a reference to it is returned and has to outlive the call.
    static const InputState kNothing;
    const InputSystem* system = InputSystem::Current();
    return system != nullptr ? system->State() : kNothing;
}

std::optional<Key> NamedKey(std::string_view name) {
    const std::optional<Key> key = KeyFromName(name);
    if (!key) {
        Log::Errorf("Input: there is no key named '{}'", name);
    }
    return key;
}

// The range is checked first because bitset::test throws on an index past its end. Valid indices
// are 0 to N - 1.
template <std::size_t N>
bool Test(const std::bitset<N>& bits, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) {
        Log::Errorf("Input: button {} does not exist", index);
        return false;
    }
    return bits.test(static_cast<std::size_t>(index));
}

template <std::size_t N>
bool TestGamepad(const std::bitset<N>& bits, std::string_view name) {
    const std::optional<GamepadButton> button = GamepadButtonFromName(name);
    if (!button) {
        Log::Errorf("Input: there is no gamepad button named '{}'", name);
        return false;
    }
    return bits.test(static_cast<std::size_t>(*button));
}

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
// Back, or B as a pad player reaches for it.
std::bitset<kGamepadButtonCount> BackButtons() {
    std::bitset<kGamepadButtonCount> buttons;
    buttons.set(static_cast<std::size_t>(GamepadButton::Back));
    buttons.set(static_cast<std::size_t>(GamepadButton::East));
    return buttons;
}

}  // namespace

bool Input::GetKey(Key key) { return CurrentState().keys.test(Bit(key)); }
bool Input::GetKeyDown(Key key) { return CurrentState().keysPressed.test(Bit(key)); }
bool Input::GetKeyUp(Key key) { return CurrentState().keysReleased.test(Bit(key)); }

bool Input::GetKey(std::string_view name) {
    const std::optional<Key> key = NamedKey(name);
    // The && stops at an empty key, so it is never dereferenced.
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) {
    const std::optional<Key> key = NamedKey(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) {
    const std::optional<Key> key = NamedKey(name);
    return key && GetKeyUp(*key);
}

bool Input::AnyKey() {
    const InputState& state = CurrentState();
    // keysPressed is included so that a key tapped and let go between two frames still counts.
    // Touches, sticks and triggers do not.
    return state.keys.any() || state.keysPressed.any() || state.mouseButtons.any() || state.gamepad.buttons.any();
}

Vector3 Input::MousePosition() { return Vector3(CurrentState().mousePosition); }
bool Input::GetMouseButton(int button) { return Test(CurrentState().mouseButtons, button); }
bool Input::GetMouseButtonDown(int button) { return Test(CurrentState().mousePressed, button); }
bool Input::GetMouseButtonUp(int button) { return Test(CurrentState().mouseReleased, button); }
Vector2 Input::MouseScrollDelta() { return CurrentState().mouseScroll; }

std::span<const Touch> Input::Touches() {
    const InputSystem* system = InputSystem::Current();
    if (system == nullptr) {
        return {};
    }
    // A view and not a copy, so it should be used at once and not kept across frames.
    return system->Touches();
}

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) {
    const std::span<const Touch> touches = Touches();
    // With two touches, 0 and 1 are valid; 2 is logged and gives a default touch.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        Log::Errorf("Input: touch {} does not exist ({} touches)", index, touches.size());
        return Touch{};
    }
    return touches[static_cast<std::size_t>(index)];
}

const GamepadState& Input::Gamepad() { return CurrentState().gamepad; }
bool Input::GetGamepadButton(std::string_view name) { return TestGamepad(CurrentState().gamepad.buttons, name); }
bool Input::GetGamepadButtonDown(std::string_view name) { return TestGamepad(CurrentState().gamepadPressed, name); }

bool Input::GetBackKey() {
    const InputState& state = CurrentState();
    // The mask keeps just the two back buttons, so other pad buttons have no effect.
    return state.keys.test(Bit(Key::Escape)) || (state.gamepad.buttons & BackButtons()).any();
}

bool Input::GetBackKeyDown() {
    const InputState& state = CurrentState();
    return state.keysPressed.test(Bit(Key::Escape)) || (state.gamepadPressed & BackButtons()).any();
}

bool Input::GetBackKeyUp() {
    const InputState& state = CurrentState();
    // Each device's release counts alone: letting go of B while Escape is held reads as up here,
    // though GetBackKey still returns true.
    return state.keysReleased.test(Bit(Key::Escape)) || (state.gamepadReleased & BackButtons()).any();
}

const DesktopStickSource& Input::Sticks() {
    // Never updated, so it keeps its starting values: no movement, no aim and no fire.
    static const DesktopStickSource kIdle;
    const InputSystem* system = InputSystem::Current();
    return system != nullptr ? system->Sticks() : kIdle;
}

}  // namespace platform
