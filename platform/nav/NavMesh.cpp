/*
 * Forwards static queries to the navigation mesh that is current at the time of the call. No mesh
 * is cached between calls, so a query picks up a replaced mesh at once.
 */
#include "platform/nav/NavMesh.h"

#include "platform/core/Engine.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationWorld.h"

namespace platform {
namespace {

// Returns a borrowed pointer that does not keep the mesh alive; use it within the call and do not
// store it.
const NavMeshData* CurrentData() {
    Engine* engine = Engine::CurrentOrNull();
    const NavigationWorld* world = engine != nullptr ? engine->GetSystem<NavigationWorld>() : nullptr;
    return world != nullptr ? world->CurrentNavMesh().get() : nullptr;
}

}  // namespace

bool NavMesh::HasData() {
    return CurrentData() != nullptr;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavMeshData* data = CurrentData();
    if (data == nullptr) {
        // Reset so that a result from an earlier query cannot be mistaken for this one.
        hit = NavMeshHit{};
        return false;
    }
    return data->SamplePosition(source, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    const NavMeshData* data = CurrentData();
    if (data == nullptr) {
        path.ClearCorners();
        return false;
    }
    return data->CalculatePath(source, target, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    const NavMeshData* data = CurrentData();
    if (data == nullptr) {
        hit = NavMeshHit{};
        return false;
    }
    return data->Raycast(source, target, hit, areaMask);
}

}  // namespace platform
