#pragma once

#include "stage/NpcRanged.h"

namespace game {

class GunFlash;
class RaycastHitCollider;

// The gunner: each attack is one ray from its shoot point, with a visible bullet and a flash.
class NpcGun final : public NpcRanged {
public:
    platform::PrefabRef bulletPrefab;
    platform::PrefabRef flash;
    float               bulletSpeed = 100.0f;
    float               startOffset = 0.0f;
    platform::Ref<RaycastHitCollider> raycastHit;
    platform::Ref<GunFlash> gunFlash;
    // Degrees of random pitch and yaw on the visible bullet.
    float               coneAngle = 1.5f;
    // The shoot point's forward distance from the body; 0 until first measured.
    float               bulletPointLength = 0.0f;

    // The ranged fields, "bulletPrefab", "flash" (templates), "bulletSpeed", "startOffset",
    // "coneAngle".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                Initialize() override;
    void                AttackStart() override;

protected:
    // The body's ray source looks for the player and reports to OnHit.
    void                Awake() override;

private:
    void                Shoot();
};

}  // namespace game
