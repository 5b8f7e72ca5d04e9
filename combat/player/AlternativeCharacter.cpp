#include "combat/player/AlternativeCharacter.h"

#include "combat/player/PlayerParts.h"
#include "combat/weapon/Weapon.h"
#include "platform/base/Log.h"

namespace game {

void AlternativeCharacter::SetTargetPlayerCharacter(PlayerCharacter& target) {
    targetPlayerCharacter = &target;
    Weapon* minigun = GetComponentInChildren<Weapon>(true);
    PlayerParts* parts = playerParts.Get();
    if (minigun == nullptr || parts == nullptr) {
        platform::Log::Errorf("AlternativeCharacter: \"{}\" has no {}", GetGameObject().Name(),
                              minigun == nullptr ? "weapon" : "PlayerParts");
        return;
    }
    parts->EquipWeaponRight(*minigun);
    minigun->damage = kMinigunDamage;
}

void AlternativeCharacter::Hit(int, bool, bool) {}

void AlternativeCharacter::Start() {
    isInvincible = true;
    PlayerCharacter::Start();
}

}  // namespace game
