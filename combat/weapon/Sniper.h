#pragma once

#include "combat/weapon/Gun.h"
#include "platform/time/Routine.h"

namespace game {

class AimReticle;

// Aims with the stick's reach: the aimed point takes an instant 999 critical hit, then one ray
// pierces everything on the line of fire. The input hub and its reticle are reached through
// AimInput and AimReticle.
class Sniper final : public Gun {
public:
    static constexpr int kAimDamage = 999;
    static constexpr int kPenetrationCount = 999;

    platform::PrefabRef aimPrefab;
    float               maxAimlengt = 5.0f;
    platform::Ref<AimReticle> aimController;
    // The aimed world point.
    platform::Vector3   targetPos;
    platform::Ref<platform::Transform> mainTransform;

    // The Gun fields, "aimPrefab" (a template), "maxAimlengt".
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return true; }

    void                Attack() override;
    // The aimed instant hit on the enemy under targetPos, seen along the camera.
    void                CheckAim();

protected:
    void                Start() override;
    void                Update() override;

private:
    // Waits for the input hub and the UI, then puts the reticle up and widens the aim stick.
    platform::Routine   SetUpAim();
};

}  // namespace game
