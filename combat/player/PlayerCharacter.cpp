/*
 * Keeps the player's state during a run: health and regeneration, weapon heat, skills, revival and
 * drops. SetWeapon comes before SetAbility, because SetAbility copies values from the equipped
 * weapon into the fields that Update and AttackEvent use and skips them without one. Timed effects
 * are coroutines whose handles are kept, so they can be ended early or found running. Skill2 and
 * the revival both borrow the mech from MechSwap: the skill is refused during a revival, and a
 * revival that cannot get the mech spends its whole time in the player's own body.
 */
#include "combat/player/PlayerCharacter.h"

#include "combat/input/JoystickController.h"
#include "combat/player/AlternativeCharacter.h"
#include "combat/player/FollowingEffect.h"
#include "combat/player/MechSwap.h"
#include "combat/player/PlayerAnimator.h"
#include "combat/player/PlayerController.h"
#include "combat/player/PlayerParts.h"
#include "combat/player/PlayerRunLinks.h"
#include "combat/skill/SupportingFire.h"
#include "combat/weapon/Weapon.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/CCharacterInfo.h"
#include "foundation/table/ShopItemInfo.h"
#include "foundation/table/SkillInfo.h"
#include "foundation/table/TableMgr.h"
#include "foundation/table/WeaponInfo.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace game {
namespace {

using GunValue = Weapon::Ability::GunValue;
using Value = PlayerCharacter::Ability::Value;

// Values of the type argument of SetAbilityLevelUp and GetAbilityLevel, naming whose ability is
// meant. Another value changes nothing and reads as level 0.
constexpr int kWeaponOwner = 1;
constexpr int kCharacterOwner = 2;
constexpr int kSkillOwner = 4;

constexpr const char* kLevelUpSound = "Ingame_levelup";
constexpr const char* kLevelUpEffect = "FX_Player_LvUP";
constexpr const char* kItemSound = "Ingame_itemget";
constexpr const char* kReviveEffect = "FX_Item_Revive";
constexpr const char* kImmortalEffect = "FX_Item_Revive_Immortal";

// A revival's timeline by how it was paid.
struct RevivalPlan {
    // Seconds spent in the mech; 0 leaves the mech out altogether.
    float               mechSeconds;
    // Seconds of invincibility in the player's own body, after any mech time.
    float               playerSeconds;
};
// Indexed by RevivalType, so the rows must keep the order of that enum. The second row lasts 20 +
// 10 = 30 seconds.
constexpr std::array<RevivalPlan, 3> kRevivalPlans{{{0.0f, 5.0f}, {20.0f, 10.0f}, {10.0f, 10.0f}}};

// What a drop does to the run; the three ids of a row share it.
enum class DropKind { Heal, Ammo, Gold };
struct DropRow {
    std::array<const char*, 3> ids;
    DropKind            kind;
    // The drop's whole value divided by this is the score it adds.
    int                 scoreDivisor;
    // Parallel to ids: the effect at an index belongs to the id at the same index.
    std::array<const char*, 3> effects;
};
constexpr std::array<DropRow, 3> kDropRows{{
    {{"drop001", "drop002", "drop003"}, DropKind::Heal, 5,
     {"FX_Item_SmallHeal", "FX_Item_LargeHeal", "FX_Item_FullHeal"}},
    {{"drop004", "drop005", "drop006"}, DropKind::Ammo, 4,
     {"FX_Item_SmallAmmo", "FX_Item_LargeAmmo", "FX_Item_FullAmmo"}},
    {{"drop007", "drop008", "drop009"}, DropKind::Gold, 1,
     {"FX_Item_SmallCoin", "FX_Item_LargeCoin", "FX_Item_FullCoin"}},
}};

bool IsInnate(int abilityType) {
    return abilityType == ObjectAbility::kInnate;
}

}  // namespace

PlayerCharacter::Ability::Ability(const CCharacterInfo& info) : ObjectAbility(info) {}

int PlayerCharacter::Ability::GetValue(Value value) const {
    // The cast drops the fraction, so 12.9 reads as 12.
    return static_cast<int>(GetAbility(0, static_cast<int>(value)));
}

void PlayerCharacter::ReadFields(const platform::FieldReader& fields) {
    Character::ReadFields(fields);
    fields.Read("standardCoolingTime", standardCoolingTime);
}

