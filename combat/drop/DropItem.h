#pragma once

#include "combat/weapon/Item.h"
#include "foundation/table/ShopItemInfo.h"
#include "platform/core/Ref.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/time/Routine.h"

#include <functional>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game {

// What a killed enemy leaves on the ground: picked up when the player touches it, gone after
// deleteTime seconds, shown on the radar and pulled in by the player's item magnet.
class DropItem : public Item, public platform::PhysicsListener {
public:
    // The radar lives a layer up (stage); it fills these while it exists.
    static inline std::function<void(DropItem&)> insertItemDot;
    static inline std::function<void(DropItem&)> releaseItemDot;

    ShopItemInfo        itemInfo;
    float               deleteTime = 30.0f;
    bool                isStartMagnet = false;
    platform::Ref<platform::Transform> startMarker;
    platform::Ref<platform::Transform> endMarker;
    // Reference time of the pull; stays 0.
    float               startTime = 0.0f;
    float               journeyLength = 0.0f;

    // "deleteTime".
    void                ReadFields(const platform::FieldReader& fields) override;

    // Activates a freshly made drop with its record.
    void                SetData(const ShopItemInfo& info);
    // Starts pulling the drop toward the marker.
    void                StartMagnet(platform::Transform& marker);
    bool                IsPicked() const { return isPicked; }

    // Only a body that carries the player character picks the drop up.
    void                OnTriggerEnter(platform::Collider& other) override;

protected:
    void                Update() override;

private:
    static constexpr float kPullSeconds = 100.0f;
    static constexpr float kPullFrame = 1.0f / 60.0f;

    // The share of the way left that a pull covers in a frame of that length.
    float               PullShare(float deltaTime) const;
    platform::Routine   Lifetime();
    // Destroys the drop and gives its radar dot back, once.
    void                Remove();

    bool                isPicked = false;
    bool                isRemoved = false;
};

}  // namespace game
