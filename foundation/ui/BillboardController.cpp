/*
 * Re-aims the object on each update: Start keeps the parent and main camera transforms, and Update
 * turns the direction between them into a rotation, doing nothing while either is absent.
 */
#include "foundation/ui/BillboardController.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/EnumField.h"

namespace game {

void BillboardController::Start() {
    parent = platform::Ref<platform::Transform>(GetTransform().Parent());
    if (platform::Camera* camera = platform::Camera::Main()) {
        mainCamera = platform::Ref<platform::Transform>(camera->GetTransform());
    }
}

void BillboardController::Update() {
    const platform::Transform* pivot = parent.Get();
    const platform::Transform* camera = mainCamera.Get();
    if (pivot == nullptr || camera == nullptr) {
        return;
    }
    // Taken in the parent's own axes, so dropping x or z flattens it relative to the parent, not
    // the world. A local (3, 0, 4) becomes (0, 0, 1) for Horizontality and (1, 0, 0) for
    // Verticality once normalized.
    platform::Vector3 direction = pivot->InverseTransformDirection(camera->Position() - pivot->Position());
    if (billboardType == BillboardType::Horizontality) {
        direction.x = 0.0f;
    } else if (billboardType == BillboardType::Verticality) {
        direction.z = 0.0f;
    }
    direction = direction.Normalized();
    GetTransform().LookAt(pivot->Position() + pivot->TransformDirection(direction), pivot->Forward());
}

void BillboardController::ReadFields(const platform::FieldReader& fields) {
    platform::ReadEnumField(fields, "billboardType", billboardType, {"Billboard", "Horizontality", "Verticality"});
}

}  // namespace game
