/*
 * Gives a fighting body its damage gate, debuffs, slows and knock-back. For the damaging debuffs,
 * SetDebuff raises a flag and feeds a stacking record, whose routine ticks until the flag drops or
 * its time runs out. Update eases the slow values toward targets the debuffs set, while the
 * knock-back routine chooses the phases and FixedUpdate moves the body during the slide. Flags,
 * tint and invincibility are shared by all of these. Awake has to run first, because it finds the
 * components and readies the records for a first application.
 */
#include "combat/character/Character.h"

#include "combat/character/CharacterAnimator.h"
#include "combat/character/CharacterParts.h"
#include "foundation/resource/ResourceMgr.h"
#include "platform/assets/FieldReader.h"
#include "foundation/util/CustomMathf.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Projector.h"
#include "platform/time/Time.h"

#include <cmath>

namespace game {
namespace {

using platform::Time;
using platform::Vector3;

// Measured from the last accepted application, not from the first, so each accepted one gives the
// effect another full four seconds.
constexpr float kEffectDuration = 4.0f;
constexpr float kBaseTickInterval = 1.5f;
constexpr float kFreezingTickInterval = 1.5f;
// Slow time is used up at ten units a second, so a slow applied with a duration of 20 lasts two
// seconds.
constexpr float kSlowTimeDecay = 10.0f;
constexpr float kSlideSeconds = 0.5f;
// The slide's length as a steady 60 frames a second gives it: the per-frame step grows with
// the elapsed time, so over 30 frames the body travels moveLength x 2/60 x (0 + 1 + ... + 29).
constexpr float kSlideLengthFactor = 14.5f;
constexpr float kGetUpSeconds = 1.0f;

constexpr Debuff kAllDebuffs[] = {Debuff::None, Debuff::Blaze, Debuff::Freezing, Debuff::Poison,
                                  Debuff::Stun, Debuff::Fetters, Debuff::Slow};

}  // namespace

Character::DebuffProperty::DebuffProperty(float gate, int stacks) : reiterationTime(gate, false), maxReiteration(stacks) {}

// The stack limit also sets how finely an effect ramps up: burn and freeze go from weakest to
// strongest in two steps, poison in four.
Character::Character() : blazeProperty(1.0f, 3), freezingProperty(1.0f, 3), poisonProperty(1.5f, 5) {}

void Character::ReadFields(const platform::FieldReader& fields) {
    fields.Read("moveSpeedOffset", moveSpeedOffset);
}

void Character::Awake() {
    body = GetComponent<platform::Rigidbody>();
    capsule = GetComponent<platform::CapsuleCollider>();
    soundEmitter = GetComponent<platform::AudioSource>();
    characterParts = GetComponent<CharacterParts>();
    if (platform::AudioSource* emitter = soundEmitter.Get()) {
        emitter->SetVolume(platform::AudioSettings::EffectsVolume());
    }
    isInvincible.Clear();
    isDead = false;
    isUncontroll.Clear();
    // Comes after the parts lookup and the clearing of invincibility, because it repaints the
    // tint, which reads the one and is sent to the other.
    SetCurrentDebuffs(Debuff::None);
    for (const Debuff debuff : kAllDebuffs) {
        debuffColliderCount[debuff] = 0;
    }
    for (DebuffProperty* property : {&blazeProperty, &freezingProperty, &poisonProperty}) {
        property->reiterationTime.SetTimeUp();  // idle: the first application is accepted at once
    }
}

void Character::Update() {
    const float step = Time::DeltaTime();
    // Animation slow is eased first, and movement eases by itself only once the animation has
    // reached its target. The rate is one unit per second, so thawing from 0 to 1 takes a second.
    if (animationSlowValue != targetAmimSlowValue) {
        SetAnimationSlow(platform::Mathf::MoveTowards(animationSlowValue, targetAmimSlowValue, step));
    } else {
        SetMoveSlow(platform::Mathf::MoveTowards(moveSlowValue, targetMoveSlowValue, step));
    }
    if (slowTimeValue > 0.0f) {
        slowTimeValue -= kSlowTimeDecay * step;
        if (slowTimeValue <= 0.0f) {
            EndTimedSlow();
        }
    } else {
        slowTimeValue = 0.0f;
    }
    if (platform::AudioSource* emitter = soundEmitter.Get()) {
        emitter->SetPitch(Time::TimeScale());
        emitter->SetVolume(platform::AudioSettings::EffectsVolume());
    }
}

void Character::OnDisable() {
    // Disabling stopped every routine: forget the ones we were tracking.
    knockbackProcess = {};
    knockbackPhase = KnockbackPhase::Idle;
    // The stopped routine can no longer release its own hold, so without this the character would
    // come back invincible and out of control.
    HoldKnockback(false);
    for (DebuffProperty* property : {&blazeProperty, &freezingProperty, &poisonProperty}) {
        property->process = {};
    }
}

bool Character::IsKnockedBack() const {
    // A handle can outlast its routine, so the engine is asked whether it is still running.
    return knockbackProcess && platform::Engine::Current().Routines().IsRunning(knockbackProcess);
}

void Character::FixedUpdate() {
    if (knockbackPhase != KnockbackPhase::Sliding) {
        return;
    }
    // Quadratic ease-in, like the per-frame growth of the original slide, but on time.
    const float before = std::min(slideElapsed / kSlideSeconds, 1.0f);
    slideElapsed += Time::DeltaTime();
    const float after = std::min(slideElapsed / kSlideSeconds, 1.0f);
    // Moves by the difference of two squares, so the pieces add up to exactly slideStep whatever
    // the step length. With 0.02 second steps the first covers 0.0016 of the way and the last
    // reaches 1.
    const Vector3 delta = slideStep * (after * after - before * before);
    if (platform::Rigidbody* rigidbody = body.Get()) {
        rigidbody->MovePosition(rigidbody->Position() + delta);
    } else {
        GetTransform().SetPosition(GetTransform().Position() + delta);
    }
    if (slideElapsed >= kSlideSeconds) {
        // This phase change is what KnockbackProcess waits for, so it is set even when no stun
        // follows.
        knockbackPhase = KnockbackPhase::Stunned;
    }
}

void Character::Hit(int damage, HitType, bool isCritical, bool isAnim) {
    // The gate for ordinary hits. The three-argument Hit called below is the overridable part, and
    // whoever calls it directly has to make these checks first, as DealTick does.
    if (isInvincible || damage <= 0 || isDead) {
        return;
    }
    Hit(damage, isCritical, isAnim);
}

void Character::Dead() {
    if (platform::Projector* shadow = GetComponentInChildren<platform::Projector>(true)) {
        shadow->SetEnabled(false);
    }
}

void Character::ResetDir(const Vector3& dir) {
    platform::Transform& node = GetTransform();
    Vector3 euler = node.EulerAngles();
    // Yaw is measured from the z axis: (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90. The
    // factor turns radians into degrees, and the other two angles keep their values.
    euler.y = std::atan2(dir.x, dir.z) * 57.29578f;
    node.SetEulerAngles(euler);
}

void Character::SetCharacterAnimator(CharacterAnimator* animator) {
    characterAnimator = animator;
}

void Character::SetCurrentDebuffs(Debuff value) {
    // The flag changes in these methods all go through here, so the body's colour cannot fall
    // behind its state.
    debuffs = value;
    RefreshTint();
}

platform::Color Character::StateTint() const {
    // The order is the priority: a body that is invincible, burning and poisoned shows gold, then
    // red once the protection ends, then green once the fire is out.
    if (isInvincible) {
        return platform::Color(1.0f, 215.0f / 255.0f, 0.0f, 1.0f);
    }
    if (HasAny(debuffs, Debuff::Blaze)) {
        return platform::Color(1, 0, 0, 1);
    }
    if (HasAny(debuffs, Debuff::Freezing)) {
        return platform::Color(0, 0, 1, 1);
    }
    if (HasAny(debuffs, Debuff::Poison)) {
        return platform::Color(0, 1, 0, 1);
    }
    return platform::Color::White();
}

void Character::RefreshTint() {
    if (CharacterParts* parts = characterParts.Get()) {
        parts->StateColor(StateTint());
    }
}

void Character::SetAnimationSlow(float value) {
    const float clamped = platform::Mathf::Clamp01(value);
    animationSlowValue = clamped;
    // A freeze slows the feet together with the animation, so both movement values are
    // overwritten, including a target set by a separate slow.
    moveSlowValue = clamped;
    targetMoveSlowValue = clamped;
    if (CharacterAnimator* animator = characterAnimator.Get()) {
        animator->AnimSpeed(clamped);
    }
}

void Character::SetMoveSlow(float value) {
    moveSlowValue = platform::Mathf::Clamp01(value);
}

int Character::DebuffColliderCount(Debuff debuff) const {
    // Uses find because operator[] would insert a missing entry and cannot be called on a const
    // map.
    const auto found = debuffColliderCount.find(debuff);
    return found == debuffColliderCount.end() ? 0 : found->second;
}

const Character::DebuffProperty& Character::Property(Debuff debuff) const {
    switch (debuff) {
        case Debuff::Freezing: return freezingProperty;
        case Debuff::Poison: return poisonProperty;
        default: return blazeProperty;
    }
}

void Character::SetDebuff(Debuff debuff, float value, float durationTime) {
    // No criticals and zero accuracy: a burn or freeze tick then rolls anywhere from 0 to its full
    // damage, while poison ignores accuracy and deals the full amount.
    SetDebuff(debuff, value, durationTime, 0.0f, 0.0f, 0.0f);
}

void Character::SetDebuff(Debuff debuff, float value, float durationTime, float criProbability, float criValue,
                          float accuracy) {
    // Truncates, so 7.9 becomes 7, and a value below 1 becomes 0, which raises no stored damage.
    const int damage = static_cast<int>(value);
    switch (debuff) {
        case Debuff::Blaze:
            // The flag goes up before the routine starts, because the routine's loop tests it on
            // entry and would otherwise end without a tick.
            SetCurrentDebuffs(debuffs | Debuff::Blaze);
            SpawnEffect(blazeProperty, "Flamethrower_Burn");
            SetDebuffProperty(damage, criProbability, criValue, accuracy, blazeProperty, &Character::BlazeProcess);
            break;
        case Debuff::Freezing:
            SetCurrentDebuffs(debuffs | Debuff::Freezing);
            SpawnEffect(freezingProperty, "Flamethrower_Cold");
            SetDebuffProperty(damage, criProbability, criValue, accuracy, freezingProperty,
                              &Character::FreezingProcess);
            break;
        case Debuff::Poison:
            SetCurrentDebuffs(debuffs | Debuff::Poison);
            SetDebuffProperty(damage, criProbability, criValue, accuracy, poisonProperty, &Character::PoisonProcess);
            break;
        case Debuff::Stun:
            // A second stun while one is running does not lengthen it; only the first starts a
            // timer.
            if (!HasAny(debuffs, Debuff::Stun)) {
                SetCurrentDebuffs(debuffs | Debuff::Stun);
                StartCoroutine(TimeProcess(Debuff::Stun, durationTime));
            }
            SlowCheck();
            break;
        case Debuff::Fetters:
            if (!HasAny(debuffs, Debuff::Stun)) {
                SlowCheck();
            }
            break;
        case Debuff::Slow:
            if (!HasAny(debuffs, Debuff::Stun | Debuff::Fetters)) {
                // Overlapping slows combine into the longest remaining time and the strongest
                // value: 0.5 followed by 0.8 stays at 0.5.
                slowTimeValue = std::max(slowTimeValue, durationTime);
                targetMoveSlowValue = std::min(targetMoveSlowValue, value);
            }
            break;
        default:
            break;
    }
    // Fetters and Slow get their flag only here; for the others it is already set.
    SetCurrentDebuffs(debuffs | debuff);
}

void Character::SpawnEffect(DebuffProperty& property, const char* templateName) {
    if (property.effect) {
        return;
    }
    if (platform::Transform* mounted = CustomMathf::Spawn<platform::Transform>(ResourceMgr::GetEffect(templateName),
                                                                                 &GetTransform())) {
        property.effect = &mounted->GetGameObject();
    }
}

void Character::SetDebuffProperty(int damage, float criProbability, float criValue, float accuracy,
                                  DebuffProperty& property, platform::Routine (Character::*process)()) {
    // An application that comes too early is dropped whole: it adds no stack, raises no damage and
    // does not extend the time.
    if (!property.reiterationTime.timeup()) {
        return;
    }
    property.reiterationCount = std::clamp(property.reiterationCount + 1, 1, property.maxReiteration);
    // Damage and its critical and accuracy numbers are replaced together, so they always come from
    // the same hit. After 30, a hit of 20 still adds a stack and renews the time but keeps the
    // numbers of the 30.
    if (damage > property.maxDmage) {
        property.maxDmage = damage;
        property.criProbability = criProbability;
        property.criValue = criValue;
        property.accuracy = accuracy;
    }
    property.time = Time::GameTime();
    // A running routine is left alone; it reads the shared record each frame and so picks up the
    // new stack and time by itself.
    if (!property.process || !platform::Engine::Current().Routines().IsRunning(property.process)) {
        property.process = StartCoroutine((this->*process)());
    }
}

void Character::ResetProperty(DebuffProperty& property) {
    property.reiterationCount = 0;
    property.maxDmage = 0;
    property.reiterationTime.SetTimeUp();
    if (platform::GameObject* effect = property.effect.Get()) {
        platform::Object::Destroy(effect);
    }
    property.effect.Reset();
    if (property.process) {
        const platform::RoutineId running = property.process;
        // The handle is cleared before the stop, so the record no longer points at the routine
        // while it is being stopped.
        property.process = {};
        StopCoroutine(running);
    }
}

int Character::RollTickDamage(const DebuffProperty& property, bool withAccuracy, bool& isCritical) const {
    int damage = property.maxDmage;
    if (withAccuracy) {
        // With accuracy 0.8 and maximum 50 the roll starts at 40. The min keeps an accuracy above
        // 1 from pushing the lower bound past the maximum.
        const int lowest = std::min(platform::Mathf::RoundToInt(property.accuracy * property.maxDmage), property.maxDmage);
        damage = platform::Random::Range(lowest, property.maxDmage + 1);
    }
    isCritical = CustomMathf::CriticalDamage(damage, property.criProbability, property.criValue);
    return damage;
}

void Character::DealTick(int damage, bool isCritical) {
    if (!isInvincible && damage > 0 && !isDead) {
        Hit(damage, isCritical, true);
    }
}

platform::Routine Character::StackedTicks(Debuff flag, DebuffProperty& property, bool withAccuracy) {
    float sinceTick = 9999.0f;  // the first tick lands inside the call that starts the effect
    while (Time::GameTime() - property.time < kEffectDuration && HasAny(debuffs, flag)) {
        const float stackFraction = property.maxReiteration > 1
            ? static_cast<float>(property.reiterationCount - 1) / static_cast<float>(property.maxReiteration - 1)
            : 0.0f;
        // One stack ticks at the base interval and a full set at hitLimit. For a three-stack
        // effect the second stack lies halfway between them.
        const float interval = platform::Mathf::Lerp(kBaseTickInterval, hitLimit, stackFraction);
        if (sinceTick > interval) {
            bool isCritical = false;
            const int damage = RollTickDamage(property, withAccuracy, isCritical);
            DealTick(damage, isCritical);
            sinceTick = 0.0f;
        }
        sinceTick += Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    // Cleared before ResetProperty, which would otherwise try to stop the very routine that is
    // calling it.
    property.process = {};
    SetCurrentDebuffs(debuffs & ~flag);
    ResetProperty(property);
}

platform::Routine Character::BlazeProcess() {
    return StackedTicks(Debuff::Blaze, blazeProperty, true);
}

platform::Routine Character::PoisonProcess() {
    return StackedTicks(Debuff::Poison, poisonProperty, false);
}

platform::Routine Character::FreezingProcess() {
    DebuffProperty& property = freezingProperty;
    float sinceTick = kFreezingTickInterval;  // strictly greater is needed: the first tick is next frame
    while (Time::GameTime() - property.time < kEffectDuration && HasAny(debuffs, Debuff::Freezing)) {
        const float stackFraction = property.maxReiteration > 1
            ? static_cast<float>(property.reiterationCount - 1) / static_cast<float>(property.maxReiteration - 1)
            : 0.0f;
        // The first stack leaves the speed at 1, the second halves it and the third stops the
        // body. The min means a target never rises while the freeze lasts.
        targetAmimSlowValue = std::min(targetAmimSlowValue, platform::Mathf::Lerp(1.0f, 0.0f, stackFraction));
        if (sinceTick > kFreezingTickInterval) {
            bool isCritical = false;
            const int damage = RollTickDamage(property, true, isCritical);
            DealTick(damage, isCritical);
            sinceTick = 0.0f;
        }
        sinceTick += Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    property.process = {};
    targetAmimSlowValue = 1.0f;
    SetCurrentDebuffs(debuffs & ~Debuff::Freezing);
    ResetProperty(property);
}

platform::Routine Character::TimeProcess(Debuff debuff, float delayTime) {
    float elapsed = 0.0f;
    while (elapsed < delayTime && HasAny(debuffs, debuff)) {
        elapsed += Time::DeltaTime();
        co_await platform::NextFrame{};
    }
    SetCurrentDebuffs(debuffs & ~debuff);
}

void Character::SlowCheck() {
    const bool inSlowVolume = DebuffColliderCount(Debuff::Slow) > 0;
    // Keeps the slow only while its time or a volume still supports it. Stun and Fetters skip that
    // test, so they lift the slow in either case.
    if (!HasAny(debuffs, Debuff::Stun | Debuff::Fetters) && (slowTimeValue > 0.0f || inSlowVolume)) {
        return;
    }
    targetMoveSlowValue = 1.0f;
    SetCurrentDebuffs(debuffs & ~Debuff::Slow);
}

// A timed slow wears off with its time, unless a slowing volume still holds the body.
void Character::EndTimedSlow() {
    slowTimeValue = 0.0f;
    if (HasAny(debuffs, Debuff::Slow) && DebuffColliderCount(Debuff::Slow) == 0) {
        targetMoveSlowValue = 1.0f;
        SetCurrentDebuffs(debuffs & ~Debuff::Slow);
    }
}

void Character::DebuffColliderEnter(Debuff debuff) {
    ++debuffColliderCount[debuff];
}

void Character::DebuffColliderExit(Debuff debuff) {
    int& count = debuffColliderCount[debuff];
    // An exit without a matching enter leaves the count at 0, so a later enter still counts as 1.
    count = std::max(count - 1, 0);
    // Overlapping pools: only leaving the last one lifts the slow.
    if (count == 0) {
        targetMoveSlowValue = 1.0f;
        SetCurrentDebuffs(debuffs & ~Debuff::Slow);
    }
}

void Character::DebuffClear(Debuff debuff) {
    // Dropping the flag also ends the effect: a running tick routine sees it at its next check,
    // leaves its loop and cleans up its record.
    SetCurrentDebuffs(debuffs & ~debuff);
}

void Character::DebuffClearAll() {
    for (DebuffProperty* property : {&blazeProperty, &freezingProperty, &poisonProperty}) {
        ResetProperty(*property);
    }
    // The flags and slows go too, so nothing stays frozen or slowed with no routine to end it.
    targetAmimSlowValue = 1.0f;
    targetMoveSlowValue = 1.0f;
    slowTimeValue = 0.0f;
    SetCurrentDebuffs(Debuff::None);
}

void Character::Force(const Vector3& force) {
    if (platform::Rigidbody* rigidbody = body.Get()) {
        rigidbody->AddForce(force, platform::ForceMode::Impulse);
    }
}

void Character::ExplosionForce(float force, const Vector3& position, float radius) {
    if (platform::Rigidbody* rigidbody = body.Get()) {
        rigidbody->AddExplosionForce(force, position, radius, 0.0f, platform::ForceMode::Impulse);
    }
}

void Character::Knockback(const Vector3& dir, float moveLength, float stunTime) {
    // Refusing while one is in progress protects the slide, since a second routine would overwrite
    // the step and elapsed time the first depends on.
    if (isDead || HasAny(debuffs, Debuff::Stun) || isInvincible || IsKnockedBack()) {
        return;
    }
    // The body faces against the push, toward where the blow came from.
    ResetDir(dir * -1.0f);
    knockbackProcess = StartCoroutine(KnockbackProcess(dir, moveLength, stunTime));
}

// The knock-back's own hold: releasing it leaves a revival's or a skill's protection standing.
void Character::HoldKnockback(bool held) {
    isInvincible.Set(HeldFlag::Reason::Knockback, held);
    isUncontroll.Set(HeldFlag::Reason::Knockback, held);
}

// The direction is taken by value because the routine runs on after Knockback has returned, when a
// reference to the caller's vector could be dangling.
platform::Routine Character::KnockbackProcess(Vector3 dir, float moveLength, float stunTime) {
    AttackEvent(false, static_cast<int>(CharacterAnimator::AttackEvent::AttackLeft));
    AttackEvent(false, static_cast<int>(CharacterAnimator::AttackEvent::AttackRight));
    HoldKnockback(true);
    if (CharacterAnimator* animator = characterAnimator.Get()) {
        animator->AnimType(CharacterAnimator::hashIds.KnockbackState, 1);
        animator->Knockback();
    }
    // Step and elapsed time are set before the phase, because the phase is what lets FixedUpdate
    // begin moving the body.
    slideStep = dir * (moveLength * kSlideLengthFactor);
    slideElapsed = 0.0f;
    knockbackPhase = KnockbackPhase::Sliding;
    co_await platform::WaitUntil{[this] { return knockbackPhase != KnockbackPhase::Sliding; }};

    // The hold is released for the stun, so the knock-back does not shield a stunned character,
    // and is taken again while it gets up. With a two second stun the whole sequence lasts about
    // 3.5 seconds.
    HoldKnockback(false);
    if (stunTime > 0.0f) {
        SetDebuff(Debuff::Stun, 0.0f, stunTime);
        float elapsed = 0.0f;
        // Also ends when the stun flag is cleared early, so a cured character starts getting up at
        // once.
        while (elapsed < stunTime && HasAny(debuffs, Debuff::Stun)) {
            elapsed += Time::DeltaTime();
            co_await platform::NextFrame{};
        }
    }
    knockbackPhase = KnockbackPhase::GettingUp;
    HoldKnockback(true);
    if (CharacterAnimator* animator = characterAnimator.Get()) {
        animator->AnimType(CharacterAnimator::hashIds.KnockbackState, 2);
    }
    co_await platform::WaitForSeconds{kGetUpSeconds};
    HoldKnockback(false);
    knockbackPhase = KnockbackPhase::Idle;
    knockbackProcess = {};
}

}  // namespace game
