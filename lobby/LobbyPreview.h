#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace game {

// The equipped character, weapon and pet standing in the lobby. It takes the player manager's
// lobby calls (CreateCharcter, SetWeapon, CreatePet) until that manager serves the lobby itself.
// Models are pictures here: their behaviour components are taken off.
class LobbyPreview : public platform::Component {
public:
    static constexpr std::string_view kWeaponBone = "Hand_Right";

    // The preview of the current scene.
    static inline platform::Ref<LobbyPreview> instance;

    platform::Ref<platform::Transform> characterMount;
    platform::Ref<platform::Transform> petMount;

    void                CreateCharcter(std::string_view skinId);
    // By weapon id (a WeaponInfo); held in the body's right hand, or at the mount without a body.
    void                SetWeapon(std::string_view weaponId);
    // An empty id takes the pet away.
    void                CreatePet(std::string_view petId);

    platform::GameObject* Character() const { return character.Get(); }
    platform::GameObject* Weapon() const { return weapon.Get(); }
    platform::GameObject* Pet() const { return pet.Get(); }
    const std::string&  SkinId() const { return skinId; }
    const std::string&  WeaponId() const { return weaponId; }
    const std::string&  PetId() const { return petId; }

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Transform& Mount(const platform::Ref<platform::Transform>& mount);
    platform::Transform& WeaponHolder();

    platform::Ref<platform::GameObject> character;
    platform::Ref<platform::GameObject> weapon;
    platform::Ref<platform::GameObject> pet;
    std::string         skinId;
    std::string         weaponId;
    std::string         petId;
};

}  // namespace game
