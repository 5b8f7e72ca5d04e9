#pragma once

#include "combat/character/CharacterParts.h"
#include "platform/core/Ref.h"

#include <string>

namespace game {

class Character;
class Weapon;
struct WeaponInfo;

// The player's body: the bones the leg/chest twist turns, the two hand mounts, and the weapons
// held on them.
class PlayerParts : public CharacterParts {
public:
    // How the right-hand weapon heats: per shot (guns) or per second of streaming.
    enum class WeaponType { Gun = 0, Squirt = 1 };

    static constexpr const char* kLeftClavicle = "Clavicle_Left_int";
    static constexpr const char* kRightClavicle = "Clavicle_Right_int";

    platform::Ref<platform::Transform> rootBone;
    platform::Ref<platform::Transform> upperBodyBone;
    platform::Ref<platform::Transform> clavicle_Left;
    platform::Ref<platform::Transform> clavicle_Right;
    platform::Ref<Weapon> WeaponRight;
    platform::Ref<Weapon> WeaponLeft;
    WeaponType          weaponType = WeaponType::Gun;
    std::string         strUpperBodyBone = "Body_int";
    std::string         strHandRight = "Hand_Right";
    std::string         strHandLeft = "Hand_Left";
    platform::Ref<platform::Transform> tfHandRight;
    platform::Ref<platform::Transform> tfHandLeft;

    void                SearchParts();
    // Collects the renderers and the bones again (after a model change).
    void                Reset() override;
    // Spawns the record's weapon template on the hand; nothing without a record or a hand.
    void                EquipWeaponRight(const WeaponInfo* info);
    // A weapon that is already there (the mech's own minigun).
    void                EquipWeaponRight(Weapon& weapon);
    void                EquipWeaponLeft(const WeaponInfo* info);
    // Destroys both held weapons.
    void                ReleaseWeapon();
    void                StopAttack();
    // The left-hand weapon's level if one is held, else the right-hand one's, else 0.
    int                 GetEquipLevel(int abilityType, int index) const;
    void                EquipLevelUp(int abilityType, int index, int level);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Start() override;

private:
    Weapon*             Mount(const WeaponInfo* info, platform::Transform* hand, bool turned);
    Character*          Owner() const;
};

}  // namespace game
