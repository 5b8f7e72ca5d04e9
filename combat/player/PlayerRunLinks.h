#pragma once

#include "platform/math/Vector3.h"

#include <functional>
#include <string>
#include <string_view>

namespace game {

class PlayerCharacter;

// What the player's components reach in the run's screens and managers: the HUD (a layer up),
// and the in-run ability manager, which is built after the player. Each slot is filled by its
// owner while it exists; an empty slot does nothing (queries answer as if no run were managed).
struct PlayerRunLinks {
    // HUD: the full-screen hit flash, the floating "PlayerHit" and "Recovery" numbers (at a
    // world point), and the health bar's rescale to a new maximum.
    static inline std::function<void()> showHitFlash;
    static inline std::function<void(const platform::Vector3& position, int damage)> showPlayerHit;
    static inline std::function<void(const platform::Vector3& position, int recovery)> showRecovery;
    static inline std::function<void(int maxHealth)> rescaleHealthBar;

    // In-run ability manager: the run's starting items are applied (its bSetLevel), the level of
    // the slot an ability code names, and the skin's once-per-run bonus ability.
    static inline std::function<bool()> startItemsApplied;
    static inline std::function<int(int code)> getAbilityLevel;
    static inline std::function<void(std::string_view abilityId, int level)> characterAbility;

    // Empties every slot (tests, scene teardown).
    static void         Clear();
};

}  // namespace game