void PlayerCharacter::Awake() {
    Character::Awake();
    playerController = GetComponent<PlayerController>();
    // Null when the parts are of another type, which is why the methods below test it before use.
    playerParts = dynamic_cast<PlayerParts*>(Parts());
    isAttackPossibility = true;
    OverheatMax = 100.0f;
    overheat = 0.0f;
}

void PlayerCharacter::Start() {
    // A driver already set by SetWeapon is kept; the search is only for a body that has none yet.
    if (!playerAnimator) {
        playerAnimator = GetComponentInChildren<PlayerAnimator>(true);
        SetCharacterAnimator(playerAnimator.Get());
    }
    RestMoveSpeed(1.0f);
}

// ---- set-up --------------------------------------------------------------------------------

void PlayerCharacter::SetWeapon(std::string_view id) {
    PlayerParts* parts = playerParts.Get();
    if (parts == nullptr) {
        platform::Log::Errorf("PlayerCharacter: \"{}\" has no PlayerParts", GetGameObject().Name());
        return;
    }
    // The held weapon is reset and released before the next one is equipped, so the two never
    // overlap.
    parts->Reset();
    parts->ReleaseWeapon();
    const WeaponInfo* info = TableMgr::GetWeaponInfo(id);
    parts->EquipWeaponRight(info);
    // The driver is looked up again after equipping. The base class and the controller hold
    // references of their own, so all three are renewed together; otherwise the controller could
    // go on driving the earlier one.
    playerAnimator = GetComponentAnimator<PlayerAnimator>();
    SetCharacterAnimator(playerAnimator.Get());
    if (PlayerController* controller = playerController.Get()) {
        controller->playerAnimator = playerAnimator;
    }
    if (PlayerAnimator* driver = playerAnimator.Get(); driver != nullptr && info != nullptr) {
        driver->SetAnimatorController(info->aniControllerName);
    }
}

void PlayerCharacter::SetAbility(const CCharacterInfo& info) {
    // Must come first: HealthFull and ApplyCharacterSlot read the ability, and the latter returns
    // at once without it.
    ability.emplace(info);
    HealthFull();
    ApplyCharacterSlot(static_cast<int>(Value::MoveSpeed));
    for (const GunValue slot : {GunValue::Overheat, GunValue::AttackSpeed, GunValue::Cooling}) {
        ApplyWeaponSlot(static_cast<int>(slot));
    }
    SetSkillCoolTime();
    // Enabled last, when health, speed and heat values are in place.
    if (PlayerController* controller = playerController.Get()) {
        controller->SetEnabled(true);
    }
}

void PlayerCharacter::SetSkillCoolTime() {
    const std::vector<std::string>& skills = GameDataMgr::playerData.selectSkills;
    if (skills.empty()) {
        return;
    }
    // The fallback is stored first and replaced only by a finite cool-down above 0. A missing row,
    // NaN, infinity, 0 or a negative number therefore keeps it and is logged.
    skill1RefreshTime = kFallbackSkillCoolTime;
    const SkillInfo* skill = TableMgr::GetSkillInfo(skills.front());
    if (skill != nullptr && std::isfinite(skill->coolTime) && skill->coolTime > 0.0f) {
        skill1RefreshTime = skill->coolTime;
        return;
    }
    platform::Log::Errorf("PlayerCharacter: skill \"{}\" has no usable cool-down; it recharges in {} s", skills.front(),
                          kFallbackSkillCoolTime);
}

void PlayerCharacter::ApplyCharacterSlot(int index) {
    if (!ability) {
        return;
    }
    switch (static_cast<Value>(index)) {
        case Value::Defensive:
            break;  // read at every hit
        case Value::Health:
            // A health level also refills: 40 of 100 becomes 120 of 120 when the new maximum is
            // 120. This runs before the bar is rescaled, as the bar needs the new MaxHealth.
            HealthFull();
            if (PlayerRunLinks::rescaleHealthBar) {
                PlayerRunLinks::rescaleHealthBar(MaxHealth);
            }
            break;
        case Value::Recovery:
            recovery = ability->GetValue(Value::Recovery);
            // Covers a player who is already hurt when the level arrives. If the loop is running
            // this does nothing, and the loop picks up the new amount at its next tick.
            StartRecovery();
            break;
        case Value::MoveSpeed:
            // The value is a percentage on top of the base speed: 15 gives 1.15.
            RestMoveSpeed(1.0f + static_cast<float>(ability->GetValue(Value::MoveSpeed)) * 0.01f);
            break;
    }
}

