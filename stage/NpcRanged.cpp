/*
 * Finds the named part that shots leave from and falls back to the body's own transform, so
 * ShootPosition has an answer either way.
 */
#include "stage/NpcRanged.h"

#include "combat/character/CharacterParts.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace game {

void NpcRanged::ReadFields(const platform::FieldReader& fields) {
    NpcCharacter::ReadFields(fields);
    fields.Read("shoopPointName", shoopPointName);
}

void NpcRanged::Initialize() {
    shootPoint = CharacterParts::GetParts(GetGameObject(), shoopPointName);
    if (!shootPoint) {
        // SetAbility stores id before calling Initialize, so the message can name the enemy.
        platform::Log::Errorf("Enemy '{}' has no shoot point '{}'; it shoots from its origin", id, shoopPointName);
        shootPoint = &GetTransform();
    }
}

platform::Vector3 NpcRanged::ShootPosition() const {
    // Empty until Initialize has run.
    const platform::Transform* point = shootPoint.Get();
    return point != nullptr ? point->Position() : GetTransform().Position();
}

}  // namespace game
