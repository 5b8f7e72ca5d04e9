#pragma once

#include "combat/ability/ObjectAbility.h"
#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"  // completes the base's animator handle
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

#include <functional>
#include <optional>
#include <string_view>

namespace game {

class PlayerAnimator;
class PlayerController;
class PlayerParts;
struct CCharacterInfo;
struct ShopItemInfo;

// The character the player steers: health, defence, regeneration and speed from its character
// abilities; the weapon on the right hand and its heat with the overheat lock; death and the
// paid revival; the two active skills; picked-up drops.
class PlayerCharacter : public Character {
public:
    // The character's abilities, from its CCharacterInfo record.
    class Ability : public ObjectAbility {
    public:
        // The public slots.
        enum class Value { Defensive = 0, Health = 1, Recovery = 2, MoveSpeed = 3 };

        explicit        Ability(const CCharacterInfo& info);

        // The public slot's value at its current level, truncated.
        int             GetValue(Value value) const;
    };

    // How a revival was paid for.
    enum class RevivalType { Gold = 0, Crystal = 1, Video = 2 };

    static constexpr float kOverheatLockSeconds = 3.0f;
    static constexpr float kRecoveryInterval = 5.0f;
    static constexpr float kRevivalAnimationSeconds = 2.5f;
    // What a broken row plays with instead: the shipped first health level and shortest skill
    // cool-down, so a bad table neither kills the player at once nor fires the skill every frame.
    static constexpr int   kFallbackHealth = 300;
    static constexpr float kFallbackSkillCoolTime = 60.0f;

    platform::Ref<PlayerController> playerController;
    platform::Ref<PlayerParts> playerParts;
    platform::Ref<PlayerAnimator> playerAnimator;
    std::optional<Ability> ability;
    float               skill1RefreshTime = 0.0f;
    int                 health = 0;
    float               OverheatMax = 100.0f;
    bool                isAttackPossibility = true;
    float               overheatValue = 0.0f;
    float               overheatCool = 0.0f;
    bool                isRecovery = false;
    bool                isAttackPush = false;
    float               standardCoolingTime = 1.0f;
    float               overheatIncreaseValue = 0.0f;
    int                 recovery = 0;
    int                 skillLevel = 0;
    std::function<void()> endSkillCallBack;

                        PlayerCharacter() = default;

    // Set-up by the player manager.
    void                SetWeapon(std::string_view id);
    void                SetAbility(const CCharacterInfo& info);
    // The equipped skill's cool-down, or the fallback when its row is missing or broken.
    void                SetSkillCoolTime();

    // Ability levels by the code's owner digit: 1 weapon, 2 character, 4 skill level.
    void                SetAbilityLevelUp(int type, int abilityType, int index, int level);
    int                 GetAbilityLevel(int type, int abilityType, int index) const;
    void                LevelUp();
    void                SetMagnetItem(bool isEnable);

    // Health, clamped to 0..MaxHealth; below the maximum it starts regeneration.
    void                SetHealth(int value);
    void                HealthFull();
    // Weapon heat, clamped to 0..OverheatMax; reaching the ceiling locks firing for 3 s.
    float               Overheat() const { return overheat; }
    void                SetOverheat(float value);
    // Firing allowed again at once (an ammo drop, the end of a revival).
    void                EndOverheatLock();

    // The active skills, fired from the HUD.
    void                Skill1(std::function<void()> callback);
    void                Skill2(std::function<void()> callback);
    void                EndSkill2();
    // True from the heavy-armour skill's start until it ends.
    bool                IsMinigunSkillRunning() const { return minigunSkillRunning; }

    // The revival the revival popup starts, by how it was paid.
    void                RevivalProcess(int type);
    void                Revival(int type) { RevivalProcess(type); }
    bool                IsReviving() const;

    void                ItemAcquisition(const ShopItemInfo& itemInfo);

    // Character's slots.
    using Character::Hit;
    void                Hit(int damage, bool isCritical, bool isAnim) override;
    void                Dead() override;
    void                RestMoveSpeed(float speed) override;
    void                ResetDir(const platform::Vector3& dir) override;
    void                AttackEvent(bool isAttack, int eventType) override;
    void                AttackWait() override;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;
    void                Update() override;

private:
    void                ApplyCharacterSlot(int index);
    void                ApplyWeaponSlot(int index);
    void                StartRecovery();
    void                StopRecovery();
    bool                IsStunnedOrUncontrollable() const;
    platform::Vector3   BodyCentre() const;
    platform::Routine   RecoveryProcess();
    platform::Routine   OverheatProcess();
    platform::Routine   RevivalRoutine(RevivalType type);
    platform::Routine   EndSkill2After(float seconds);

    float               overheat = 0.0f;
    platform::RoutineId coOverHeat;
    platform::RoutineId recoveryProcess;
    platform::RoutineId revivalProcess;
    platform::RoutineId endSkill2Process;
    bool                minigunSkillRunning = false;
};

}  // namespace game
