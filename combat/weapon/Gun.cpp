/*
 * Fires each shot as a ray along the carrier's facing and shows it with a separate tracer and a
 * muzzle flash. Awake ties the ray source's callbacks to this gun, and Attack sends the ray. Hits
 * come back through OnHit, which rolls the damage, or OnCollision, which answers a struck shield
 * with a sound and an effect. Explode and the spawn helpers are shared with guns that fire
 * projectiles.
 */
#include "combat/weapon/Gun.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/RaycastHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/EnemyFeed.h"
#include "combat/weapon/GunFlash.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {
namespace {

constexpr float kShotVolume = 0.5f;
constexpr float kReloadVolume = 0.7f;
constexpr float kExplosionVolume = 0.5f;

}  // namespace

void Gun::ReadFields(const platform::FieldReader& fields) {
    Ranged::ReadFields(fields);
    fields.Read("flash", flash);
    ReadSound(fields, "attackAudioClip", attackAudioClip);
    ReadSound(fields, "reloadSoundClip", reloadSoundClip);
    fields.Read("bulletSpeed", bulletSpeed);
    fields.Read("startOffset", startOffset);
    fields.Read("coneAngle", coneAngle);
}

void Gun::ReadSound(const platform::FieldReader& fields, std::string_view name,
                    std::shared_ptr<const platform::AudioClip>& out) {
    // An absent field leaves the sound as it was, while a field that is present but empty clears
    // it.
    if (!fields.Has(name)) {
        return;
    }
    std::string soundName;
    fields.Read(name, soundName);
    out = soundName.empty() ? nullptr : ResourceMgr::GetSound(soundName);
}

void Gun::Awake() {
    Ranged::Awake();
    raycastHit = GetComponent<RaycastHitCollider>();
    // Without a ray source the gun still sounds and flashes, but Attack then gets a length of 0
    // and draws no tracer.
    if (RaycastHitCollider* source = raycastHit.Get()) {
        source->SetHitProperty(0, {"Enemy", "EnemyShield"});
        // OnHit is virtual, so the pointer to Weapon::OnHit reaches the override of the actual
        // gun.
        source->onHit = HitCollider::Bind(*this, &Weapon::OnHit);
        source->onCollision = HitCollider::Bind(*this, &Weapon::OnCollision);
    }
    if (flash) {
        gunFlash = CustomMathf::Spawn<GunFlash>(flash, &Muzzle());
    }
}

void Gun::Attack() {
    PlayShotSound();
    const platform::Transform& carrier = CarrierTransform();
    const platform::Vector3 dir = carrier.Forward();
    const platform::Vector3 start = GetStartBulletPoint(dir);
    RaycastHitCollider* source = raycastHit.Get();
    const float len = source != nullptr ? source->Shoot(start, dir, bulletSpeed, bulletPointLength) : 0.0f;
    if (len > 0.0f) {
        // The random tilt goes to the tracer alone; the ray above has already been sent exactly
        // along dir.
        SpawnTracer(BulletStart(start, dir), carrier.Rotation() * Spread(), len);
    }
    ShowFlash();
}

void Gun::OnHit(HitCollider&, Character& target, int) {
    RollAndHit(target);
}

void Gun::RollAndHit(Character& target, int fromDamage) const {
    int rolled = fromDamage;
    const bool isCritical = GetDamage(rolled);
    target.Hit(rolled, HitType::Normal, isCritical, true);
}

void Gun::Explode(HitCollider& projectile, const platform::Vector3& centre, int fromDamage,
                  const platform::PrefabRef& effect, const std::shared_ptr<const platform::AudioClip>& sound) const {
    // Striking a character also spends the projectile's last penetration, which reports again.
    if (projectile.isDisable) {
        return;
    }
    // Spent before the blast is dealt, so a repeated report from the same projectile stops at the
    // check above.
    projectile.Disable();
    PlayOnce(sound, kExplosionVolume);
    if (effect) {
        CustomMathf::Spawn<platform::Transform>(effect, centre, platform::Quaternion::Identity());
    }
    // The push reaches live enemies, so it comes before the damage that may kill some of them.
    EnemyFeed::SetEnemyExplosion(kBlastForce, centre, kBlastRadius);
    // The query returns its own vector, so a hit that changes the director's list does not disturb
    // this loop.
    for (Character* enemy : EnemyFeed::AreaFindEnemys(centre, kBlastRadius)) {
        RollAndHit(*enemy, fromDamage);
    }
    platform::Object::Destroy(&projectile.GetGameObject());
}

void Gun::OnCollision(const HitCollider::RayHit& hit) {
    const platform::Collider* struck = hit.collider.Get();
    // The ray may have met anything, or the collider may be gone by now; only a shield gets the
    // response below.
    if (struck == nullptr || !struck->CompareTag("EnemyShield")) {
        return;
    }
    const Character* carrier = GetComponentInParent<Character>();
    if (carrier == nullptr) {
        return;
    }
    // A missing emitter or clip skips just the sound; the effect still appears.
    if (platform::AudioSource* emitter = carrier->SoundEmitter()) {
        if (const auto guard = ResourceMgr::GetSound("Zombie_shielder_guard")) {
            emitter->PlayOneShot(guard);
        }
    }
    // The effect is turned to the shield's forward direction, not to the surface normal at the hit
    // point.
    CustomMathf::Spawn<platform::Transform>(ResourceMgr::GetEffect("Fx_Enemy_Oppressor_Bounce"), hit.point,
                                            platform::Quaternion::LookRotation(struck->GetTransform().Forward()));
}

void Gun::Reload() {
    PlayOnce(reloadSoundClip, kReloadVolume);
}

void Gun::PlayShotSound() const {
    PlayOnce(attackAudioClip, kShotVolume);
}

platform::Vector3 Gun::BulletStart(const platform::Vector3& start, const platform::Vector3& dir) const {
    // Needs dir at unit length: a bulletPointLength of 1 and a startOffset of 0.5 then put the
    // bullet 1.5 ahead of start.
    return start + dir * (bulletPointLength + startOffset);
}

platform::Quaternion Gun::Spread(float yawOffset) const {
    // Drawn in separate statements because C++ does not fix the order in which arguments are
    // evaluated, and the random sequence would depend on it. With coneAngle 1.5 and yawOffset 15
    // the yaw falls between 13.5 and 16.5.
    const float pitch = platform::Random::Range(-coneAngle, coneAngle);
    const float yaw = platform::Random::Range(-coneAngle, coneAngle);
    return platform::Quaternion::Euler(pitch, yawOffset + yaw, 0.0f);
}

BulletController* Gun::SpawnBullet(const platform::PrefabRef& prefab, const platform::Vector3& position,
                                   const platform::Quaternion& rotation) const {
    if (!prefab) {
        return nullptr;
    }
    BulletController* bullet = CustomMathf::Spawn<BulletController>(prefab, position, rotation);
    if (bullet != nullptr) {
        // Replaces the speed set in the template. Callers must check the result, since it is null
        // when there is no template or the spawn gives no bullet.
        bullet->speed = bulletSpeed;
    }
    return bullet;
}

void Gun::SpawnTracer(const platform::Vector3& position, const platform::Quaternion& rotation, float length) const {
    if (BulletController* tracer = SpawnBullet(position, rotation)) {
        // Ends the tracer after the ray's length, unless its lifeTime runs out first.
        tracer->dist = length;
    }
}

void Gun::ShowFlash() const {
    if (GunFlash* shown = gunFlash.Get()) {
        shown->ShowFlash();
    }
}

}  // namespace game
