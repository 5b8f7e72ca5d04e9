#pragma once

#include "platform/render/MeshRenderer.h"

namespace platform {

// A character body's mesh. Drawn as a MeshRenderer; a kind of its own so body parts can find
// the skinned renderers among their children.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    explicit            SkinnedMeshRenderer(PrimitiveType shape = PrimitiveType::Capsule) : MeshRenderer(shape) {}
};

}  // namespace platform
