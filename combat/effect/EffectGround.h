#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class ParticleSystem;
class SphereCollider;
}  // namespace platform

namespace game {

class SingleHitCollider;

// A pool an enemy leaves on the ground: particles over a trigger sphere that acts on the player
// while the particles play, then the pool goes.
class EffectGround : public platform::Component {
public:
    static constexpr float kParticleSizePerSize = 20.0f;
    static constexpr float kRadiusPerSize = 4.0f;

    platform::Ref<platform::ParticleSystem> floor;
    platform::Ref<platform::SphereCollider> sphereCollider;
    platform::Ref<SingleHitCollider> hitCollider;

    // "floor", "sphereCollider", "hitCollider" (references into the template).
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    // The sphere is off until the pool starts; the hit source looks for the player only.
    void                Awake() override;
    // The hit source's handlers of the kind of pool.
    virtual void        InstallHandlers(SingleHitCollider& source) = 0;
    // Sizes the particles and the sphere, and runs the pool for the particles' duration.
    void                StartPool(float size);

private:
    platform::Routine   Pool(float duration);
};

}  // namespace game
