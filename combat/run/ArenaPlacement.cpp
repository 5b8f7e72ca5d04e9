/*
 * Rejects a NaN or infinite coordinate before the mesh is asked, then snaps the place to the mesh,
 * or passes it through unchanged when no mesh data is loaded.
 */
#include "combat/run/ArenaPlacement.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"

#include <cmath>

namespace game {

std::optional<platform::Vector3> ArenaPlacement::OnArena(const platform::Vector3& place) {
    if (!std::isfinite(place.x) || !std::isfinite(place.y) || !std::isfinite(place.z)) {
        return std::nullopt;
    }
    if (!platform::NavMesh::HasData()) {
        return place;
    }
    platform::NavMeshHit hit;
    if (!platform::NavMesh::SamplePosition(place, hit, kSnapDistance, platform::NavMesh::kAllAreas)) {
        return std::nullopt;
    }
    return hit.position;
}

}  // namespace game
