#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Keyboard keys by physical position, named as game code asks for them ("w", "up", "space",
// "escape", "left shift").
enum class Key : std::uint8_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Backspace, Tab,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Names are lower case; lookup ignores case.
std::optional<Key>      KeyFromName(std::string_view name);
std::string_view        KeyName(Key key);

}  // namespace platform
