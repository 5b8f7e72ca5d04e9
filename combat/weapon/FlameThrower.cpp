/*
 * Answers a hit by applying the Blaze debuff to the struck character.
 */
#include "combat/weapon/FlameThrower.h"

namespace game {

void FlameThrower::OnHit(HitCollider&, Character& target, int) {
    ApplyDebuff(target, Debuff::Blaze);
}

}  // namespace game
