#pragma once

#include "platform/math/Vector3.h"
#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

#include <memory>

namespace platform {

// A baked navigation mesh and its queries. Made by NavMeshBuilder; shared by the navigation world
// and whoever built it. Queries reuse internal buffers: use one mesh from one thread.
class NavMeshData {
public:
    // How far from the mesh a point may lie and still be placed onto it (agents, destinations,
    // path ends).
    static constexpr float kSnapDistance = 5.0f;

    struct Impl;
    explicit            NavMeshData(std::unique_ptr<Impl> impl);
                        NavMeshData(const NavMeshData&) = delete;
    NavMeshData&        operator=(const NavMeshData&) = delete;
                        ~NavMeshData();

    // The nearest point on the mesh within maxDistance of source.
    bool                SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const;
    // A path from source to target. True for a complete or a partial path (one that ends at the
    // reachable point nearest the target).
    bool                CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    // Walks the mesh surface in a straight line; true when an edge blocks it before target.
    bool                Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) const;

    const NavBuildSettings& BuildSettings() const;
    Vector3             BoundsMin() const;
    Vector3             BoundsMax() const;
    int                 PolygonCount() const;

    // Only for platform/nav's own sources.
    Impl&               Internals() const { return *impl; }

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
