#pragma once

#include "platform/math/Vector2.h"

#include <bitset>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Buttons by position on the pad: South is A on most pads.
enum class GamepadButton : std::uint8_t {
    South, East, West, North, Back, Start, Guide, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
    Count
};

inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// Names: "a", "b", "x", "y", "back", "start", "guide", "left stick", "right stick",
// "left shoulder", "right shoulder", "dpad up", "dpad down", "dpad left", "dpad right".
std::optional<GamepadButton> GamepadButtonFromName(std::string_view name);

// The first connected pad. Sticks are -1..1 with +y up (away from the player), triggers 0..1.
struct GamepadState {
    bool                connected = false;
    Vector2             leftStick;
    Vector2             rightStick;
    float               leftTrigger = 0.0f;
    float               rightTrigger = 0.0f;
    std::bitset<kGamepadButtonCount> buttons;

    bool                Button(GamepadButton button) const { return buttons.test(static_cast<std::size_t>(button)); }
};

}  // namespace platform
