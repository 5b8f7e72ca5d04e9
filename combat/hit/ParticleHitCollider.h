#pragma once

#include "combat/hit/HitCollider.h"

namespace platform {
class GameObject;
}

namespace game {

// Hits from a particle stream. The particle layer reports each body a particle struck through
// OnParticleCollision; disabling the source does not stop these hits.
class ParticleHitCollider final : public HitCollider {
public:
    bool                WantsUpdate() const override { return false; }

    // A body on a filtered tag with a Character takes OnHit with the ordinal 1.
    void                OnParticleCollision(platform::GameObject& other);
};

}  // namespace game
