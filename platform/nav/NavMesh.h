#pragma once

#include "platform/math/Vector3.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

// Queries on the current navigation mesh of the running engine's NavigationWorld. With no world
// or no mesh every query fails.
class NavMesh {
public:
    NavMesh() = delete;

    static constexpr int kAllAreas = NavArea::kAllAreas;

    // The nearest mesh point within maxDistance of source.
    // True once the active scene has a mesh to query.
    static bool         HasData();
    static bool         SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask);
    // True for a complete or partial path; corners run from source to the end.
    static bool         CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // True when a mesh edge blocks the straight walk from source to target.
    static bool         Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
};

}  // namespace platform
