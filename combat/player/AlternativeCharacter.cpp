/*
 * Binds the mech to the player it stands in for and reports its end to MechSwap. MechSwap calls
 * SetTargetPlayerCharacter right after spawning. Later, Dead and OnDestroy pass the mech itself,
 * so the swap can tell the mech in play from any other.
 */
#include "combat/player/AlternativeCharacter.h"

#include "combat/player/MechSwap.h"
#include "combat/player/PlayerParts.h"
#include "combat/skill/PlayerSkill.h"
#include "combat/weapon/Weapon.h"
#include "platform/base/Log.h"

namespace game {

void AlternativeCharacter::SetTargetPlayerCharacter(PlayerCharacter& target) {
    targetPlayerCharacter = &target;
    playerSkill = GetComponent<PlayerSkill>();
    Weapon* minigun = GetComponentInChildren<Weapon>(true);
    PlayerParts* parts = playerParts.Get();
    if (minigun == nullptr || parts == nullptr) {
        platform::Log::Errorf("AlternativeCharacter: \"{}\" has no {}", GetGameObject().Name(),
                              minigun == nullptr ? "weapon" : "PlayerParts");
        return;
    }
    parts->EquipWeaponRight(*minigun);
    // Written after equipping, so the fixed damage is the last value set here.
    minigun->damage = kMinigunDamage;
}

// Empty override: a hit never reaches health, so it cannot lead to Dead.
void AlternativeCharacter::Hit(int, bool, bool) {}

void AlternativeCharacter::Dead() {
    PlayerCharacter::Dead();
    if (MechSwap* swap = MechSwap::_instance.Get()) {
        swap->MechDied(*this);
    }
}

void AlternativeCharacter::Start() {
    isInvincible.Hold(HeldFlag::Reason::Mech);
    PlayerCharacter::Start();
}

void AlternativeCharacter::OnDestroy() {
    if (MechSwap* swap = MechSwap::_instance.Get()) {
        swap->MechDestroyed(*this);
    }
}

}  // namespace game
