#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <functional>

namespace game {

// Switches shadow receiving off on the mesh renderers under an object (player body, enemies).
class OffShadowReceive : public platform::Component {
public:
    // The renderer layer installs the switch; until it does, Off changes nothing.
    static inline std::function<void(platform::GameObject&)> switchOffShadows;

    static void         Off(platform::GameObject* object);

    bool                WantsUpdate() const override { return false; }

protected:
    void                Start() override { Off(&GetGameObject()); }
};

}  // namespace game
