/*
 * Steers a pet by handing a navigation agent one destination a frame. Update measures the pet's
 * ground distance to the player and picks one of three branches: run back when too far, fight a
 * held or newly found target, or follow and rest. The branches share targetEnemy, isIdle and the
 * agent's stopped flag, so what one leaves behind shapes the next frame. Fight starts swings on a
 * timer, while the damage is dealt separately in AttackEvent.
 */
#include "stage/pet/PetAttackerAI.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Time.h"
#include "stage/EnemyMgr.h"
#include "stage/NpcCharacter.h"
#include "stage/pet/PetAnimator.h"

#include <cmath>
#include <limits>

namespace game {
namespace {

platform::Vector3 Flat(const platform::Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

void PetAttackerAI::ReadFields(const platform::FieldReader& fields) {
    PetAI::ReadFields(fields);
    fields.Read("recognitionLength", recognitionLength);
    fields.Read("idleMinLength", idleMinLength);
    fields.Read("idleMaxLength", idleMaxLength);
    fields.Read("attackLength", attackLength);
    fields.Read("attackSpeed", attackSpeed);
    fields.Read("attackTime", attackTime);
}

// Needs ability to be set already, since it is read here without a test. damage is a cached copy,
// so a change to the ability shows in hits after it is read again.
void PetAttackerAI::Initialize() {
    damage = ability->GetValue(Ability::Value::Default);
}

void PetAttackerAI::PetLevelUp(int type, int index, int level) {
    if (!ability) {
        return;
    }
    // The level goes in before the value is read back; the other way round, damage would stay one
    // level behind.
    ability->SetLevelUp(type, index, level);
    if (index == 0) {
        damage = ability->GetValue(Ability::Value::Default);
    }
}

void PetAttackerAI::AttackEvent(bool isAttack) {
    // The target may have been dropped or have moved off since the swing started, so both are
    // tested again here; a miss makes no sound.
    NpcCharacter* target = targetEnemy.Get();
    if (!isAttack || target == nullptr || !InReach(*target)) {
        return;
    }
    PlayAttackSound();
    target->Hit(damage, HitType::Normal, false, true);
}

void PetAttackerAI::Update() {
    // A copy that never got its record is a display model (a shop tile's).
    if (!ability) {
        return;
    }
    const Character* body = playerCharacter.Get();
    if (body == nullptr || body->isDead) {
        Halt();
        return;
    }
    platform::NavMeshAgent* agent = nav.Get();
    // Undoes Halt once there is a living body to follow again.
    if (agent != nullptr && !agent->Enabled()) {
        agent->SetEnabled(true);
    }
    const PetAnimator* animator = petAnimator.Get();
    // While the animator refuses movement the whole decision is skipped: the destination stays as
    // it was, no target is sought and the attack timer stands still.
    if (animator != nullptr && !animator->MoveState()) {
        return;
    }
    const platform::Vector3 centre = body->GetTransform().Position();
    const platform::Vector3 away = Flat(GetTransform().Position() - centre);
    // The point lies on the line from the player to the pet, at the player's height. With the
    // player at the origin, the pet at (10, 2, 0) and idleMinLength 3, it is (3, 0, 0), so the pet
    // approaches from its own side.
    const platform::Vector3 followPoint = centre + away.Normalized() * idleMinLength;

    platform::Vector3 destination;
    // Tested before any fighting, so a pet that chased too far gives up its target instead of
    // being drawn farther away.
    if (away.SqrMagnitude() > recognitionLength * recognitionLength) {
        destination = Leash(*body, followPoint);
    } else {
        // A held target is kept even if another enemy comes nearer; the search runs when there is
        // none.
        if (!targetEnemy) {
            targetEnemy = FindTarget(centre);
        }
        NpcCharacter* target = targetEnemy.Get();
        destination = target != nullptr ? Fight(*target) : Follow(*body, away.Magnitude(), followPoint);
    }
    if (agent != nullptr && agent->IsOnNavMesh()) {
        agent->SetDestination(destination);
    }
}

void PetAttackerAI::Halt() {
    platform::NavMeshAgent* agent = nav.Get();
    // The agent's enabled flag doubles as the mark that halting is done, so the steps below run
    // once and not on every frame the body stays dead.
    if (agent == nullptr || !agent->Enabled()) {
        return;
    }
    agent->SetEnabled(false);
    if (PetAnimator* animator = petAnimator.Get()) {
        animator->AttackState(false);
        animator->Move(false);
    }
    StopAllCoroutines();
}

platform::Vector3 PetAttackerAI::Leash(const Character& body, const platform::Vector3& followPoint) {
    MoveSpeed(body.moveSpeed * kLeashSpeedFactor);
    targetEnemy.Reset();
    if (PetAnimator* animator = petAnimator.Get()) {
        animator->Move(true);
        animator->AttackState(false);
    }
    return followPoint;
}

platform::Vector3 PetAttackerAI::Fight(NpcCharacter& target) {
    // Follow may have left the agent stopped while resting, and a stopped agent would not run to
    // the target.
    if (isIdle) {
        SetStopped(false);
    }
    SetStoppingDistance(attackLength);
    MoveSpeed(attackSpeed);
    const platform::Vector3 destination = target.GetTransform().Position();
    const float step = platform::Time::DeltaTime();
    // Time counts on the way to the target too, so a pet that has run for attackTime or longer
    // swings as soon as it is in reach.
    attackTimeCheck += step;
    const bool inReach = InReach(target);
    PetAnimator* animator = petAnimator.Get();
    if (inReach) {
        // The turn is limited by frame time: at 200 degrees per second, a 0.02 s frame allows 4
        // degrees.
        TurnTowards(Flat(destination - GetTransform().Position()), step * kTurnDegreesPerSecond);
        if (attackTimeCheck >= attackTime) {
            if (animator != nullptr) {
                animator->Attack();
            }
            attackTimeCheck = 0.0f;
        }
    }
    if (animator != nullptr) {
        animator->AttackState(inReach);
        animator->Move(!inReach);
    }
    // Comes after the reach-based animation calls so that its AttackState(false) has the last
    // word. Setting isIdle makes the next Follow stop the agent at once, unless the player is
    // beyond idleMaxLength.
    if (target.isDead) {
        targetEnemy.Reset();
        if (animator != nullptr) {
            animator->AttackState(false);
        }
        isIdle = true;
    }
    return destination;
}

platform::Vector3 PetAttackerAI::Follow(const Character& body, float distance, const platform::Vector3& followPoint) {
    SetStoppingDistance(0.0f);
    MoveSpeed(body.moveSpeed);
    PetAnimator* animator = petAnimator.Get();
    if (isIdle) {
        SetStopped(true);
        if (animator != nullptr) {
            animator->Move(false);
        }
        // Two distances keep the pet from flickering between rest and run. With the defaults it
        // rests below 3.2 and sets off above 6, so at 5 it carries on with whatever it was doing.
        if (distance > idleMaxLength) {
            SetStopped(false);
            if (animator != nullptr) {
                animator->Move(true);
            }
            isIdle = false;
        }
    }
    if (!isIdle && distance < idleMinLength + kIdleSettle) {
        // The agent is stopped by the isIdle block above on the next call, not in this one.
        isIdle = true;
    }
    return followPoint;
}

// The area is centred on the player, but the choice among those found is by distance from the pet.
// An empty result gives null, and on a tie the earlier one in the list stays.
NpcCharacter* PetAttackerAI::FindTarget(const platform::Vector3& centre) const {
    const std::vector<NpcCharacter*> found = EnemyMgr::AreaFindEnemys(centre, recognitionLength, true, {});
    const platform::Vector3 own = GetTransform().Position();
    NpcCharacter* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::max();
    for (NpcCharacter* enemy : found) {
        const float sqr = (enemy->GetTransform().Position() - own).SqrMagnitude();
        if (sqr < nearestSqr) {
            nearest = enemy;
            nearestSqr = sqr;
        }
    }
    return nearest;
}

// Height is ignored and the limit itself is out of reach: with attackLength 4, an offset of (3,
// 10, 2) gives 13 < 16 and counts.
bool PetAttackerAI::InReach(const NpcCharacter& target) const {
    return Flat(target.GetTransform().Position() - GetTransform().Position()).SqrMagnitude() < attackLength * attackLength;
}

void PetAttackerAI::TurnTowards(const platform::Vector3& offset, float maxDegrees) {
    platform::Transform& node = GetTransform();
    platform::Vector3 euler = node.EulerAngles();
    // x comes first because yaw is measured from the +z axis: an offset along +x gives 90 degrees,
    // one along +z gives 0.
    const float wanted = std::atan2(offset.x, offset.z) * platform::Mathf::kRad2Deg;
    euler.y = platform::Mathf::MoveTowardsAngle(euler.y, wanted, maxDegrees);
    node.SetEulerAngles(euler);
}

void PetAttackerAI::MoveSpeed(float speed) {
    if (platform::NavMeshAgent* agent = nav.Get()) {
        agent->speed = speed;
    }
    if (PetAnimator* animator = petAnimator.Get()) {
        // Ties the animation to the ground speed: the default attackSpeed of 7 plays at 2.1.
        animator->MoveSpeed(speed * kAnimationSpeedFactor);
    }
}

void PetAttackerAI::SetStopped(bool stopped) {
    if (platform::NavMeshAgent* agent = nav.Get()) {
        agent->isStopped = stopped;
    }
}

void PetAttackerAI::SetStoppingDistance(float distance) {
    if (platform::NavMeshAgent* agent = nav.Get()) {
        agent->stoppingDistance = distance;
    }
}

}  // namespace game
