#pragma once

#include "combat/weapon/Gun.h"

namespace platform {
class ParticleSystem;
}

namespace game {

// Fires a physical slug that pierces up to seven characters, each taking its own roll and an
// impact effect.
class Railgun final : public Gun {
public:
    static constexpr int kPierceCount = 7;
    static constexpr float kSlugDistance = 999.0f;

    platform::Ref<platform::ParticleSystem> paFrontBlast;
    platform::PrefabRef goExplosionEffect;

    // The Gun fields, "paFrontBlast" (a reference into the template), "goExplosionEffect".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                Attack() override;
    // Handlers of the slug's hit source.
    void                OnHitPierce(HitCollider& hitCollider, Character& target, int penetrationCount);
    void                OnNoneTargetHitPierce(HitCollider& hitCollider);

private:
    void                PlayFrontBlast();
    void                SpawnImpact(const platform::Vector3& position) const;
};

}  // namespace game
