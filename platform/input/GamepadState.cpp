/*
 * Turns a gamepad button's name into its enum value by its position in a table.
 */
#include "platform/input/GamepadState.h"

#include <array>

namespace platform {

std::optional<GamepadButton> GamepadButtonFromName(std::string_view name) {
    // The order must match GamepadButton, as the index is cast straight to it: "x" is at 2, which
    // is West. Matching is exact, so "X" finds nothing.
    static constexpr std::array<std::string_view, kGamepadButtonCount> kNames = {
        "a", "b", "x", "y", "back", "start", "guide", "left stick", "right stick", "left shoulder",
        "right shoulder", "dpad up", "dpad down", "dpad left", "dpad right",
    };
    for (int index = 0; index < kGamepadButtonCount; ++index) {
        if (name == kNames[static_cast<std::size_t>(index)]) {
            return static_cast<GamepadButton>(index);
        }
    }
    return std::nullopt;
}

}  // namespace platform
