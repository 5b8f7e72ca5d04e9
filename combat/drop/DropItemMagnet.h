#pragma once

#include "combat/player/ItemMagnet.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsListener.h"

namespace platform {
class GameObject;
}

namespace game {

class DropItem;

// The volume under the player that pulls drop items in while the item magnet is on.
class DropItemMagnet final : public ItemMagnet, public platform::PhysicsListener {
public:
    static constexpr int kDropItemLayer = 11;

    bool                isEnable = false;
    bool                isFoundPlayer = false;
    platform::Ref<platform::GameObject> player;
    platform::Ref<DropItem> dropItem;

    // On: the volume is active and scaled to the magnet's reach; off: inactive and scaled to 0.
    void                SetDropItemMagnet(platform::GameObject& target, bool enable) override;

    void                OnTriggerEnter(platform::Collider& other) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
