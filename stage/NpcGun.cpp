/*
 * Fires one shot per attack start: a ray along the body's forward direction reports its hits
 * through OnHit, while the spawned bullet and the flash show the shot.
 */
#include "stage/NpcGun.h"

#include "combat/hit/RaycastHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/GunFlash.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"

namespace game {

void NpcGun::ReadFields(const platform::FieldReader& fields) {
    NpcRanged::ReadFields(fields);
    fields.Read("bulletPrefab", bulletPrefab);
    fields.Read("flash", flash);
    fields.Read("bulletSpeed", bulletSpeed);
    fields.Read("startOffset", startOffset);
    fields.Read("coneAngle", coneAngle);
}

void NpcGun::Awake() {
    NpcRanged::Awake();
    raycastHit = GetComponentInChildren<RaycastHitCollider>(true);
    if (RaycastHitCollider* source = raycastHit.Get()) {
        source->SetHitProperty(0, {"Player"});
        TakeHitsFrom(source);
    }
}

void NpcGun::Initialize() {
    NpcRanged::Initialize();
    // The base Initialize has just set shootPoint, which this spawn needs.
    if (flash) {
        gunFlash = CustomMathf::Spawn<GunFlash>(flash, shootPoint.Get());
    }
}

void NpcGun::AttackStart() {
    NpcRanged::AttackStart();
    Shoot();
}

void NpcGun::Shoot() {
    const platform::Transform& placement = GetTransform();
    const platform::Vector3 dir = placement.Forward();
    if (bulletPointLength == 0.0f) {
        bulletPointLength = placement.InverseTransformPoint(ShootPosition()).z;
    }
    // Steps back from the shoot point by its forward distance, so the shot starts level with the
    // body: a point 0.8 ahead on an unscaled body is moved back 0.8. A target nearer than the
    // shoot point is therefore still in the ray's path.
    const platform::Vector3 start = ShootPosition() - dir * bulletPointLength;
    RaycastHitCollider* source = raycastHit.Get();
    const float length = source != nullptr ? source->Shoot(start, dir, bulletSpeed, bulletPointLength) : 0.0f;
    if (bulletPrefab) {
        // The spread turns only the bullet; the ray above has already gone straight along dir.
        const platform::Quaternion spread = platform::Quaternion::Euler(platform::Random::Range(-coneAngle, coneAngle),
                                                                        platform::Random::Range(-coneAngle, coneAngle), 0.0f);
        if (BulletController* bullet =
                CustomMathf::Spawn<BulletController>(bulletPrefab, start + dir * startOffset, placement.Rotation() * spread)) {
            bullet->speed = bulletSpeed;
            // Zero, as when there is no ray source, keeps the bullet's own dist.
            if (length != 0.0f) {
                bullet->dist = length;
            }
        }
    }
    if (GunFlash* muzzle = gunFlash.Get()) {
        muzzle->ShowFlash();
    }
}

}  // namespace game
