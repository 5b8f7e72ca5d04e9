/*
 * Passes a pet's commands to its animator as parameters and returns the clip's attack events to
 * the PetAI above it in the hierarchy. Awake finds the animator and registers the events, Start
 * finds the pet, and Update keeps the flag that says whether an attack state is playing.
 */
#include "stage/pet/PetAnimator.h"

#include "platform/core/GameObject.h"
#include "stage/pet/PetAI.h"

namespace game {

const PetAnimator::HashIds PetAnimator::hashIds{};

void PetAnimator::Awake() {
    stateMachine = GetComponent<platform::Animator>();
    // The names must match the events set in the clip, or the attack is never reported.
    RegisterMessage("AttackEventEnter", [this](const platform::MessageArg&) { AttackEventEnter(); });
    RegisterMessage("AttackEventExit", [this](const platform::MessageArg&) { AttackEventExit(); });
}

void PetAnimator::Start() {
    petAI = GetComponentInParent<PetAI>();
}

void PetAnimator::Update() {
    const platform::Animator* machine = stateMachine.Get();
    // Reads layer 0 only. Without an animator the flag is true, so the pet is not held still.
    moveState = machine == nullptr || !machine->GetCurrentAnimatorStateInfo(0).IsTag("Attack");
}

void PetAnimator::Attack() {
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->SetTrigger(hashIds.Attack);
    }
}

void PetAnimator::Move(bool isMove) {
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->SetBool(hashIds.Move, isMove);
    }
}

void PetAnimator::AttackState(bool isAttack) {
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->SetBool(hashIds.AttackState, isAttack);
    }
}

void PetAnimator::MoveSpeed(float speed) {
    if (platform::Animator* machine = stateMachine.Get()) {
        machine->SetFloat(hashIds.MoveSpeed, speed);
    }
}

// A swing that is already blending into another state does not count.
void PetAnimator::AttackEventEnter() {
    PetAI* pet = petAI.Get();
    const platform::Animator* machine = stateMachine.Get();
    if (pet != nullptr && machine != nullptr && machine->GetNextAnimatorStateInfo(0).normalizedTime == 0.0f) {
        pet->AttackEvent(true);
    }
}

// Passed on without the blending test, so an end can reach the pet with no begin before it.
void PetAnimator::AttackEventExit() {
    if (PetAI* pet = petAI.Get()) {
        pet->AttackEvent(false);
    }
}

}  // namespace game
