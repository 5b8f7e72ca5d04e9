/*
 * Finds the muzzle and the point behind it from which shots are traced. The muzzle's forward
 * distance is measured on the first request and then reused.
 */
#include "combat/weapon/Ranged.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"

namespace game {

void Ranged::ReadFields(const platform::FieldReader& fields) {
    fields.Read("bulletPrefab", bulletPrefab);
    fields.Read("bulletPoint", bulletPoint);
}

void Ranged::Awake() {
    bulletPointLength = 0.0f;
}

platform::Transform& Ranged::Muzzle() const {
    if (platform::Transform* muzzle = bulletPoint.Get()) {
        return *muzzle;
    }
    return GetTransform();
}

platform::Vector3 Ranged::GetStartBulletPoint(const platform::Vector3& dir) {
    const platform::Vector3 muzzle = Muzzle().Position();
    // With the muzzle at (0.3, 1.2, 0.8) in the carrier's space the length is 0.8, and a forward
    // shot starts at local z 0, keeping the muzzle's side offset and height.
    if (bulletPointLength == 0.0f) {
        bulletPointLength = CarrierTransform().InverseTransformPoint(muzzle).z;
    }
    return muzzle - dir * bulletPointLength;
}

}  // namespace game
