/*
 * Runs a melee enemy's swing through its NpcAttackController: starting and stopping an attack
 * drive the controller, and hits from its source come back to this enemy. Both references may be
 * empty, so each use is checked first.
 */
#include "stage/NpcShortrange.h"

#include "platform/assets/FieldReader.h"
#include "platform/physics/BoxCollider.h"
#include "stage/NpcAttackController.h"

namespace game {

void NpcShortrange::ReadFields(const platform::FieldReader& fields) {
    NpcCharacter::ReadFields(fields);
    fields.Read("npcAttackController", npcAttackController);
    fields.Read("shild", shild);
}

void NpcShortrange::Start() {
    if (NpcAttackController* controller = npcAttackController.Get()) {
        TakeHitsFrom(controller->Source());
    }
}

void NpcShortrange::AttackStart() {
    NpcCharacter::AttackStart();
    if (NpcAttackController* controller = npcAttackController.Get()) {
        controller->Attack();
    }
}

void NpcShortrange::AttackStop() {
    if (NpcAttackController* controller = npcAttackController.Get()) {
        controller->Stop();
    }
}

void NpcShortrange::Dead() {
    if (platform::BoxCollider* shield = shild.Get()) {
        // The shield's collider goes off before the base class handles the death; the hit volume
        // is disabled after it.
        shield->SetEnabled(false);
    }
    NpcCharacter::Dead();
    if (NpcAttackController* controller = npcAttackController.Get()) {
        controller->ColliderDisable();
    }
}

}  // namespace game
