/*
 * Maps keys to names and back through one table indexed by the enum's value.
 */
#include "platform/input/Key.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Must stay in the order of Key, because the position alone links a name to its key.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
    "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "up", "down", "left", "right",
    "space", "return", "escape", "backspace", "tab",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
};

// Only `a` is lowered, so `b` must already be lower case: "W" matches "w", but not the other way
// round.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.size(); ++index) {
        if (std::tolower(static_cast<unsigned char>(a[index])) != static_cast<unsigned char>(b[index])) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    for (int index = 0; index < kKeyCount; ++index) {
        if (EqualsIgnoringCase(name, kNames[static_cast<std::size_t>(index)])) {
            return static_cast<Key>(index);
        }
    }
    // A second name for lookup only; KeyName still answers "return".
    if (EqualsIgnoringCase(name, "enter")) {
        return Key::Return;
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    // Key::Count and values beyond it read "none", which KeyFromName does not know.
    return index < kNames.size() ? kNames[index] : std::string_view("none");
}

}  // namespace platform
