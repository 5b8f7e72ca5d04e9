/*
 * Switches the collider on for Attack and off for Stop until isDisable is set, after which both
 * leave it alone.
 */
#include "stage/NpcAttackDefault.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void NpcAttackDefault::Awake() {
    NpcAttackController::Awake();
    collider = GetComponent<platform::Collider>();
    if (platform::Collider* volume = collider.Get()) {
        // Starts off, so the volume is not live before the first Attack.
        volume->SetEnabled(false);
    }
}

void NpcAttackDefault::Attack() {
    if (platform::Collider* volume = collider.Get(); volume != nullptr && !isDisable) {
        volume->SetEnabled(true);
    }
}

void NpcAttackDefault::Stop() {
    if (platform::Collider* volume = collider.Get(); volume != nullptr && !isDisable) {
        volume->SetEnabled(false);
    }
}

}  // namespace game
