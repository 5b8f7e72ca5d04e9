/*
 * Turns a particle strike into an onHit call with ordinal 1, filtering by tag rather than layer
 * and dropping bodies that have no Character.
 */
#include "combat/hit/ParticleHitCollider.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "platform/core/GameObject.h"

namespace game {

void ParticleHitCollider::OnParticleCollision(platform::GameObject& other) {
    if (!IsFilteredTag(other.Tag())) {
        return;
    }
    if (Character* target = other.GetComponent<Character>(); target != nullptr && onHit) {
        onHit(*this, *target, 1);
    }
}

}  // namespace game
