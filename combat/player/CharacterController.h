#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {
class Rigidbody;
}

namespace game {

// Base of the locomotion components: the body's node and physics body, cached at creation.
class CharacterController : public platform::Component {
protected:
    void                Awake() override;

    platform::Transform& Node() const { return GetTransform(); }
    platform::Rigidbody* PhysicsBody() const { return physicsBody.Get(); }

private:
    platform::Ref<platform::Rigidbody> physicsBody;
};

}  // namespace game
