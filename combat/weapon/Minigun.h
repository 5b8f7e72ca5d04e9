#pragma once

#include "combat/weapon/Gun.h"
#include "foundation/util/Timer.h"

namespace game {

// Continuous fire: one ray every 0.15 s while firing, each hit the unrolled damage with a push
// along the shot. The barrel spins up and down on its own; shots do not wait for it.
class Minigun final : public Gun {
public:
    static constexpr float kShotInterval = 0.15f;
    static constexpr float kBarrelSpeed = 50.0f;
    static constexpr float kBarrelChange = 100.0f;   // degrees per frame, per second
    static constexpr float kPush = 5.0f;

    platform::Ref<platform::Transform> tfBarrel;
    bool                isAttack = false;
    float               currenBarrelSpeed = 0.0f;
    float               targetBarrelSpeed = 0.0f;
    // Starts timed out, so the first shot falls on the first frame of firing.
    Timer               bulletCheck{kShotInterval, false};

    // The Gun fields, "tfBarrel" (a reference into the template).
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return true; }

    void                OnHit(HitCollider& hitCollider, Character& target, int penetrationCount) override;
    void                Attack() override;
    void                Stop() override;

protected:
    void                Awake() override;
    void                Update() override;
};

}  // namespace game