void PlayerCharacter::ApplyWeaponSlot(int index) {
    const PlayerParts* parts = playerParts.Get();
    const Weapon* weapon = parts != nullptr ? parts->WeaponRight.Get() : nullptr;
    // Without a weapon or its ability, the heat and speed values stay as they are.
    if (weapon == nullptr || !weapon->ability) {
        return;
    }
    const Weapon::Ability& weaponAbility = *weapon->ability;
    switch (static_cast<GunValue>(index)) {
        case GunValue::Overheat:
            overheatValue = weaponAbility.GetValue(GunValue::Overheat);
            // Kept for SetAbilityLevelUp, which adds it to the heat with each damage level.
            overheatIncreaseValue = weaponAbility.GetAbilityLevel(0, index, 1);
            break;
        case GunValue::AttackSpeed:
            if (PlayerAnimator* driver = playerAnimator.Get()) {
                // A percentage: 120 plays attacks at 1.2 times the speed.
                driver->AttackSpeed(weaponAbility.GetValue(GunValue::AttackSpeed) * 0.01f);
            }
            break;
        case GunValue::Cooling:
            overheatCool = weaponAbility.GetValue(GunValue::Cooling);
            break;
        default:
            break;
    }
}

// ---- abilities -----------------------------------------------------------------------------

void PlayerCharacter::SetAbilityLevelUp(int type, int abilityType, int index, int level) {
    switch (type) {
        case kSkillOwner:
            skillLevel = level;
            break;
        case kCharacterOwner:
            if (ability) {
                ability->SetLevelUp(abilityType, index, level);
                // An innate level is stored in the ability but does not re-apply the slot, so it
                // causes no health refill here.
                if (!IsInnate(abilityType)) {
                    ApplyCharacterSlot(index);
                }
            }
            break;
        case kWeaponOwner:
            if (index == static_cast<int>(GunValue::Damage)) {
                // More damage costs more heat: with a heat of 5 and a step of 1, the next level
                // heats by 6. ApplyWeaponSlot has no case for the damage slot, so it does not
                // overwrite the sum afterwards.
                overheatValue += overheatIncreaseValue;
            }
            if (PlayerParts* parts = playerParts.Get()) {
                // The level must reach the weapon before ApplyWeaponSlot below reads its values
                // back.
                parts->EquipLevelUp(abilityType, index, level);
            }
            if (!IsInnate(abilityType)) {
                ApplyWeaponSlot(index);
            }
            break;
        default:
            break;
    }
}

int PlayerCharacter::GetAbilityLevel(int type, int abilityType, int index) const {
    switch (type) {
        case kSkillOwner:
            return skillLevel;
        case kCharacterOwner:
            return ability ? ability->GetAbilityLevel(abilityType, index) : 0;
        case kWeaponOwner:
            return playerParts ? playerParts->GetEquipLevel(abilityType, index) : 0;
        default:
            return 0;
    }
}

void PlayerCharacter::LevelUp() {
    if (platform::AudioSource* emitter = SoundEmitter()) {
        emitter->PlayOneShot(ResourceMgr::GetSound(kLevelUpSound));
    }
    FollowingEffect::Spawn(kLevelUpEffect, GetTransform().Position(), GetTransform());
}

void PlayerCharacter::SetMagnetItem(bool isEnable) {
    if (PlayerController* controller = playerController.Get()) {
        controller->SetDropItemMagnet(isEnable);
    }
}

// ---- health and regeneration ---------------------------------------------------------------

void PlayerCharacter::SetHealth(int value) {
    // With a maximum of 100, 120 becomes 100 and -5 becomes 0. The inner max keeps the upper bound
    // from dropping below 0, as std::clamp requires ordered bounds.
    health = std::clamp(value, 0, std::max(MaxHealth, 0));
    Health = health;  // mirrored, so a reader of the base's value sees the player's
    // A fatal hit passes here too; Dead then stops the regeneration again.
    if (health < MaxHealth) {
        StartRecovery();
    }
}

