#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class PetAI;

// The pet's animation driver: the pet's few commands to its state machine, and the clips'
// attack events back to the pet.
class PetAnimator : public platform::Component {
public:
    // The state machine's parameter ids, hashed once for every pet.
    struct HashIds {
        int             Attack = platform::Animator::StringToHash("Attack");
        int             Move = platform::Animator::StringToHash("Move");
        int             MoveSpeed = platform::Animator::StringToHash("MoveSpeed");
        int             AttackState = platform::Animator::StringToHash("AttackState");
    };
    static const HashIds hashIds;

    platform::Ref<PetAI> petAI;

    // False while the current state is tagged "Attack", refreshed every frame.
    bool                MoveState() const { return moveState; }

    void                Attack();
    void                Move(bool isMove);
    void                AttackState(bool isAttack);
    void                MoveSpeed(float speed);

    // Animation-event receivers, called by name from the attack clip.
    void                AttackEventEnter();
    void                AttackEventExit();

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;

private:
    platform::Ref<platform::Animator> stateMachine;
    bool                moveState = true;
};

}  // namespace game
