#pragma once

#include "combat/weapon/Weapon.h"
#include "platform/assets/Prefab.h"
#include "platform/math/Vector3.h"

namespace game {

// A weapon that shoots from a muzzle.
class Ranged : public Weapon {
public:
    // The visible bullet, projectile or stream carrier.
    platform::PrefabRef bulletPrefab;
    platform::Ref<platform::Transform> bulletPoint;
    // The muzzle's forward distance from the carrier's centre; 0 until first measured.
    float               bulletPointLength = 0.0f;

    // "bulletPrefab" (a template path), "bulletPoint" (a reference into the template).
    void                ReadFields(const platform::FieldReader& fields) override;

    // Where a shot along dir starts: behind the muzzle by bulletPointLength, level with the
    // carrier's centre for a forward shot. Callers pass bulletPointLength as the ray's offset
    // so the tracer length is measured from the muzzle.
    platform::Vector3   GetStartBulletPoint(const platform::Vector3& dir);

protected:
    void                Awake() override;
    // The muzzle node; the weapon's own node when the template names none.
    platform::Transform& Muzzle() const;
};

}  // namespace game
