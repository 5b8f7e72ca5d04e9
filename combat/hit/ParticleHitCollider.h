#pragma once

#include "combat/hit/HitCollider.h"
#include "platform/render/ParticleCollisionListener.h"

namespace game {

// Hits from a particle stream: the particle system on the same object, with its collision module
// on, reports each body a particle struck. Disabling the source does not stop these hits.
class ParticleHitCollider final : public HitCollider, public platform::ParticleCollisionListener {
public:
    bool                WantsUpdate() const override { return false; }

    // A body on a filtered tag with a Character takes OnHit with the ordinal 1.
    void                OnParticleCollision(platform::GameObject& other) override;
};

}  // namespace game
