#pragma once

#include "combat/character/Debuff.h"
#include "combat/character/HeldFlag.h"
#include "foundation/util/Timer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <array>
#include <functional>
#include <map>

namespace platform {
class AudioSource;
class CapsuleCollider;
class Rigidbody;
}  // namespace platform

namespace game {

class CharacterAnimator;
class CharacterParts;

// Every fighting body in a run: the player, the heavy-armour mech and every enemy. Health, the
// death callback, invincibility, status effects with their damage-over-time routines and slows,
// knock-back, the state tint, facing and physics pushes. All damage enters through Hit.
class Character : public platform::Component {
public:
    using deadCallback = std::function<void(Character&)>;

    // Stack state of one damage-over-time effect.
    struct DebuffProperty {
                        DebuffProperty(float gate, int stacks);

        Timer           reiterationTime;
        int             maxReiteration;
        int             reiterationCount = 0;
        int             maxDmage = 0;
        float           time = 0.0f;
        float           criProbability = 0.0f;
        float           criValue = 0.0f;
        float           accuracy = 0.0f;
        platform::RoutineId process;
        platform::Ref<platform::GameObject> effect;
    };

                        Character();

    int                 MaxHealth = 0;
    int                 Health = 0;
    bool                isDead = false;
    deadCallback        DeadCallback;
    float               moveSpeedOffset = 1.0f;
    float               moveSpeed = 0.0f;
    // Ignores Hit, knock-back and damage-over-time ticks while anything holds it.
    HeldFlag            isInvincible;
    // Input and hit reactions are ignored while anything holds it.
    HeldFlag            isUncontroll;
    float               hitLimit = 0.4f;

    // The one damage entry of every source. Ignored while invincible or dead, and for damage <= 0.
    void                Hit(int damage, HitType hitType, bool isCritical, bool isAnim);
    // The subclass's reaction to damage that passed the guards.
    virtual void        Hit(int damage, bool isCritical, bool isAnim) = 0;
    virtual void        Dead();
    // Sets the movement speed from a multiplier (times moveSpeedOffset) and publishes it.
    virtual void        RestMoveSpeed(float speed) = 0;
    virtual void        ResetDir(const platform::Vector3& dir);
    void                SetWorldMovespeed(float speed) { moveSpeed = speed; }

    void                Knockback(const platform::Vector3& dir, float moveLength, float stunTime);
    bool                IsKnockedBack() const;

    void                SetDebuff(Debuff debuff, float value, float durationTime);
    void                SetDebuff(Debuff debuff, float value, float durationTime, float criProbability, float criValue,
                                  float accuracy);
    void                DebuffColliderEnter(Debuff debuff);
    void                DebuffColliderExit(Debuff debuff);
    void                DebuffClear(Debuff debuff);
    // Ends every status effect: stacks, flags and the slows they caused.
    void                DebuffClearAll();

    void                Force(const platform::Vector3& force);
    void                ExplosionForce(float force, const platform::Vector3& position, float radius);

    // Animation events forwarded by the character's animator.
    virtual void        AttackEvent(bool isAttack, int eventType) { (void)isAttack; (void)eventType; }
    virtual void        AttackWait() {}
    virtual void        DeadEvent(int eventType) { (void)eventType; }

    // The driver of type T on the character or its children; added on the first animator's node
    // when there is none. Null (and logged) when the model has no animator at all. Defined in
    // CharacterAnimator.h.
    template <typename T> T* GetComponentAnimator();

    Debuff              currentDebuffs() const { return debuffs; }
    void                SetCurrentDebuffs(Debuff value);
    float               animationSlow() const { return animationSlowValue; }
    void                SetAnimationSlow(float value);
    float               moveSlow() const { return moveSlowValue; }
    void                SetMoveSlow(float value);
    float               targetMoveSlow() const { return targetMoveSlowValue; }
    float               targetAmimSlow() const { return targetAmimSlowValue; }
    float               slowTime() const { return slowTimeValue; }
    int                 DebuffColliderCount(Debuff debuff) const;
    const DebuffProperty& Property(Debuff debuff) const;
    platform::Color     StateTint() const;

    void                ReadFields(const platform::FieldReader& fields) override;

    platform::Rigidbody* Body() const { return body.Get(); }
    platform::CapsuleCollider* Capsule() const { return capsule.Get(); }
    platform::AudioSource* SoundEmitter() const { return soundEmitter.Get(); }
    CharacterParts*     Parts() const { return characterParts.Get(); }
    CharacterAnimator*  Animator() const { return characterAnimator.Get(); }

protected:
    void                Awake() override;
    void                Update() override;
    void                FixedUpdate() override;
    void                OnDisable() override;

    // Re-applies the state tint to the body; run after every change of the status flags.
    void                RefreshTint();
    void                SetCharacterAnimator(CharacterAnimator* animator);

private:
    enum class KnockbackPhase { Idle, Sliding, Stunned, GettingUp };

    void                SetDebuffProperty(int damage, float criProbability, float criValue, float accuracy,
                                          DebuffProperty& property, platform::Routine (Character::*process)());
    void                SpawnEffect(DebuffProperty& property, const char* templateName);
    void                ResetProperty(DebuffProperty& property);
    void                SlowCheck();
    void                EndTimedSlow();
    int                 RollTickDamage(const DebuffProperty& property, bool withAccuracy, bool& isCritical) const;
    void                DealTick(int damage, bool isCritical);
    platform::Routine   BlazeProcess();
    platform::Routine   FreezingProcess();
    platform::Routine   PoisonProcess();
    platform::Routine   StackedTicks(Debuff flag, DebuffProperty& property, bool withAccuracy);
    platform::Routine   TimeProcess(Debuff debuff, float delayTime);
    void                HoldKnockback(bool held);
    platform::Routine   KnockbackProcess(platform::Vector3 dir, float moveLength, float stunTime);

    platform::Ref<platform::Rigidbody> body;
    platform::Ref<platform::CapsuleCollider> capsule;
    platform::Ref<platform::AudioSource> soundEmitter;
    platform::Ref<CharacterParts> characterParts;
    platform::Ref<CharacterAnimator> characterAnimator;
    Debuff              debuffs = Debuff::None;
    float               animationSlowValue = 1.0f;
    float               moveSlowValue = 1.0f;
    float               targetMoveSlowValue = 1.0f;
    float               targetAmimSlowValue = 1.0f;
    float               slowTimeValue = 0.0f;
    std::map<Debuff, int> debuffColliderCount;
    DebuffProperty      blazeProperty;
    DebuffProperty      freezingProperty;
    DebuffProperty      poisonProperty;
    platform::RoutineId knockbackProcess;
    // The slide runs in the physics step; the routine only sequences the phases.
    KnockbackPhase      knockbackPhase = KnockbackPhase::Idle;
    platform::Vector3   slideStep;          // the full slide, distributed over kSlideSeconds
    float               slideElapsed = 0.0f;
};

}  // namespace game
