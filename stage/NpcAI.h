#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
class NavMeshAgent;
class Rigidbody;
}  // namespace platform

namespace game {

class Character;
class EnemyPointMgr;
class NpcAnimator;
class NpcCharacter;

// The enemy's behaviour, on a child of its root: chases the target over the navigation mesh,
// stops in attack range, turns to the target and fires the attack animation on a timer. The
// attack's effect belongs to the enemy character, reached through the animation's events.
class NpcAI : public platform::Component {
public:
    static constexpr float kRadToDeg = 57.29578f;

    platform::Ref<platform::NavMeshAgent> nav;
    platform::Ref<NpcCharacter> npcCharacter;
    platform::Ref<NpcAnimator> npcAnimator;
    float               moveSpeedOffset = 1.0f;
    float               attackTime = 3.0f;
    float               moveAngleSpeed = 999.0f;
    float               attackAngleSpeed = 200.0f;
    std::vector<std::string> attackSound;
    // Target minus own position, flat.
    platform::Vector3   direction;
    float               attackTimeCheck = 0.0f;
    float               moveSmoothing = 0.0f;
    float               moveSpeed = 0.0f;
    platform::Ref<EnemyPointMgr> enmeyPointMgr;
    platform::Ref<platform::GameObject> enmeyPosition;
    float               playerLangthTime = 30.0f;
    float               respawnTime = 0.0f;
    platform::Ref<Character> targetCharacter;

    // "moveSpeedOffset", "attackTime", "moveAngleSpeed", "attackAngleSpeed", "attackSound".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                SetRespawnData(EnemyPointMgr* pointMgr, platform::GameObject* positionIcon, float farTime);
    void                SetAnimator(NpcAnimator& animator);
    void                SetSpeed(float speed);

    virtual void        EnemyPositionCheck() {}
    // True while in attack range (the charger: also while busy with its attack).
    virtual bool        AIProcess();
    virtual void        Initialize() {}
    // Something stopped the enemy's attack; nothing here.
    virtual void        Hit() {}
    // Moves the enemy to a fresh spawn point near the player.
    void                Respawn();

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;

    float               StoppingDistance() const;
    float               AnimationSlow() const;
    float               MoveSlow() const;
    // Turns the enemy's yaw toward the target by at most maxDegrees, the shorter way.
    void                TurnToTarget(float maxDegrees);
    void                PlayAttackSound() const;

    platform::Ref<platform::Transform> node;
    platform::Ref<platform::Rigidbody> body;

private:
    // Far from the player for playerLangthTime: moved closer.
    void                FarAwayCheck();
    void                StopDeadBody();
    void                ApplyAgentSpeed();
    // Paths toward the target while the agent stands on the mesh; off it, waits (logged once)
    // for the far-away respawn to bring it back.
    void                SteerAgent(platform::NavMeshAgent& agent, const platform::Vector3& target);

    bool                isBodyStopped = false;
    bool                isOffMeshLogged = false;
};

}  // namespace game
