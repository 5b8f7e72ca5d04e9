/*
 * Finds the player's bones by node name and keeps the weapons hung on its two hands. SearchParts
 * has to run before a weapon is equipped from a record, because the spawned weapon is parented to
 * the hand it found. From then on, stopping, releasing and levelling go to whichever hands hold a
 * weapon, and an empty hand is skipped.
 */
#include "combat/player/PlayerParts.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/weapon/Gun.h"
#include "combat/weapon/Weapon.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/WeaponInfo.h"
#include "foundation/ui/OffShadowReceive.h"
#include "foundation/util/CustomMathf.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"

namespace game {

void PlayerParts::ReadFields(const platform::FieldReader& fields) {
    CharacterParts::ReadFields(fields);
    fields.Read("strUpperBodyBone", strUpperBodyBone);
    fields.Read("strHandRight", strHandRight);
    fields.Read("strHandLeft", strHandLeft);
}

void PlayerParts::Awake() {
    WeaponRight.Reset();
    WeaponLeft.Reset();
}

void PlayerParts::Start() {
    CharacterParts::Start();  // its Reset is ours: the renderers and the bones
    OffShadowReceive::Off(&GetGameObject());
}

void PlayerParts::Reset() {
    CharacterParts::Reset();
    SearchParts();
}

// When several nodes share a name, the last one visited wins; a name that matches no node leaves
// its reference as it was. Only rootBone is emptied first.
void PlayerParts::SearchParts() {
    rootBone.Reset();
    if (platform::Animator* machine = GetComponentInChildren<platform::Animator>(true)) {
        rootBone = &machine->GetTransform();
    }
    for (platform::Transform* node : GetGameObject().GetComponentsInChildren<platform::Transform>()) {
        const std::string& name = node->Name();
        if (name == strUpperBodyBone) {
            upperBodyBone = node;
        } else if (name == strHandRight) {
            tfHandRight = node;
        } else if (name == strHandLeft) {
            tfHandLeft = node;
        } else if (name == kLeftClavicle) {
            clavicle_Left = node;
        } else if (name == kRightClavicle) {
            clavicle_Right = node;
        }
    }
}

Character* PlayerParts::Owner() const {
    return GetComponent<Character>();
}

// Returns null without a record, a hand or a weapon on the template, and the callers then keep
// what the hand held before. The weapon gets its properties only if a Character sits on this same
// object.
Weapon* PlayerParts::Mount(const WeaponInfo* info, platform::Transform* hand, bool turned) {
    if (info == nullptr || hand == nullptr) {
        return nullptr;
    }
    const platform::Quaternion rotation =
        turned ? platform::Quaternion::Euler(0.0f, 0.0f, 180.0f) : platform::Quaternion::Identity();
    Weapon* weapon = CustomMathf::Spawn<Weapon>(ResourceMgr::GetWeapon(info->modelName), hand,
                                                platform::Vector3::Zero(), rotation, platform::Vector3::One());
    if (weapon == nullptr) {
        platform::Log::Errorf("PlayerParts: weapon template \"{}\" has no weapon", info->modelName);
        return nullptr;
    }
    if (Character* owner = Owner()) {
        weapon->SetProperty(*info, *owner);
    }
    return weapon;
}

void PlayerParts::EquipWeaponRight(const WeaponInfo* info) {
    if (Weapon* weapon = Mount(info, tfHandRight.Get(), true)) {
        WeaponRight = weapon;
        // The type follows the component that was spawned, not the record: anything that is not a
        // Gun counts as Squirt.
        weaponType = dynamic_cast<Gun*>(weapon) != nullptr ? WeaponType::Gun : WeaponType::Squirt;
    }
}

void PlayerParts::EquipWeaponRight(Weapon& weapon) {
    // Unlike the spawning overload, this one hands over only the character, sets no properties and
    // leaves weaponType as it was.
    WeaponRight = &weapon;
    if (Character* owner = Owner()) {
        weapon.SetCharacter(*owner);
    }
}

void PlayerParts::EquipWeaponLeft(const WeaponInfo* info) {
    if (Weapon* weapon = Mount(info, tfHandLeft.Get(), false)) {
        WeaponLeft = weapon;
    }
}

void PlayerParts::ReleaseWeapon() {
    // Pointers to the members, so that Reset empties the members themselves and not copies of
    // them.
    for (platform::Ref<Weapon>* held : {&WeaponRight, &WeaponLeft}) {
        if (Weapon* weapon = held->Get()) {
            platform::Object::Destroy(&weapon->GetGameObject());
        }
        held->Reset();
    }
}

void PlayerParts::StopAttack() {
    for (const platform::Ref<Weapon>& held : {WeaponRight, WeaponLeft}) {
        if (Weapon* weapon = held.Get()) {
            weapon->Stop();
        }
    }
}

int PlayerParts::GetEquipLevel(int abilityType, int index) const {
    if (const Weapon* left = WeaponLeft.Get()) {
        return left->GetLevel(abilityType, index);
    }
    if (const Weapon* right = WeaponRight.Get()) {
        return right->GetLevel(abilityType, index);
    }
    return 0;
}

void PlayerParts::EquipLevelUp(int abilityType, int index, int level) {
    // Both hands are set to the same level; it is the new level, not a step added to the old one.
    for (const platform::Ref<Weapon>& held : {WeaponRight, WeaponLeft}) {
        if (Weapon* weapon = held.Get()) {
            weapon->SetLevelUp(abilityType, index, level);
        }
    }
}

}  // namespace game
