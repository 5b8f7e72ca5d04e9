#include "combat/drop/DropItem.h"

#include "combat/player/PlayerCharacter.h"
#include "foundation/common/Common.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

#include <cmath>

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
    journeyLength = (marker.Position() - GetTransform().Position()).Magnitude();
}

// Each 60 Hz frame covers 100 x itemMagnetSpeed / journeyLength of what is left (12 % for a drop
// 6 units out), whatever the frame rate and however long the app has run: the share once grew
// with the app's clock, which left early pulls crawling.
float DropItem::PullShare(float deltaTime) const {
    if (journeyLength <= 0.0f) {
        return 1.0f;
    }
    const float perFrame = platform::Mathf::Clamp01(kPullSeconds * Common::itemMagnetSpeed / journeyLength);
    return 1.0f - std::pow(1.0f - perFrame, deltaTime / kPullFrame);
}

void DropItem::Update() {
    platform::Transform* target = endMarker.Get();
    if (!isStartMagnet || target == nullptr || isRemoved) {
        return;
    }
    platform::Transform& node = GetTransform();
    node.SetPosition(platform::Vector3::Lerp(node.Position(), target->Position(), PullShare(platform::Time::DeltaTime())));
}

}  // namespace game
