#include "combat/drop/DropItem.h"

#include "combat/player/PlayerCharacter.h"
#include "foundation/common/Common.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace game {

void DropItem::ReadFields(const platform::FieldReader& fields) {
    fields.Read("deleteTime", deleteTime);
}

void DropItem::SetData(const ShopItemInfo& info) {
    itemInfo = info;
    isStartMagnet = false;
    StartCoroutine(Lifetime());
    if (insertItemDot) {
        insertItemDot(*this);
    }
}

platform::Routine DropItem::Lifetime() {
    co_await platform::WaitForSeconds{deleteTime};
    Remove();
}

void DropItem::Remove() {
    if (isRemoved) {
        return;
    }
    isRemoved = true;
    platform::Object::Destroy(&GetGameObject());
    if (releaseItemDot) {
        releaseItemDot(*this);
    }
}

void DropItem::OnTriggerEnter(platform::Collider& other) {
    if (isRemoved) {
        return;
    }
    PlayerCharacter* player = other.GetComponent<PlayerCharacter>();
    if (player == nullptr) {
        return;
    }
    isPicked = true;
    player->ItemAcquisition(itemInfo);
    Remove();
}

void DropItem::StartMagnet(platform::Transform& marker) {
    endMarker = &marker;
    isStartMagnet = true;
    startMarker = &GetTransform();
    startTime = platform::Time::GameTime();
    journeyLength = (marker.Position() - GetTransform().Position()).Magnitude();
}

void DropItem::Update() {
    platform::Transform* target = endMarker.Get();
    if (!isStartMagnet || target == nullptr || isRemoved) {
        return;
    }
    // Each frame covers a share of what is left; the share grows with the time since the pull
    // began, so a drop's pull does not depend on how long the app has been running.
    const float pulled = platform::Time::GameTime() - startTime;
    const float share = journeyLength > 0.0f
        ? platform::Mathf::Clamp01(pulled * Common::itemMagnetSpeed / journeyLength)
        : 1.0f;
    platform::Transform& node = GetTransform();
    node.SetPosition(platform::Vector3::Lerp(node.Position(), target->Position(), share));
}

}  // namespace game
