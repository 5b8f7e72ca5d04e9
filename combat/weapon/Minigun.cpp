/*
 * Attack and Stop only set a flag and the barrel's target speed; Update does the work each frame,
 * turning the barrel and firing through Gun::Attack when the shot timer allows. The barrel does
 * not depend on the flag, so it goes on turning and slows down after Stop.
 */
#include "combat/weapon/Minigun.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace game {

void Minigun::ReadFields(const platform::FieldReader& fields) {
    Gun::ReadFields(fields);
    fields.Read("tfBarrel", tfBarrel);
}

void Minigun::Awake() {
    Gun::Awake();
    bulletCheck.SetTimeUp();
}

void Minigun::Update() {
    // From 0 to 50 at 100 per second the spin-up takes half a second, and so does the way back
    // down.
    currenBarrelSpeed = platform::Mathf::MoveTowards(currenBarrelSpeed, targetBarrelSpeed,
                                                     kBarrelChange * platform::Time::DeltaTime());
    if (platform::Transform* barrel = tfBarrel.Get()) {
        barrel->Rotate(platform::Vector3::Left() * currenBarrelSpeed, false);
    }
    if (isAttack && bulletCheck.timeup()) {
        Gun::Attack();
    }
}

void Minigun::Attack() {
    targetBarrelSpeed = kBarrelSpeed;
    isAttack = true;
}

void Minigun::Stop() {
    isAttack = false;
    targetBarrelSpeed = 0.0f;
}

void Minigun::OnHit(HitCollider& hitCollider, Character& target, int) {
    target.Hit(damage, HitType::Normal, false, true);
    target.Force(hitCollider.currentDir * kPush);
}

}  // namespace game
