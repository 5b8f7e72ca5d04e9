/*
 * Assigns null to the static slots, which drops the stored callbacks and whatever they captured.
 */
#include "combat/player/PlayerRunLinks.h"

namespace game {

void PlayerRunLinks::Clear() {
    showHitFlash = nullptr;
    showPlayerHit = nullptr;
    showRecovery = nullptr;
    rescaleHealthBar = nullptr;
    startItemsApplied = nullptr;
    getAbilityLevel = nullptr;
    characterAbility = nullptr;
}

}  // namespace game
