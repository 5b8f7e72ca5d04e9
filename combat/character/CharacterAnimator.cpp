/*
 * Sits between an animation state machine and the character above it in the hierarchy. Commands
 * flow down as parameters, triggers and playback speed; clip events flow up through handlers
 * registered by name in Awake, which turn the event number into a side and call the owner. The
 * owner is looked up only in Start, so events and speed changes before that are dropped.
 */
#include "combat/character/CharacterAnimator.h"

#include "combat/weapon/RPG.h"

#include <any>

namespace game {
namespace {

constexpr float kHitReactionGate = 0.5f;

}  // namespace

const CharacterAnimator::HashIds CharacterAnimator::hashIds{};

CharacterAnimator::CharacterAnimator() : hitTime(kHitReactionGate, false) {}

void CharacterAnimator::Awake() {
    stateMachine = GetComponent<platform::Animator>();
    // Marks the gate as elapsed at once, so the first hit reaction need not wait out the interval.
    hitTime.SetTimeUp();
    RegisterMessage("AttackEventEnter", [this](const platform::MessageArg& arg) { AttackEventEnter(EventInt(arg)); });
    RegisterMessage("AttackEventStay", [this](const platform::MessageArg& arg) { AttackEventStay(EventInt(arg)); });
    RegisterMessage("AttackEventExit", [this](const platform::MessageArg& arg) { AttackEventExit(EventInt(arg)); });
    RegisterMessage("AttackEventWait", [this](const platform::MessageArg& arg) { AttackEventWait(EventInt(arg)); });
    RegisterMessage("DeadEvent", [this](const platform::MessageArg& arg) { DeadEvent(EventInt(arg)); });
    RegisterMessage("ReloadEnd", [this] { ReloadEnd(); });
}

void CharacterAnimator::Start() {
    character = GetComponentInParent<Character>();
}

int CharacterAnimator::EventInt(const platform::MessageArg& arg) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so an event
    // without an int counts as 0, which GetAttackEvent maps to AttackRight.
    if (const int* value = std::any_cast<int>(&arg)) {
        return *value;
    }
    return 0;
}

void CharacterAnimator::AnimSpeed(float f) {
    const Character* owner = character.Get();
    platform::Animator* machine = stateMachine.Get();
    if (owner == nullptr || machine == nullptr) {
        return;
    }
    // A dead owner keeps normal speed whatever is asked: a request for 0.5 still sets 1.0, so a
    // slow cannot drag out the death motion.
    machine->SetSpeed(owner->isDead ? 1.0f : f);
}

void CharacterAnimator::AnimType(int id, int type) {
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->SetInteger(id, type);
    }
}

void CharacterAnimator::Knockback() {
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->Rebind();
        machine->SetTrigger(hashIds.Knockback);
    }
}

void CharacterAnimator::Dead() {
    if (platform::Animator* machine = stateMachine.Get()) {
        // The reset comes before the trigger so that it cannot discard it; both speeds then return
        // to 1 in case a slow was active.
        machine->Rebind();
        machine->SetSpeed(1.0f);
        machine->SetFloat(hashIds.MoveSpeed, 1.0f);
        machine->SetTrigger(hashIds.Dead);
    }
}

void CharacterAnimator::Hit() {
    if (!hitTime.timeup()) {
        return;
    }
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->SetTrigger(hashIds.Hit);
    }
}

void CharacterAnimator::AttackEventEnter(int type) {
    Character* owner = character.Get();
    const platform::Animator* machine = stateMachine.Get();
    if (owner == nullptr || machine == nullptr) {
        return;
    }
    const int lastLayer = machine->LayerCount() - 1;
    // Drops a late enter event once the last layer is already blending into an AttackExit state,
    // as it would switch the attack on again.
    if (machine->IsInTransition(lastLayer) && machine->GetNextAnimatorStateInfo(lastLayer).IsTag("AttackExit")) {
        return;
    }
    owner->AttackEvent(true, static_cast<int>(GetAttackEvent(type)));
}

void CharacterAnimator::AttackEventStay(int type) {
    Character* owner = character.Get();
    const platform::Animator* machine = stateMachine.Get();
    if (owner == nullptr || machine == nullptr) {
        return;
    }
    const int lastLayer = machine->LayerCount() - 1;
    // A non-zero time in the next state is read as a blend under way, and the event is then
    // ignored.
    const bool transitioning = machine->GetNextAnimatorStateInfo(lastLayer).normalizedTime != 0.0f;
    if (machine->GetCurrentAnimatorStateInfo(lastLayer).IsTag("AttackStay") && !transitioning) {
        owner->AttackEvent(true, static_cast<int>(GetAttackEvent(type)));
    }
}

void CharacterAnimator::AttackEventExit(int type) {
    // Has no state check, unlike enter and stay, so switching the attack off is not held back by a
    // blend.
    if (Character* owner = character.Get()) {
        owner->AttackEvent(false, static_cast<int>(GetAttackEvent(type)));
    }
}

void CharacterAnimator::AttackEventWait(int) {
    if (Character* owner = character.Get()) {
        owner->AttackWait();
    }
}

void CharacterAnimator::DeadEvent(int type) {
    if (Character* owner = character.Get()) {
        owner->DeadEvent(type);
    }
}

void CharacterAnimator::ReloadEnd() {
    if (!rpg) {
        rpg = GetComponentInChildren<RPG>(true);
    }
    if (RPG* launcher = rpg.Get()) {
        launcher->ReloadEnd();
    }
}

}  // namespace game
