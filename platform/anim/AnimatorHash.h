#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The id of a parameter, state or tag name: 32-bit FNV-1a, so ids can be computed at compile
// time and stay the same across runs and machines.
constexpr int AnimatorHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

}  // namespace platform
