#pragma once

#include "foundation/profile/PlayerData.h"

namespace game {

// Brings a loaded profile in line with the tables before the lobby builds on it: a saved id the
// tables no longer know is dropped (logged), the run selection is cut to its slots without
// repeats, and unknown equipment falls back to the defaults ("Spu" for the character).
class ShopProfileCheck {
public:
    static constexpr std::size_t kItemSlots = 3;
    static constexpr std::size_t kSkillSlots = 1;

                        ShopProfileCheck() = delete;

    // True when something had to change.
    static bool         Repair(PlayerData& data);
};

}  // namespace game
