#pragma once

#include "platform/anim/Animator.h"
#include "platform/time/Routine.h"
#include "stage/NpcAI.h"

namespace game {

// The charger: in range it aims for attackTime, winds up, rushes straight ahead until it has
// covered attackMoveLength or run into something, then rests before it can charge again.
class EnemyRuggerManAI final : public NpcAI {
public:
    static constexpr float kAimTurnSpeed = 200.0f;   // degrees per second, whatever slows the body
    static constexpr float kWindUpTime = 0.5f;
    static constexpr float kRecoveryTime = 5.0f;
    // A rush never lasts longer than this many times its unhindered length.
    static constexpr float kRushTimeCapFactor = 2.0f;
    // Extra look-ahead for walls beyond the body's radius and the step.
    static constexpr float kWallMargin = 0.2f;

    float               attackMoveLength = 20.0f;
    float               deshSpeed = 10.0f;
    int                 attackState = platform::Animator::StringToHash("AttackState");
    bool                isAttackState = false;
    bool                isHit = false;
    bool                isAttackMove = false;

    // The AI fields, "attackMoveLength", "deshSpeed".
    void                ReadFields(const platform::FieldReader& fields) override;

    bool                AIProcess() override;
    // The rush struck something: it ends on the next frame.
    void                Hit() override;

protected:
    void                Awake() override;
    // The rush itself, in the physics step.
    void                FixedUpdate() override;

private:
    platform::Routine   AttackProcess();
    bool                IsWallAhead(float reach) const;
    void                PlayOnEnemy(const char* sound) const;
    void                SetAttackState(int value) const;

    float               rushTime = 0.0f;
};

}  // namespace game
