/*
 * Caches the object's Rigidbody at Awake; a subclass overriding Awake must call this one.
 */
#include "combat/player/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void CharacterController::Awake() {
    physicsBody = GetComponent<platform::Rigidbody>();
}

}  // namespace game
