/*
 * Nulls the static pet slots, dropping the callbacks stored in them.
 */
#include "combat/run/PetLinks.h"

namespace game {

void PetLinks::Clear() {
    setAbility = nullptr;
    getLevel = nullptr;
    setLevel = nullptr;
}

}  // namespace game
