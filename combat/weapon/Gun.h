#pragma once

#include "combat/weapon/Ranged.h"
#include "platform/audio/AudioClip.h"
#include "platform/math/Quaternion.h"

#include <memory>

namespace game {

class BulletController;
class GunFlash;
class RaycastHitCollider;

// The hitscan gun: every shot is an exact ray whose hit arrives after the bullet's travel time,
// plus a visual tracer with a small random spread. The other guns change the firing pattern.
class Gun : public Ranged {
public:
    // The area blast of the explosive projectiles (rocket, explosive arrow).
    static constexpr float kBlastForce = 15.0f;
    static constexpr float kBlastRadius = 4.0f;

    platform::PrefabRef flash;
    std::shared_ptr<const platform::AudioClip> attackAudioClip;
    std::shared_ptr<const platform::AudioClip> reloadSoundClip;
    // Speed of tracers and projectiles, and the delivery speed of ray hits.
    float               bulletSpeed = 100.0f;
    // Extra forward distance at which the tracer is spawned.
    float               startOffset = 0.0f;
    // Tracer spread in degrees.
    float               coneAngle = 1.5f;
    platform::Ref<RaycastHitCollider> raycastHit;
    platform::Ref<GunFlash> gunFlash;

    // The Ranged fields, "flash" (a template), "attackAudioClip" and "reloadSoundClip" (sound
    // names), "bulletSpeed", "startOffset", "coneAngle".
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

    void                OnHit(HitCollider& hitCollider, Character& target, int penetrationCount) override;
    void                OnCollision(const HitCollider::RayHit& hit) override;
    void                Attack() override;
    void                Reload() override;

protected:
    void                Awake() override;

    // A sound named by the field, when the template gives one.
    static void         ReadSound(const platform::FieldReader& fields, std::string_view name,
                                  std::shared_ptr<const platform::AudioClip>& out);

    // Rolls the damage and applies it: the hit of every gun but the minigun.
    void                RollAndHit(Character& target) const { RollAndHit(target, damage); }
    // The same roll from another damage (the bow's table damage).
    void                RollAndHit(Character& target, int fromDamage) const;
    // Once per projectile (the first of its handlers to run spends it): the sound and the effect
    // at the centre, every enemy within kBlastRadius pushed, then each hit with its own roll.
    void                Explode(HitCollider& projectile, const platform::Vector3& centre, int fromDamage,
                                const platform::PrefabRef& effect,
                                const std::shared_ptr<const platform::AudioClip>& sound) const;
    void                PlayShotSound() const;
    // Where a bullet along dir from start appears: past the muzzle by startOffset.
    platform::Vector3   BulletStart(const platform::Vector3& start, const platform::Vector3& dir) const;
    // The tracer's random tilt: x, then y, each within coneAngle.
    platform::Quaternion Spread(float yawOffset = 0.0f) const;
    // A copy of bulletPrefab moving at bulletSpeed; null without a template.
    BulletController*   SpawnBullet(const platform::Vector3& position, const platform::Quaternion& rotation) const {
                            return SpawnBullet(bulletPrefab, position, rotation);
                        }
    BulletController*   SpawnBullet(const platform::PrefabRef& prefab, const platform::Vector3& position,
                                    const platform::Quaternion& rotation) const;
    // A tracer that flies the ray's length.
    void                SpawnTracer(const platform::Vector3& position, const platform::Quaternion& rotation,
                                    float length) const;
    void                ShowFlash() const;
};

}  // namespace game
