/*
 * Each shot hides the rocket on the launcher, spawns a flying one and binds that rocket's hit
 * source to two handlers of this weapon. Both handlers end in Explode and differ only in where the
 * explosion is centred. The front and back blasts are separate objects, built when first needed,
 * then moved to their points and replayed at each shot. ReloadEnd undoes the hiding.
 */
#include "combat/weapon/RPG.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {
namespace {

platform::GameObject* MakeBlast(const platform::PrefabRef& prefab,
                                std::vector<platform::Ref<platform::ParticleSystem>>& particles) {
    // Cleared before the prefab is looked at, so a missing prefab leaves an empty list and not
    // references to the systems of a destroyed blast.
    particles.clear();
    platform::GameObject* blast = prefab ? platform::Instantiate(*prefab) : nullptr;
    if (blast != nullptr) {
        for (platform::ParticleSystem* system : blast->GetComponentsInChildren<platform::ParticleSystem>(true)) {
            particles.emplace_back(system);
        }
    }
    return blast;
}

}  // namespace

void RPG::ReadFields(const platform::FieldReader& fields) {
    Gun::ReadFields(fields);
    fields.Read("tBackPoint", tBackPoint);
    fields.Read("objRocket", objRocket);
    fields.Read("goExplosionEffect", goExplosionEffect);
    ReadSound(fields, "explosionSound", explosionSound);
    fields.Read("prefabFrontBlast", prefabFrontBlast);
    fields.Read("prefabBackBlast", prefabBackBlast);
    fields.Read("tFrontBlast", tFrontBlast);
    fields.Read("tBackBlast", tBackBlast);
}

void RPG::Attack() {
    if (platform::GameObject* rocket = objRocket.Get()) {
        rocket->SetActive(false);
    }
    PlayShotSound();
    const platform::Transform& carrier = CarrierTransform();
    const platform::Vector3 dir = carrier.Forward();
    const platform::Vector3 start = GetStartBulletPoint(dir);
    // The spread turns only the rocket's flight; the start point is worked out from the carrier's
    // unspread facing.
    if (BulletController* rocket = SpawnBullet(BulletStart(start, dir), carrier.Rotation() * Spread())) {
        if (SingleHitCollider* source = rocket->GetComponent<SingleHitCollider>()) {
            source->SetHitProperty(0, {"Enemy", "EnemyShield"});
            // The handlers run on this weapon, so damage, effect and sound are read when the
            // rocket strikes, not when it is fired.
            source->onHit = HitCollider::Bind(*this, &RPG::OnHitExplosion);
            source->onNoneTargetHit = HitCollider::Bind(*this, &RPG::OnNoneTargetHit);
        }
    }
    PlayBlasts();
}

void RPG::ReloadEnd() {
    if (platform::GameObject* rocket = objRocket.Get()) {
        rocket->SetActive(true);
    }
}

void RPG::PlayBlasts() {
    // One missing blast is enough to rebuild both, which keeps each object and its particle list
    // from the same build.
    if (!objFrontBlast || !objBackBlast) {
        MakeBlasts();
    }
    PlaceAndPlay(objFrontBlast.Get(), tFrontBlast.Get(), paFrontBlast);
    PlaceAndPlay(objBackBlast.Get(), tBackBlast.Get(), paBackBlast);
}

void RPG::MakeBlasts() {
    // A blast that survived its partner is destroyed first; otherwise the new pair would leave it
    // behind in the scene.
    for (platform::GameObject* old : {objFrontBlast.Get(), objBackBlast.Get()}) {
        if (old != nullptr) {
            platform::Object::Destroy(old);
        }
    }
    objFrontBlast = MakeBlast(prefabFrontBlast, paFrontBlast);
    objBackBlast = MakeBlast(prefabBackBlast, paBackBlast);
}

void RPG::PlaceAndPlay(platform::GameObject* blast, const platform::Transform* at,
                       const std::vector<platform::Ref<platform::ParticleSystem>>& particles) {
    // The blasts have no parent to carry them along, so they are set to the launcher's present
    // pose at each shot. Without a point the blast plays where it already is.
    if (blast != nullptr && at != nullptr) {
        blast->GetTransform().SetPositionAndRotation(at->Position(), at->Rotation());
    }
    for (const platform::Ref<platform::ParticleSystem>& particle : particles) {
        if (platform::ParticleSystem* system = particle.Get()) {
            // Particles left from the previous shot are removed, so that a quick second shot
            // starts its blast afresh.
            system->Clear();
            system->Play();
        }
    }
}

void RPG::OnHitExplosion(HitCollider& hitCollider, Character& target, int) {
    Explode(hitCollider, target.GetTransform().Position(), damage, goExplosionEffect, explosionSound);
}

void RPG::OnNoneTargetHit(HitCollider& hitCollider) {
    Explode(hitCollider, hitCollider.GetTransform().Position(), damage, goExplosionEffect, explosionSound);
}

}  // namespace game