void PlayerCharacter::HealthFull() {
    // Without an ability the present maximum stays and is only refilled.
    MaxHealth = ability ? ability->GetValue(Value::Health) : MaxHealth;
    if (ability && MaxHealth <= 0) {
        platform::Log::Errorf("PlayerCharacter: the character's health reads {}; it plays with {}", MaxHealth, kFallbackHealth);
        // With a maximum of 0, SetHealth would clamp every value to 0 and the first hit would
        // kill.
        MaxHealth = kFallbackHealth;
    }
    health = MaxHealth;
    Health = health;
}

void PlayerCharacter::StartRecovery() {
    // An amount of 0 would leave the loop waiting for a full health it never reaches, and a second
    // loop would double the healing.
    if (recovery == 0 || isDead || isRecovery) {
        return;
    }
    recoveryProcess = StartCoroutine(RecoveryProcess());
}

void PlayerCharacter::StopRecovery() {
    if (recoveryProcess) {
        StopCoroutine(recoveryProcess);
        // A stopped routine does not reach its own closing lines, so the handle and the flag are
        // cleared here.
        recoveryProcess = {};
    }
    isRecovery = false;
}

platform::Routine PlayerCharacter::RecoveryProcess() {
    isRecovery = true;
    while (health < MaxHealth) {
        // The wait comes before the healing, so the first points arrive one full interval after
        // the loop starts.
        co_await platform::WaitForSeconds{kRecoveryInterval};
        // The player may have died during the wait, and a dead body must not gain health.
        if (isDead) {
            break;
        }
        // At 95 of 100 with a recovery of 10, health ends at 100 and the loop is done.
        health = std::min(health + recovery, MaxHealth);
        Health = health;
        if (PlayerRunLinks::showRecovery) {
            PlayerRunLinks::showRecovery(BodyCentre(), recovery);
        }
    }
    isRecovery = false;
    recoveryProcess = {};
}

// ---- heat ----------------------------------------------------------------------------------

void PlayerCharacter::SetOverheat(float value) {
    overheat = std::clamp(value, 0.0f, OverheatMax);
    // The flag is false while a lock runs, so heat staying at the maximum does not start a second
    // lock.
    if (overheat >= OverheatMax && isAttackPossibility) {
        coOverHeat = StartCoroutine(OverheatProcess());
    }
}

platform::Routine PlayerCharacter::OverheatProcess() {
    isAttackPossibility = false;
    // The lock leaves the heat itself alone, and Update does not cool while it lasts. Cooling
    // resumes once firing is open again.
    co_await platform::WaitForSeconds{kOverheatLockSeconds};
    isAttackPossibility = true;
    coOverHeat = {};
}

void PlayerCharacter::EndOverheatLock() {
    // The lock has one deadline: ending it early also ends its routine, so an older lock can
    // never re-open firing in the middle of a newer one.
    if (coOverHeat) {
        StopCoroutine(coOverHeat);
        coOverHeat = {};
    }
    isAttackPossibility = true;
}

void PlayerCharacter::Update() {
    Character::Update();
    // Heat rates are amounts per standardCoolingTime seconds. A frame of 0.02 s with a cooling
    // time of 0.5 s is a step of 0.04, so a rate of 20 changes the heat by 0.8.
    const float step = platform::Time::DeltaTime() / standardCoolingTime;
    const PlayerParts* parts = playerParts.Get();
    const bool streaming = parts != nullptr && parts->WeaponRight && parts->weaponType == PlayerParts::WeaponType::Squirt;
    // A Squirt weapon heats for as long as the trigger is held; a Gun heats once per shot in
    // AttackEvent.
    if (streaming && isAttackPush) {
        SetOverheat(overheat + step * overheatValue);
    }
    // Cooling also runs during fire, so a stream with a heat of 30 and a cooling of 10 gains 20
    // per cooling time.
    if (isAttackPossibility) {
        SetOverheat(overheat - step * overheatCool);
    }
}

// ---- firing --------------------------------------------------------------------------------

void PlayerCharacter::AttackEvent(bool isAttack, int eventType) {
    if (isDead) {
        return;
    }
    PlayerParts* parts = playerParts.Get();
    if (parts == nullptr) {
        return;
    }
    // Event type 1 means the left weapon; any other number means the right one.
    Weapon* weapon = (eventType == 1 ? parts->WeaponLeft : parts->WeaponRight).Get();
    if (weapon == nullptr) {
        return;
    }
    if (!isAttack) {
        weapon->Stop();
        // Ends the per-frame heating in Update along with the fire.
        isAttackPush = false;
        return;
    }
    weapon->Attack();
    if (parts->weaponType == PlayerParts::WeaponType::Gun) {
        // The whole cost is added at once, and SetOverheat starts the lock if this shot fills the
        // scale.
        SetOverheat(overheat + overheatValue);
    } else {
        isAttackPush = true;
    }
}

