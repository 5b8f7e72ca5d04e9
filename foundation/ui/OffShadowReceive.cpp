#include "foundation/ui/OffShadowReceive.h"

#include "platform/render/MeshRenderer.h"

namespace game {

void OffShadowReceive::Off(platform::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    // Skinned renderers are mesh renderers too.
    for (platform::MeshRenderer* renderer : object->GetComponentsInChildren<platform::MeshRenderer>()) {
        renderer->SetReceiveShadows(false);
    }
}

}  // namespace game
