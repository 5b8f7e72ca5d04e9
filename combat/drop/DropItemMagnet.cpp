/*
 * Switches the pull volume on or off for a holder and hands drops that enter it to
 * DropItem::StartMagnet, after which the drop moves itself.
 */
#include "combat/drop/DropItemMagnet.h"

#include "combat/drop/DropItem.h"
#include "foundation/common/Common.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace game {

void DropItemMagnet::SetDropItemMagnet(platform::GameObject& target, bool enable) {
    player = &target;
    isEnable = enable;
    isFoundPlayer = false;
    GetGameObject().SetActive(enable);
    const float scale = enable ? Common::itemMagnetScale : 0.0f;
    GetTransform().SetLocalScale({scale, scale, scale});
}

void DropItemMagnet::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject* holder = player.Get();
    if (!isEnable || holder == nullptr || other.GetGameObject().Layer() != kDropItemLayer) {
        return;
    }
    DropItem* drop = other.GetComponent<DropItem>();
    // A drop already under way keeps its pull, so entering the volume again does not measure its
    // journeyLength afresh.
    if (drop == nullptr || drop->isStartMagnet) {
        return;
    }
    dropItem = drop;
    drop->StartMagnet(holder->GetTransform());
}

}  // namespace game
