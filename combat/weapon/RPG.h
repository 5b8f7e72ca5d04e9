#pragma once

#include "combat/weapon/Gun.h"

#include <vector>

namespace platform {
class ParticleSystem;
}

namespace game {

// Fires a rocket that explodes once, where it strikes: every enemy within 4 units takes its own
// roll, and all are pushed away.
class RPG final : public Gun {
public:
    platform::Ref<platform::Transform> tBackPoint;
    // The rocket shown on the launcher until it is fired.
    platform::Ref<platform::GameObject> objRocket;
    platform::PrefabRef goExplosionEffect;
    std::shared_ptr<const platform::AudioClip> explosionSound;
    platform::PrefabRef prefabFrontBlast;
    platform::PrefabRef prefabBackBlast;
    platform::Ref<platform::Transform> tFrontBlast;
    platform::Ref<platform::Transform> tBackBlast;
    std::vector<platform::Ref<platform::ParticleSystem>> paFrontBlast;
    std::vector<platform::Ref<platform::ParticleSystem>> paBackBlast;
    // Made at the first shot and reused.
    platform::Ref<platform::GameObject> objFrontBlast;
    platform::Ref<platform::GameObject> objBackBlast;

    // The Gun fields, "tBackPoint", "objRocket", "tFrontBlast", "tBackBlast" (references into
    // the template), "goExplosionEffect", "prefabFrontBlast", "prefabBackBlast" (templates),
    // "explosionSound" (a sound name).
    void                ReadFields(const platform::FieldReader& fields) override;

    void                Attack() override;
    // Shows the rocket on the launcher again (the carrier's reload-end animation event).
    void                ReloadEnd();
    // Handlers of the rocket's hit source: centred on the struck target, or on the rocket.
    void                OnHitExplosion(HitCollider& hitCollider, Character& target, int penetrationCount);
    void                OnNoneTargetHit(HitCollider& hitCollider);

private:
    void                PlayBlasts();
    void                MakeBlasts();
    static void         PlaceAndPlay(platform::GameObject* blast, const platform::Transform* at,
                                     const std::vector<platform::Ref<platform::ParticleSystem>>& particles);
};

}  // namespace game
