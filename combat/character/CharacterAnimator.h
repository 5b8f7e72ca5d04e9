#pragma once

#include "combat/character/Character.h"
#include "foundation/util/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

class RPG;

// Wraps a model's animation state machine: names its parameters once, gives the characters
// their few commands, and forwards the clips' animation events to the owning Character.
class CharacterAnimator : public platform::Component {
public:
    // Which side an attack event concerns.
    enum class AttackEvent { AttackRight = 0, AttackLeft = 1 };

    // The state machine's parameter ids, hashed once per process.
    struct HashIds {
        int             Attack = platform::Animator::StringToHash("Attack");
        int             Hit = platform::Animator::StringToHash("Hit");
        int             Dead = platform::Animator::StringToHash("Dead");
        int             Move = platform::Animator::StringToHash("Move");
        int             AttackSpeed = platform::Animator::StringToHash("AttackSpeed");
        int             MoveSpeed = platform::Animator::StringToHash("MoveSpeed");
        int             AttackType = platform::Animator::StringToHash("AttackType");
        int             MoveType = platform::Animator::StringToHash("MoveType");
        int             HitType = platform::Animator::StringToHash("HitType");
        int             DeadType = platform::Animator::StringToHash("DeadType");
        int             Reload = platform::Animator::StringToHash("Reload");
        int             Knockback = platform::Animator::StringToHash("Knockback");
        int             KnockbackState = platform::Animator::StringToHash("KnockbackState");
        int             Revival = platform::Animator::StringToHash("Revival");
    };
    static const HashIds hashIds;

                        CharacterAnimator();

    void                AnimSpeed(float f);
    void                AnimType(int id, int type);
    void                Knockback();
    virtual void        Dead();
    virtual void        Hit();
    void                SetMoveSpeed(float speed) { moveSpeed = speed; }
    static AttackEvent  GetAttackEvent(int type) { return type == 1 ? AttackEvent::AttackLeft : AttackEvent::AttackRight; }

    // Animation-event receivers, called by name from the clips.
    void                AttackEventEnter(int type);
    void                AttackEventStay(int type);
    void                AttackEventExit(int type);
    void                AttackEventWait(int type);
    void                DeadEvent(int type);
    // The rocket launcher's reload motion has ended: its rocket shows again.
    void                ReloadEnd();

    Character*          Owner() const { return character.Get(); }
    platform::Animator* StateMachine() const { return stateMachine.Get(); }

protected:
    void                Awake() override;
    void                Start() override;
    bool                WantsUpdate() const override { return false; }

    float               moveSpeed = 1.0f;

private:
    static int          EventInt(const platform::MessageArg& arg);

    platform::Ref<Character> character;
    platform::Ref<platform::Animator> stateMachine;
    Timer               hitTime;
    // Looked up at the first reload end, and again only when that launcher is gone.
    platform::Ref<RPG>  rpg;
};

template <typename T>
T* Character::GetComponentAnimator() {
    if (T* existing = GetComponentInChildren<T>(true)) {
        return existing;
    }
    if (platform::Animator* controller = GetComponentInChildren<platform::Animator>(true)) {
        return &controller->GetGameObject().AddComponent<T>();
    }
    platform::Log::Error("existence is animator!!");
    return nullptr;
}

}  // namespace game
