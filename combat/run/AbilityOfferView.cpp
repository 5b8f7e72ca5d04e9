/*
 * Nulls the static slots, so code that tests one before calling takes its no-HUD path.
 */
#include "combat/run/AbilityOfferView.h"

namespace game {

void AbilityOfferView::Clear() {
    setCase = nullptr;
    setLevel = nullptr;
    isOptionState = nullptr;
    skillCoolTime = nullptr;
    showCountdown = nullptr;
    isCountdownDone = nullptr;
}

}  // namespace game
