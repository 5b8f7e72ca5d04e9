#pragma once

#include "platform/input/DesktopStickSource.h"
#include "platform/input/GamepadState.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <span>
#include <string_view>

namespace platform {

// What the player is pressing this frame, as game code asks for it. Reads the current engine's
// InputSystem; without one nothing is pressed. Keys go by name ("w", "up", "space", "escape");
// an unknown name is logged and reads as not pressed. Mouse buttons: 0 left, 1 right, 2 middle.
class Input {
public:
    static bool         GetKey(std::string_view name);
    static bool         GetKeyDown(std::string_view name);
    static bool         GetKeyUp(std::string_view name);
    static bool         GetKey(Key key);
    static bool         GetKeyDown(Key key);
    static bool         GetKeyUp(Key key);
    static bool         AnyKey();

    // Pixels from the bottom-left corner; z is 0.
    static Vector3      MousePosition();
    static bool         GetMouseButton(int button);
    static bool         GetMouseButtonDown(int button);
    static bool         GetMouseButtonUp(int button);
    static Vector2      MouseScrollDelta();

    static int          TouchCount();
    // Touch 0 (a default touch, logged) when the index is out of range.
    static Touch        GetTouch(int index);
    static std::span<const Touch> Touches();

    static const GamepadState& Gamepad();
    static bool         GetGamepadButton(std::string_view name);
    static bool         GetGamepadButtonDown(std::string_view name);

    // The back key: Escape, or the pad's Back or B button.
    static bool         GetBackKey();
    static bool         GetBackKeyDown();
    static bool         GetBackKeyUp();

    // The desktop's move and aim sticks.
    static const DesktopStickSource& Sticks();
};

}  // namespace platform
