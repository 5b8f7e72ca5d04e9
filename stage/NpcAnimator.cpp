/*
 * Feeds the run speed, the move amount and the attack trigger to the enemy's animation state
 * machine, and does nothing while that machine is absent.
 */
#include "stage/NpcAnimator.h"

namespace game {

void NpcAnimator::Update() {
    const Character* owner = Owner();
    platform::Animator* machine = StateMachine();
    if (owner == nullptr || machine == nullptr || owner->isDead) {
        return;
    }
    // Skipped once dead, so the last speed written stays.
    machine->SetFloat(hashIds.MoveSpeed, moveSpeed * owner->moveSlow());
}

void NpcAnimator::Move(float value) {
    platform::Animator* machine = StateMachine();
    if (Owner() != nullptr && machine != nullptr) {
        machine->SetFloat(hashIds.Move, value);
    }
}

void NpcAnimator::Attack() {
    if (platform::Animator* machine = StateMachine()) {
        machine->SetTrigger(hashIds.Attack);
    }
}

}  // namespace game
