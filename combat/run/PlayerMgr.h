#pragma once

#include "combat/character/Character.h"
#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace platform {
class GameObject;
}

namespace game {

class AlternativeCharacter;
class PlayerCharacter;
struct CCharacterInfo;

// Builds and holds the player's bodies: the lobby preview (character, skin, weapon, display pet)
// and the run's player character with its pet, skills and saved places. The mech swap itself is
// MechSwap's; this is the entry the skills and revivals call.
class PlayerMgr : public SingletonComponent<PlayerMgr> {
public:
    static constexpr const char* kPlayerTemplate = "Player";
    static constexpr const char* kMechSkill = "HeavyGunner";
    static constexpr float kPetSideOffset = 2.5f;

    platform::Ref<PlayerCharacter> playerCharacter;
    platform::Ref<platform::GameObject> goPet;

    // The mech while the player is in it, else none.
    AlternativeCharacter* alternativeCharacter() const;
    // The pet's object while it exists (the pet's behaviour belongs to the stage).
    platform::GameObject* pet() const { return goPet.Get(); }

    void                CreateCharcter(std::string_view skinName, bool isParent);
    void                SetWeapon(std::string_view id);
    void                CreatePet(std::string_view modelName, bool isLobby);
    void                SetIngameCharacter(Character::deadCallback callback);
    void                SaveData(bool pause);
    void                ChangeMinigun(bool isEffect);
    void                ChangeReturn(bool isEffect);
    void                GameEnd();
    // Leaves a pet model only what draws and animates it: the lobby's pet and the shop's tiles.
    static void         StripToDisplayModel(platform::GameObject& pet);

    // The equipped character's row; when it is missing (a broken table), the default
    // character's, else the shipped default's abilities, logged.
    static const CCharacterInfo& EquippedCharacterInfo();

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    void                RestoreSavedPlaces();
};

}  // namespace game
