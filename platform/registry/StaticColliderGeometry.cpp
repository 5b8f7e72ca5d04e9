/*
 * Walks the box and mesh colliders under a root object and hands their shapes, in world space, to
 * the navigation geometry.
 */
#include "platform/registry/StaticColliderGeometry.h"

#include "platform/core/GameObject.h"
#include "platform/nav/NavGeometry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

#include <vector>

namespace platform {
namespace {

// Triggers do not block and rigidbodies may move, so neither may shape a mesh that is baked from
// fixed geometry.
bool IsStaticSolid(const Collider& collider) {
    return collider.IsActiveAndEnabled() && !collider.IsTrigger() && collider.AttachedRigidbody() == nullptr;
}

}  // namespace

void CollectStaticColliderGeometry(const GameObject& root, NavGeometry& geometry) {
    for (const BoxCollider* box : root.GetComponentsInChildren<BoxCollider>()) {
        if (!IsStaticSolid(*box)) {
            continue;
        }
        const Transform& placement = box->GetTransform();
        // The scale goes into the size and the rotation is passed separately: a size of (2, 2, 2)
        // at scale (1, 3, 1) becomes (2, 6, 2).
        geometry.AddBox(placement.TransformPoint(box->Center()), Vector3::Scale(box->Size(), placement.LossyScale()),
                        placement.Rotation());
    }
    for (const MeshCollider* mesh : root.GetComponentsInChildren<MeshCollider>()) {
        if (!IsStaticSolid(*mesh)) {
            continue;
        }
        const Transform& placement = mesh->GetTransform();
        std::vector<Vector3> world;
        world.reserve(mesh->Vertices().size());
        // Vertices keep their order, so the collider's own indices still fit the transformed copy.
        for (const Vector3& local : mesh->Vertices()) {
            world.push_back(placement.TransformPoint(local));
        }
        geometry.AddTriangles(world, mesh->Indices());
    }
}

}  // namespace platform