void PlayerCharacter::AttackWait() {
    if (const PlayerParts* parts = playerParts.Get()) {
        for (const platform::Ref<Weapon>& held : {parts->WeaponRight, parts->WeaponLeft}) {
            if (Weapon* weapon = held.Get()) {
                weapon->AttackWait();
            }
        }
    }
}

// ---- damage and death ----------------------------------------------------------------------

bool PlayerCharacter::IsStunnedOrUncontrollable() const {
    return HasAny(currentDebuffs(), Debuff::Stun) || isUncontroll;
}

platform::Vector3 PlayerCharacter::BodyCentre() const {
    const platform::CapsuleCollider* volume = Capsule();
    // Without a capsule the centre is simply the transform's position.
    return GetTransform().Position() + (volume != nullptr ? volume->Center() : platform::Vector3::Zero());
}

void PlayerCharacter::Hit(int damage, bool, bool isAnim) {
    const int defence = ability ? ability->GetValue(Value::Defensive) : 0;
    if (PlayerRunLinks::showHitFlash) {
        PlayerRunLinks::showHitFlash();
    }
    // Defence is a flat deduction: 30 against 12 takes 18, and 10 against 12 takes 0. The floor
    // keeps a strong defence from healing.
    const int taken = std::max(0, damage - defence);
    if (PlayerRunLinks::showPlayerHit) {
        PlayerRunLinks::showPlayerHit(BodyCentre(), taken);
    }
    SetHealth(health - taken);
    if (CharacterParts* parts = Parts()) {
        parts->HitEffect();
    }
    if (health <= 0) {
        Dead();
        // Returning here keeps the hit reaction from playing over the death animation.
        return;
    }
    const JoystickController* hub = JoystickController::Instance();
    const bool firing = hub != nullptr && hub->isAttack;
    // The reaction is skipped while firing, stunned or out of control, so it does not break into
    // those animations; the damage has been taken either way.
    if (!firing && !IsStunnedOrUncontrollable() && isAnim) {
        if (PlayerAnimator* driver = playerAnimator.Get()) {
            driver->Hit();
        }
    }
}

void PlayerCharacter::Dead() {
    if (PlayerParts* parts = playerParts.Get()) {
        parts->StopAttack();
    }
    // Update heats on this flag, so a stream held at the moment of death must not leave it set.
    isAttackPush = false;
    StopRecovery();
    if (PlayerAnimator* driver = playerAnimator.Get()) {
        driver->Dead();
    }
    // Set before the callback, so whoever is told of the death already finds the player dead.
    isDead = true;
    if (DeadCallback) {
        DeadCallback(*this);
    }
}

// ---- movement ------------------------------------------------------------------------------

void PlayerCharacter::RestMoveSpeed(float speed) {
    // The controller and the animator receive the same number, which keeps the steps in time with
    // the ground covered. A factor of 1.15 with an offset of 2 gives 2.3.
    const float scaled = speed * moveSpeedOffset;
    if (PlayerController* controller = playerController.Get()) {
        controller->SetMoveSpeed(scaled);
    }
    if (PlayerAnimator* driver = playerAnimator.Get()) {
        driver->SetMoveSpeed(scaled);
    }
}

void PlayerCharacter::ResetDir(const platform::Vector3& dir) {
    Character::ResetDir(dir);
    if (PlayerController* controller = playerController.Get()) {
        controller->ResetRoot(dir);
    }
}

// ---- skills --------------------------------------------------------------------------------

void PlayerCharacter::Skill1(std::function<void()> callback) {
    SupportingFire::CreateSkill(GetTransform().Position(), skillLevel, std::move(callback));
}

