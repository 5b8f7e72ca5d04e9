/*
 * Shows, hides and places a reticle sprite on the UI. The sprite's active flag is the sole enabled
 * state, and Awake starts it hidden. TakeAim moves the sprite without showing it.
 */
#include "combat/input/AimController.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/UICamera.h"

namespace game {

void AimController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("reticle", reticle);
}

void AimController::Awake() {
    SetIsEnable(false);
}

// Without a sprite the component's own node stands in, so SetIsEnable then switches this object
// itself.
platform::Transform& AimController::Reticle() const {
    platform::Transform* sprite = reticle.Get();
    return sprite != nullptr ? *sprite : GetTransform();
}

bool AimController::IsEnable() const {
    return Reticle().GetGameObject().ActiveSelf();
}

void AimController::SetIsEnable(bool isEnable) {
    Reticle().GetGameObject().SetActive(isEnable);
}

void AimController::TakeAim(const platform::Vector3& targetPos) {
    const platform::Camera* world = platform::Camera::Main();
    const platform::UICamera* ui = platform::UICamera::Main();
    // Without both cameras the reticle stays where it was.
    if (world == nullptr || ui == nullptr) {
        return;
    }
    const platform::Vector3 screen = world->WorldToScreenPoint(targetPos);
    const platform::Vector3 onUi = ui->ScreenToWorld({screen.x, screen.y});
    platform::Transform& sprite = Reticle();
    // The UI point is in world space, so a parented sprite needs it converted before its local
    // position is set.
    platform::Vector3 local = sprite.Parent() != nullptr ? sprite.Parent()->InverseTransformPoint(onUi) : onUi;
    local.z = 0.0f;
    sprite.SetLocalPosition(local);
}

}  // namespace game
