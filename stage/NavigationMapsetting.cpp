/*
 * Serves a pending request once by walking the child renderers, then clears it, so other frames
 * cost only a flag test.
 */
#include "stage/NavigationMapsetting.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void NavigationMapsetting::ReadFields(const platform::FieldReader& fields) {
    fields.Read("ColliderMeshOn", ColliderMeshOn);
    fields.Read("setting", setting);
}

void NavigationMapsetting::Update() {
    if (!setting) {
        return;
    }
    for (platform::MeshRenderer* mesh : GetGameObject().GetComponentsInChildren<platform::MeshRenderer>(true)) {
        const bool isCollisionMesh = mesh->GetComponent<platform::Collider>() != nullptr;
        // With ColliderMeshOn false, a mesh with a collider on its own object is hidden and one
        // without is shown.
        mesh->SetEnabled(isCollisionMesh == ColliderMeshOn);
    }
    setting = false;
}

}  // namespace game
