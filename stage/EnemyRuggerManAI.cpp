/*
 * Runs a charge as a coroutine, AttackProcess, which AIProcess starts and which sets the phases,
 * while FixedUpdate moves the body. They meet in three flags: isAttackState spans the whole
 * charge, isAttackMove lets FixedUpdate move, and isHit, set by Hit, tells the coroutine to end
 * the rush. Hit is reached from the wall check here and from the enemy's own contact report.
 */
#include "stage/EnemyRuggerManAI.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "stage/NpcAnimator.h"
#include "stage/NpcCharacter.h"

namespace game {
namespace {

// Walls and obstacles: the static level geometry on the default layer.
constexpr platform::LayerMask kWallLayers = platform::LayerMask(1u);

}  // namespace

void EnemyRuggerManAI::ReadFields(const platform::FieldReader& fields) {
    NpcAI::ReadFields(fields);
    fields.Read("attackMoveLength", attackMoveLength);
    fields.Read("deshSpeed", deshSpeed);
}

void EnemyRuggerManAI::Awake() {
    NpcAI::Awake();
    isAttackState = false;
}

bool EnemyRuggerManAI::AIProcess() {
    const float reach = StoppingDistance();
    const bool inRange = direction.SqrMagnitude() < reach * reach;
    if (inRange && !isAttackState) {
        // Set before the coroutine starts, so later frames in range do not start a second charge.
        isAttackState = true;
        StartCoroutine(AttackProcess());
    }
    // Staying true for the whole charge keeps NpcAI::Update from steering the agent after the
    // target when it leaves the range.
    return inRange || isAttackState;
}

platform::Routine EnemyRuggerManAI::AttackProcess() {
    if (NpcAnimator* animator = npcAnimator.Get()) {
        animator->Attack();
    }
    PlayOnEnemy("Zombie_charger_rush");
    attackTimeCheck = 0.0f;
    while (attackTimeCheck < attackTime) {
        const float step = platform::Time::DeltaTime();
        // Slowing stretches the aiming time: at 0.5 it lasts twice attackTime, and at 0 the loop
        // waits until the slowing ends.
        attackTimeCheck += step * AnimationSlow();
        TurnToTarget(step * kAimTurnSpeed);
        co_await platform::NextFrame{};
    }

    attackTimeCheck = 0.0f;
    PlayOnEnemy("Zombie_charger_attack");
    // State 1 covers the wind-up and the rush, 2 the rest, and 0 the time between charges.
    SetAttackState(1);
    co_await platform::WaitForSeconds{kWindUpTime};

    if (NpcAnimator* animator = npcAnimator.Get()) {
        animator->AttackEventEnter(0);
    }
    NpcCharacter* enemy = npcCharacter.Get();
    const platform::Vector3 start = enemy != nullptr ? enemy->GetTransform().Position() : platform::Vector3::Zero();
    // With the default length 20 and speed 10 the cap is 2 * 20 / 10 = 4 seconds, twice an
    // unhindered rush. It ends a rush that is slowed or stuck. A speed of 0 gives a cap of 0,
    // which avoids the division and skips the loop.
    const float rushCap = deshSpeed > 0.0f ? kRushTimeCapFactor * attackMoveLength / deshSpeed : 0.0f;
    rushTime = 0.0f;
    isAttackMove = true;
    // The enemy is fetched again after every wait because it may be gone by then.
    while (!isHit && rushTime < rushCap && (enemy = npcCharacter.Get()) != nullptr &&
           (enemy->GetTransform().Position() - start).SqrMagnitude() < attackMoveLength * attackMoveLength) {
        co_await platform::NextFrame{};
        rushTime += platform::Time::DeltaTime();
    }

    isAttackMove = false;
    SetAttackState(2);
    if (NpcCharacter* rushed = npcCharacter.Get()) {
        rushed->AttackEvent(false, 0);
    }
    co_await platform::WaitForSeconds{kRecoveryTime};
    SetAttackState(0);
    isAttackState = false;
    // Cleared after the rest, so a contact made while resting does not cut the next rush short.
    isHit = false;
}

void EnemyRuggerManAI::FixedUpdate() {
    NpcCharacter* enemy = npcCharacter.Get();
    // Death stops the coroutine, possibly in mid-rush with isAttackMove still set, so isDead has
    // to be tested here as well.
    if (!isAttackMove || enemy == nullptr || enemy->isDead) {
        return;
    }
    platform::Transform& placement = enemy->GetTransform();
    const platform::Vector3 step = placement.Forward() * (deshSpeed * platform::Time::DeltaTime() * enemy->moveSlow());
    const platform::CapsuleCollider* capsule = enemy->Capsule();
    const float radius = capsule != nullptr ? capsule->Radius() : 0.5f;
    // The ray starts inside the body, so the radius is added to the step: radius 0.5, step 0.2 and
    // margin 0.2 look 0.9 units ahead. On a hit the step is not taken.
    if (IsWallAhead(radius + step.Magnitude() + kWallMargin)) {
        Hit();
        return;
    }
    if (platform::Rigidbody* rigidbody = body.Get()) {
        rigidbody->MovePosition(placement.Position() + step);
    } else {
        placement.SetPosition(placement.Position() + step);
    }
}

bool EnemyRuggerManAI::IsWallAhead(float reach) const {
    const NpcCharacter* enemy = npcCharacter.Get();
    if (enemy == nullptr) {
        return false;
    }
    platform::RaycastHit hit;
    return platform::Physics::Raycast(enemy->MessagePoint(), enemy->GetTransform().Forward(), reach, kWallLayers, hit, false);
}

void EnemyRuggerManAI::Hit() {
    // Several physics steps or contacts may report before the coroutine wakes; only the first
    // plays the sound.
    if (isHit) {
        return;
    }
    PlayOnEnemy("Zombie_charger_rush_hit");
    isHit = true;
}

void EnemyRuggerManAI::PlayOnEnemy(const char* sound) const {
    if (const NpcCharacter* enemy = npcCharacter.Get()) {
        enemy->PlaySound(sound);
    }
}

void EnemyRuggerManAI::SetAttackState(int value) const {
    if (NpcAnimator* animator = npcAnimator.Get()) {
        animator->AnimType(attackState, value);
    }
}

}  // namespace game
