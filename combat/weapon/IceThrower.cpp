/*
 * Answers a hit by applying the Freezing debuff to the struck character.
 */
#include "combat/weapon/IceThrower.h"

namespace game {

void IceThrower::OnHit(HitCollider&, Character& target, int) {
    ApplyDebuff(target, Debuff::Freezing);
}

}  // namespace game
