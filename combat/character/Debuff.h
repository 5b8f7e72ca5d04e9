#pragma once

#include <cstdint>

namespace game {

// Status effects a character can carry at once.
enum class Debuff : std::uint32_t {
    None = 0,
    Blaze = 1,
    Freezing = 2,
    Poison = 4,
    Stun = 8,
    Fetters = 16,
    Slow = 32,
};

constexpr Debuff operator|(Debuff a, Debuff b) {
    return static_cast<Debuff>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr Debuff operator&(Debuff a, Debuff b) {
    return static_cast<Debuff>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr Debuff operator~(Debuff a) {
    return static_cast<Debuff>(~static_cast<std::uint32_t>(a));
}
// True when any bit of flags is set in set.
constexpr bool HasAny(Debuff set, Debuff flags) {
    return (set & flags) != Debuff::None;
}

// Kind of hit passed to Character::Hit; the game has one.
enum class HitType { Normal = 0 };

}  // namespace game