void PlayerCharacter::Skill2(std::function<void()> callback) {
    if (minigunSkillRunning || IsReviving()) {
        platform::Log::Warning("PlayerCharacter: the heavy armour is refused while the mech is in use");
        return;
    }
    // A refusal leaves the skill state untouched, and the callback is neither stored nor called.
    if (!MechSwap::Instance().ChangeMinigun(*this, true)) {
        return;
    }
    minigunSkillRunning = true;
    endSkillCallBack = std::move(callback);
    // Level 2 lasts 2 * 5 + 15 = 25 seconds, counted from the start of the swap, so the transition
    // is part of it.
    endSkill2Process = StartCoroutine(EndSkill2After(static_cast<float>(skillLevel) * 5.0f + 15.0f));
    // Held for a reason of its own, because MechSwap releases its hold as soon as the transition
    // is over.
    isInvincible.Hold(HeldFlag::Reason::HeavyArmour);
}

platform::Routine PlayerCharacter::EndSkill2After(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    // Cleared before the call, or EndSkill2 would stop the very routine it is running in.
    endSkill2Process = {};
    EndSkill2();
}

void PlayerCharacter::EndSkill2() {
    // The timer and an early end can both arrive here; the flag lets only the first one through,
    // so the callback runs once.
    if (!minigunSkillRunning) {
        return;
    }
    if (endSkill2Process) {
        StopCoroutine(endSkill2Process);
        endSkill2Process = {};
    }
    minigunSkillRunning = false;
    // The result is not needed: if the mech is already lost the return is refused, and the skill
    // still ends.
    MechSwap::Instance().ChangeReturn(true);
    isInvincible.Release(HeldFlag::Reason::HeavyArmour);
    // The field is emptied before the call, so a callback stored by the called code is not wiped
    // afterwards.
    if (std::function<void()> callback = std::exchange(endSkillCallBack, nullptr)) {
        callback();
    }
}

// ---- revival -------------------------------------------------------------------------------

bool PlayerCharacter::IsReviving() const {
    // The handle alone does not prove a running revival, so the engine is asked too. A routine
    // stopped from elsewhere then does not block the next revival.
    return revivalProcess && platform::Engine::Current().Routines().IsRunning(revivalProcess);
}

void PlayerCharacter::RevivalProcess(int type) {
    // The number becomes an index into kRevivalPlans, so it has to be within the table.
    if (type < 0 || type >= static_cast<int>(kRevivalPlans.size())) {
        platform::Log::Errorf("PlayerCharacter: revival type {} is unknown; gold is assumed", type);
        type = static_cast<int>(RevivalType::Gold);
    }
    if (IsReviving()) {
        platform::Log::Warning("PlayerCharacter: a revival is already running");
        return;
    }
    revivalProcess = StartCoroutine(RevivalRoutine(static_cast<RevivalType>(type)));
}

