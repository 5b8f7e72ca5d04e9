#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

// Switches shadow receiving off on the mesh renderers under an object (player body, enemies),
// so a character's own shadow never darkens it.
class OffShadowReceive : public platform::Component {
public:
    // Every active mesh and skinned-mesh renderer at and under the object; none does nothing.
    static void         Off(platform::GameObject* object);

    bool                WantsUpdate() const override { return false; }

protected:
    void                Start() override { Off(&GetGameObject()); }
};

}  // namespace game
