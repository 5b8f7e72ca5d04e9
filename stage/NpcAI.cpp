/*
 * Drives an enemy each frame: Update works out the flat direction to the target and asks AIProcess
 * whether the enemy is in attack range. If so, the agent halts and AIProcess has done the turning
 * and striking; if not, the agent is steered to the target and FarAwayCheck may move a straggler.
 * Subclasses replace AIProcess and rely on direction being fresh when Update calls it. Nothing
 * runs until the character, target and animator are all set.
 */
#include "stage/NpcAI.h"

#include "foundation/common/Common.h"
#include "foundation/ui/OffShadowReceive.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "stage/EnemyMgr.h"
#include "stage/EnemyPointMgr.h"
#include "stage/NpcAnimator.h"
#include "stage/NpcCharacter.h"

#include <cmath>

namespace game {

using platform::Time;

void NpcAI::ReadFields(const platform::FieldReader& fields) {
    fields.Read("moveSpeedOffset", moveSpeedOffset);
    fields.Read("attackTime", attackTime);
    fields.Read("moveAngleSpeed", moveAngleSpeed);
    fields.Read("attackAngleSpeed", attackAngleSpeed);
    fields.Read("attackSound", attackSound);
}

void NpcAI::Awake() {
    node = &GetTransform();
    body = GetComponentInParent<platform::Rigidbody>();
    nav = GetComponentInParent<platform::NavMeshAgent>();
    // Starting with a full timer lets the first strike come as soon as the target is in range.
    attackTimeCheck = attackTime;
}

void NpcAI::Start() {
    npcCharacter = GetComponentInParent<NpcCharacter>();
    if (Character* target = EnemyMgr::PlayerTarget()) {
        targetCharacter = target;
    }
    if (NpcCharacter* enemy = npcCharacter.Get()) {
        OffShadowReceive::Off(&enemy->GetGameObject());
    }
}

void NpcAI::SetRespawnData(EnemyPointMgr* pointMgr, platform::GameObject* positionIcon, float farTime) {
    enmeyPointMgr = pointMgr;
    enmeyPosition = positionIcon;
    playerLangthTime = farTime;
}

void NpcAI::SetAnimator(NpcAnimator& animator) {
    npcAnimator = &animator;
    Initialize();
}

void NpcAI::SetSpeed(float speed) {
    // This is the speed before slowing; ApplyAgentSpeed multiplies in MoveSlow each time, so
    // slowing never builds up in moveSpeed.
    moveSpeed = moveSpeedOffset * speed;
}

float NpcAI::StoppingDistance() const {
    const platform::NavMeshAgent* agent = nav.Get();
    // Without an agent the reach is 0, and no distance is below it, so AIProcess never reports
    // being in range.
    return agent != nullptr ? agent->stoppingDistance : 0.0f;
}

float NpcAI::AnimationSlow() const {
    const NpcCharacter* enemy = npcCharacter.Get();
    return enemy != nullptr ? enemy->animationSlow() : 1.0f;
}

float NpcAI::MoveSlow() const {
    const NpcCharacter* enemy = npcCharacter.Get();
    return enemy != nullptr ? enemy->moveSlow() : 1.0f;
}

void NpcAI::Update() {
    NpcCharacter* enemy = npcCharacter.Get();
    const Character* target = targetCharacter.Get();
    NpcAnimator* animator = npcAnimator.Get();
    if (enemy == nullptr || target == nullptr || animator == nullptr || Time::TimeScale() == 0.0f) {
        return;
    }
    platform::NavMeshAgent* agent = nav.Get();
    // Either death halts the agent, but only the enemy's own death stops its coroutines and
    // capsule. If just the target died, the agent is enabled again once the target is no longer
    // dead.
    if (target->isDead || enemy->isDead) {
        if (enemy->isDead) {
            StopDeadBody();
        }
        if (agent != nullptr) {
            agent->SetEnabled(false);
        }
        animator->Move(0.0f);
        return;
    }
    if (enemy->animationSlow() == 0.0f) {
        // Frozen: the agent keeps no speed of its own either.
        ApplyAgentSpeed();
        return;
    }
    if (agent != nullptr) {
        agent->SetEnabled(true);
    }
    const platform::Vector3 targetPosition = target->GetTransform().Position();
    direction = targetPosition - enemy->GetTransform().Position();
    // Height is dropped, so a target on a step above counts by its flat distance and does not
    // affect the turn.
    direction.y = 0.0f;

    const float step = Time::DeltaTime();
    if (AIProcess()) {
        if (agent != nullptr) {
            agent->isStopped = true;
        }
        // The walk blend fades by 1 per second, so from 0.5 it reaches 0 in half a second.
        moveSmoothing = platform::Mathf::MoveTowards(moveSmoothing, 0.0f, step);
        animator->Move(moveSmoothing);
    } else {
        // Pace is the share of the permitted speed actually reached; the test on speed avoids
        // dividing by 0 when movement is slowed to nothing.
        const float pace = agent != nullptr && agent->speed > 0.0f ? agent->Velocity().Magnitude() / agent->speed : 0.0f;
        // The blend follows at twice the pace per second, at most 2: a pace of 0.5 moves it by up
        // to 1 per second. At pace 0 the rate is 0 too, and the blend keeps its value.
        moveSmoothing = platform::Mathf::MoveTowards(moveSmoothing, pace, step * platform::Mathf::Clamp(2.0f * pace, 0.0f, 2.0f));
        animator->Move(moveSmoothing);
        if (agent != nullptr) {
            agent->angularSpeed = moveAngleSpeed * enemy->animationSlow();
            agent->isStopped = false;
            SteerAgent(*agent, targetPosition);
        }
        FarAwayCheck();
    }
    ApplyAgentSpeed();
}

void NpcAI::SteerAgent(platform::NavMeshAgent& agent, const platform::Vector3& target) {
    if (!agent.IsOnNavMesh()) {
        // The flag is reset once the agent is back on the mesh, so each spell off it logs one
        // warning instead of one per frame.
        if (!isOffMeshLogged) {
            platform::Log::Warningf("NpcAI: '{}' is off the navigation mesh; it waits to be respawned", Name());
            isOffMeshLogged = true;
        }
        return;
    }
    isOffMeshLogged = false;
    agent.SetDestination(target);
}

void NpcAI::ApplyAgentSpeed() {
    if (platform::NavMeshAgent* agent = nav.Get()) {
        agent->speed = moveSpeed * MoveSlow();
    }
}

void NpcAI::StopDeadBody() {
    // Update calls this on every frame while the enemy is dead, but the work is needed once.
    if (isBodyStopped) {
        return;
    }
    isBodyStopped = true;
    // This also ends routines begun by subclasses, such as a charge in progress.
    StopAllCoroutines();
    if (NpcCharacter* enemy = npcCharacter.Get()) {
        if (platform::CapsuleCollider* capsule = enemy->Capsule()) {
            capsule->SetEnabled(false);
        }
    }
}

bool NpcAI::AIProcess() {
    if (!(direction.Magnitude() < StoppingDistance())) {
        return false;
    }
    const float step = Time::DeltaTime();
    TurnToTarget(step * attackAngleSpeed * AnimationSlow());
    attackTimeCheck += step * AnimationSlow();
    if (attackTimeCheck > attackTime) {
        PlayAttackSound();
        if (NpcAnimator* animator = npcAnimator.Get()) {
            animator->Attack();
        }
        // Any overshoot is dropped, so strikes are slightly more than attackTime apart, by up to a
        // frame.
        attackTimeCheck = 0.0f;
    }
    return true;
}

void NpcAI::TurnToTarget(float maxDegrees) {
    NpcCharacter* enemy = npcCharacter.Get();
    if (enemy == nullptr) {
        return;
    }
    platform::Transform& placement = enemy->GetTransform();
    platform::Vector3 euler = placement.EulerAngles();
    // With x first, the angle is a yaw measured from the z axis: direction (0, 0, 1) gives 0
    // degrees and (1, 0, 0) gives 90.
    const float wanted = std::atan2(direction.x, direction.z) * kRadToDeg;
    // The turn takes the shorter way across the 360 mark: from 350 towards 10 with a limit of 5 it
    // reaches 355. Pitch and roll are left alone.
    euler.y = platform::Mathf::MoveTowardsAngle(euler.y, wanted, maxDegrees);
    placement.SetEulerAngles(euler);
}

void NpcAI::PlayAttackSound() const {
    if (const NpcCharacter* enemy = npcCharacter.Get()) {
        enemy->PlayOneOf(attackSound);
    }
}

void NpcAI::FarAwayCheck() {
    const NpcCharacter* enemy = npcCharacter.Get();
    const Character* target = targetCharacter.Get();
    if (enemy == nullptr || target == nullptr) {
        return;
    }
    // Unlike direction, this distance includes height.
    const float distance = (target->GetTransform().Position() - enemy->GetTransform().Position()).Magnitude();
    if (distance <= Common::RespawnDistance) {
        respawnTime = 0.0f;
        return;
    }
    // The time must pass in one stretch, since coming back within RespawnDistance resets it. A
    // playerLangthTime of 0 moves the enemy on the first frame it is too far.
    if (respawnTime >= playerLangthTime) {
        Respawn();
        respawnTime = 0.0f;
    }
    respawnTime += Time::DeltaTime();
}

void NpcAI::Respawn() {
    NpcCharacter* enemy = npcCharacter.Get();
    EnemyPointMgr* points = enmeyPointMgr.Get();
    if (enemy == nullptr) {
        return;
    }
    platform::NavMeshAgent* agent = nav.Get();
    if (agent != nullptr) {
        // The agent is off during the jump so that it does not hold the body to its old place on
        // the mesh; enabling it afterwards lets it start from the new position.
        agent->SetEnabled(false);
    }
    enemy->GetTransform().SetPosition(points != nullptr ? points->GetRandomPoint() : EnemyPointMgr::Create().GetRandomPoint());
    if (agent != nullptr) {
        agent->SetEnabled(true);
    }
}

}  // namespace game