platform::Routine PlayerCharacter::RevivalRoutine(RevivalType type) {
    const RevivalPlan plan = kRevivalPlans[static_cast<std::size_t>(type)];
    IngamePlayerInfo& record = GameDataMgr::ingameData.playerInfo;
    SetHealth(MaxHealth);
    record.isRevivalMiniGunState = type == RevivalType::Crystal;
    // The sum of both phases. It also holds when the mech is busy, since its seconds then move to
    // the player's phase.
    record.revaivalTime = plan.mechSeconds + plan.playerSeconds;
    if (PlayerAnimator* driver = playerAnimator.Get()) {
        driver->Revival();
    }
    FollowingEffect::Spawn(kReviveEffect, GetTransform().Position(), GetTransform());
    co_await platform::WaitForSeconds{kRevivalAnimationSeconds};

    platform::Ref<platform::GameObject> immortal;
    float playerSeconds = plan.playerSeconds;
    // Kept as a reference that is tested after each wait, because the swap component may be
    // destroyed while the revival runs.
    const platform::Ref<MechSwap> swap(MechSwap::Instance());
    // A plan without mech time stops at the first test and makes no request to MechSwap.
    const bool inMech = plan.mechSeconds > 0.0f && swap->ChangeMinigun(*this, true);
    if (plan.mechSeconds > 0.0f && !inMech) {
        // The mech is busy: the whole invincibility is spent in the player's own body.
        playerSeconds += plan.mechSeconds;
    }
    if (inMech) {
        // Ends when the mech appears, or when the swap falls back to Player because none could be
        // spawned.
        while (swap && swap->IsSwapping() && swap->alternativeCharacter() == nullptr) {
            co_await platform::NextFrame{};
        }
        if (AlternativeCharacter* mech = swap ? swap->alternativeCharacter() : nullptr) {
            mech->isInvincible.Hold(HeldFlag::Reason::Revival);
            // Both bodies are covered: the mech in play and the parked player, who may be handed
            // back early.
            isInvincible.Hold(HeldFlag::Reason::Revival);
            isDead = false;
            immortal = FollowingEffect::Spawn(kImmortalEffect, mech->GetTransform().Position(), mech->GetTransform());
            mech->RefreshTint();
            // The mech's time, cut short when the mech is lost and the player handed back early.
            const double mechEnd = platform::Time::TimeAsDouble() + plan.mechSeconds;
            // The condition reads swap by reference, which works because the variable lives in
            // this routine across the wait.
            const platform::WaitUntil mechPhase([&swap, mechEnd] {
                return !swap || swap->state() != MechSwap::State::InMech || platform::Time::TimeAsDouble() >= mechEnd;
            });
            co_await mechPhase;
            // In any other state the player has been handed back already, or the return is under
            // way.
            if (swap && swap->state() == MechSwap::State::InMech) {
                swap->ChangeReturn(true);
            }
            if (platform::GameObject* effect = immortal.Get()) {
                platform::Object::Destroy(effect);
            }
        } else {
            // No mech came, so its time is added here: 10 + 20 = 30 seconds in the player's body.
            playerSeconds += plan.mechSeconds;
        }
    }
    // Held before isDead is cleared, so the player is never alive without it.
    isInvincible.Hold(HeldFlag::Reason::Revival);
    isDead = false;
    // After a mech phase the return may still be running with the body parked. The effect then
    // starts there and follows the body back into the arena.
    immortal = FollowingEffect::Spawn(kImmortalEffect, GetTransform().Position(), GetTransform());
    RefreshTint();
    co_await platform::WaitForSeconds{playerSeconds};

    if (platform::GameObject* effect = immortal.Get()) {
        platform::Object::Destroy(effect);
    }
    isInvincible.Release(HeldFlag::Reason::Revival);
    RefreshTint();
    record.revaivalTime = 0.0f;
    // A lock left from before the death would otherwise still keep the revived player from firing.
    EndOverheatLock();
    revivalProcess = {};
}

// ---- drops ---------------------------------------------------------------------------------

void PlayerCharacter::ItemAcquisition(const ShopItemInfo& itemInfo) {
    if (platform::AudioSource* emitter = SoundEmitter()) {
        emitter->PlayOneShot(ResourceMgr::GetSound(kItemSound));
    }
    for (const DropRow& row : kDropRows) {
        const auto id = std::find(row.ids.begin(), row.ids.end(), itemInfo.Id);
        if (id == row.ids.end()) {
            continue;
        }
        // A drop without values counts as 0: it still plays its sound and effect but gives
        // nothing.
        const float v = itemInfo.value.empty() ? 0.0f : itemInfo.value.front();
        const int whole = static_cast<int>(v);
        IngamePlayerInfo& record = GameDataMgr::ingameData.playerInfo;
        switch (row.kind) {
            case DropKind::Heal:
                // The value is a percentage of MaxHealth: 25 with a maximum of 200 heals 50, and
                // SetHealth caps the result.
                SetHealth(health + static_cast<int>(static_cast<double>(v) * 0.01 * MaxHealth));
                break;
            case DropKind::Ammo:
                // A percentage of the heat scale: with a maximum of 100, a value of 25 takes off
                // 25.
                SetOverheat(overheat - static_cast<float>(std::trunc(static_cast<double>(OverheatMax) * v * 0.01)));
                // Firing opens at once, even if some heat remains.
                EndOverheatLock();
                break;
            case DropKind::Gold:
                record.AddGold(whole);
                break;
        }
        // Integer division drops the rest: an ammo drop worth 30 scores 30 / 4 = 7.
        record.AddScore(whole / row.scoreDivisor);
        const float height = Capsule() != nullptr ? Capsule()->Height() : 0.0f;
        // The id's place in its row picks the effect: drop005 is at index 1 and gets
        // FX_Item_LargeAmmo. It appears one capsule height above the player's position.
        FollowingEffect::Spawn(row.effects[static_cast<std::size_t>(id - row.ids.begin())],
                               GetTransform().Position() + platform::Vector3(0.0f, height, 0.0f), GetTransform());
        // Each id stands in one row only. An id found in none ends the loop with just the pickup
        // sound.
        return;
    }
}

}  // namespace game
