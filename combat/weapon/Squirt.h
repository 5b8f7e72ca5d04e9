#pragma once

#include "combat/character/Debuff.h"
#include "combat/weapon/Ranged.h"
#include "foundation/util/Timer.h"

#include <string>
#include <vector>

namespace platform {
class ParticleSystem;
}

namespace game {

class GunFlash;

// A stream weapon: while firing, a particle stream plays from the muzzle and every 0.2 s an
// invisible bolt flies along the line of fire, giving each character it passes through the
// weapon's status effect instead of direct damage. A shield or wall closer than the muzzle stops
// the stream and its bolts.
class Squirt : public Ranged {
public:
    static constexpr float kBoltInterval = 0.2f;
    static constexpr float kRayLength = 100.0f;
    // The stream's reach when nothing stands in front.
    static constexpr float kOpenDistance = 999.0f;
    static constexpr int kBoltPenetration = 999;

    platform::PrefabRef flash;
    platform::PrefabRef particlePrefab;
    float               bulletSpeed = 100.0f;
    // Read by no rule.
    float               startOffset = 0.0f;
    // How far a bolt travels.
    float               dist = 500.0f;
    platform::Ref<platform::ParticleSystem> particle;
    platform::Ref<platform::Transform> particleTransform;
    bool                isAttack = false;
    // Timed out while idle, so firing sends a bolt on its first frame.
    Timer               bulletCheck{kBoltInterval, false};
    platform::Ref<GunFlash> gunFlash;
    // Filter names every bolt gets.
    std::vector<std::string> hitTags{"Enemy", "EnemyShield"};

    // The Ranged fields, "flash", "particlePrefab" (templates), "bulletSpeed", "startOffset",
    // "dist", "hitTags".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                Attack() override;
    void                Stop() override;

    // The stream's reach from the muzzle along dir: up to the first shield or wall, or
    // kOpenDistance; 0 or less when one stands closer than the muzzle.
    float               StreamDistance(const platform::Vector3& dir);

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;
    void                OnDestroy() override;

    // The weapon's status effect on a struck character, rolled from its current numbers.
    void                ApplyDebuff(Character& target, Debuff debuff) const;

private:
    void                SendBolt();
};

}  // namespace game
