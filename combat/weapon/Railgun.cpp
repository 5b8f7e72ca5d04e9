/*
 * Each shot spawns one slug whose hit source reports back to this weapon: a struck character takes
 * a rolled hit and gets an impact effect, and a strike without a target gets the effect alone. The
 * muzzle blast is a particle system that is either named in the template or found under the gun
 * flash, and it is replayed with the flash.
 */
#include "combat/weapon/Railgun.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/GunFlash.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void Railgun::ReadFields(const platform::FieldReader& fields) {
    Gun::ReadFields(fields);
    fields.Read("paFrontBlast", paFrontBlast);
    fields.Read("goExplosionEffect", goExplosionEffect);
}

void Railgun::Attack() {
    PlayShotSound();
    const platform::Transform& carrier = CarrierTransform();
    const platform::Vector3 dir = carrier.Forward();
    const platform::Vector3 start = GetStartBulletPoint(dir);
    // No spread is applied here: the slug flies exactly along the carrier's rotation.
    if (BulletController* slug = SpawnBullet(BulletStart(start, dir), carrier.Rotation())) {
        slug->dist = kSlugDistance;
        if (SingleHitCollider* source = slug->GetComponent<SingleHitCollider>()) {
            source->SetHitProperty(0, kPierceCount, {"Enemy", "EnemyShield"});
            source->onHit = HitCollider::Bind(*this, &Railgun::OnHitPierce);
            source->onNoneTargetHit = HitCollider::Bind(*this, &Railgun::OnNoneTargetHitPierce);
        }
    }
    // The front blast is tied to the flash: without one neither is shown, even if the template
    // names a blast.
    if (gunFlash) {
        ShowFlash();
        PlayFrontBlast();
    }
}

void Railgun::PlayFrontBlast() {
    // A system named in the template wins. Otherwise the flash's children are searched and the
    // result is kept, so later shots skip the search.
    if (!paFrontBlast) {
        if (GunFlash* shown = gunFlash.Get()) {
            paFrontBlast = shown->GetComponentInChildren<platform::ParticleSystem>(true);
        }
    }
    if (platform::ParticleSystem* blast = paFrontBlast.Get()) {
        blast->Clear();
        blast->Play();
    }
}

// Runs for each pierced character, so the roll is made anew for each, and the effect sits at the
// character's position, not at the slug's.
void Railgun::OnHitPierce(HitCollider&, Character& target, int) {
    RollAndHit(target);
    SpawnImpact(target.GetTransform().Position());
}

void Railgun::OnNoneTargetHitPierce(HitCollider& hitCollider) {
    SpawnImpact(hitCollider.GetTransform().Position());
}

void Railgun::SpawnImpact(const platform::Vector3& position) const {
    if (goExplosionEffect) {
        CustomMathf::Spawn<platform::Transform>(goExplosionEffect, position, platform::Quaternion::Identity());
    }
}

}  // namespace game
