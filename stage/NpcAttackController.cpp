/*
 * Readies an attack volume by giving its hit source the tags read from its fields, and holds the
 * flag that retires it.
 */
#include "stage/NpcAttackController.h"

#include "combat/hit/HitCollider.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace game {

void NpcAttackController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("hitTags", hitTags);
}

void NpcAttackController::Awake() {
    hitCollider = GetComponent<HitCollider>();
    if (HitCollider* source = hitCollider.Get()) {
        source->SetHitProperty(0, hitTags);
    }
}

void NpcAttackController::ColliderDisable() {
    if (HitCollider* source = hitCollider.Get()) {
        source->Disable();
    }
    // Set even without a hit source, since NpcAttackDefault checks this flag.
    isDisable = true;
}

}  // namespace game
