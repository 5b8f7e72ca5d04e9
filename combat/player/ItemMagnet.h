#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace game {

// What the player's controller switches: the drop magnet's volume under the player. The drops'
// DropItemMagnet derives from this.
class ItemMagnet : public platform::Component {
public:
    // On: the volume is active and pulls drops toward the player; off: inactive.
    virtual void        SetDropItemMagnet(platform::GameObject& player, bool isEnable) = 0;
};

}  // namespace game
