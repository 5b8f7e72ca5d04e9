/*
 * Answers point, path and line queries on a baked mesh through Detour. A query builds a filter
 * from the area mask, snaps its starting point onto the mesh with Locate and goes on from the
 * polygon found. Outputs are reset first, so a failed query leaves no stale result. Path and
 * raycast queries write to buffers held in Impl although they are const, so they must not run at
 * the same time on one mesh.
 */
#include "platform/nav/NavMeshData.h"

#include "platform/nav/NavArea.h"
#include "platform/nav/NavMeshDataImpl.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

namespace platform {

dtQueryFilter FilterForAreaMask(int areaMask) {
    dtQueryFilter filter;
    // A polygon carries the flag 1 << area, so mask 5 admits areas 0 and 2. A mask of 0 matches
    // nothing, and -1 gives all 16 flag bits.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    filter.setExcludeFlags(0);
    return filter;
}

float NavMeshData::Impl::ClampSearchExtent(const Vector3& point, float maxDistance) const {
    // Per axis, the distance to the far side of the bounds. With bounds 0 to 10 and a point at 12
    // that is 12, so the reach is 13 and the box still covers the mesh; an infinite maxDistance
    // comes down to that finite size.
    const Vector3 farthest = Vector3::Max(point - boundsMin, boundsMax - point);
    const float reach = std::max({std::abs(farthest.x), std::abs(farthest.y), std::abs(farthest.z)}) + 1.0f;
    return std::min(maxDistance, reach);
}

dtPolyRef NavMeshData::Impl::Locate(const Vector3& point, float maxDistance, const dtQueryFilter& filter,
                                    Vector3& nearest) const {
    // The negated test refuses a NaN distance too. 0 is Detour's null polygon reference; callers
    // must not use nearest when they get it.
    if (!(maxDistance >= 0.0f) || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) {
        return 0;
    }
    const float extent = ClampSearchExtent(point, maxDistance);
    const float halfExtents[3] = {extent, extent, extent};
    float center[3];
    ToDetour(point, center);
    float found[3];
    dtPolyRef ref = 0;
    if (dtStatusFailed(query->findNearestPoly(center, halfExtents, &filter, &ref, found)) || ref == 0) {
        return 0;
    }
    nearest = FromDetour(found);
    // The box query may find a point in its corners, beyond the distance asked for.
    if (Vector3::Distance(nearest, point) > maxDistance + 1e-4f) {
        return 0;
    }
    return ref;
}

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

// Defaulted here, where Impl is a complete type that unique_ptr can delete.
NavMeshData::~NavMeshData() = default;

bool NavMeshData::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    const dtQueryFilter filter = FilterForAreaMask(areaMask);
    Vector3 nearest;
    const dtPolyRef ref = impl->Locate(source, maxDistance, filter, nearest);
    if (ref == 0) {
        return false;
    }
    unsigned char area = 0;
    impl->navMesh->getPolyArea(ref, &area);
    hit.position = nearest;
    hit.normal = Vector3::Up();
    hit.distance = Vector3::Distance(source, nearest);
    // The same bit as the polygon flag set by the builder, so it can be tested against an area
    // mask.
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

bool NavMeshData::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const {
    path.ClearCorners();
    const dtQueryFilter filter = FilterForAreaMask(areaMask);
    Vector3 start;
    Vector3 end;
    const dtPolyRef startRef = impl->Locate(source, kSnapDistance, filter, start);
    const dtPolyRef endRef = impl->Locate(target, kSnapDistance, filter, end);
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    float startPos[3];
    float endPos[3];
    ToDetour(start, startPos);
    ToDetour(end, endPos);
    int polyCount = 0;
    const dtStatus found = impl->query->findPath(startRef, endRef, startPos, endPos, &filter, impl->pathPolys.data(),
                                                 &polyCount, Impl::kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) {
        return false;
    }
    // The second test also catches a path cut short because the polygon buffer was full.
    const bool partial = dtStatusDetail(found, DT_PARTIAL_RESULT) || impl->pathPolys[polyCount - 1] != endRef;
    if (partial) {
        // The path stops short: end it at the reachable point nearest the target.
        float clamped[3];
        impl->query->closestPointOnPoly(impl->pathPolys[polyCount - 1], endPos, clamped, nullptr);
        dtVcopy(endPos, clamped);
    }
    int cornerCount = 0;
    // Turns the corridor of polygons into corner points. endPos should lie on the last polygon,
    // which is why a partial path moved it first.
    if (dtStatusFailed(impl->query->findStraightPath(startPos, endPos, impl->pathPolys.data(), polyCount,
                                                     impl->straightPath.data(), impl->straightFlags.data(),
                                                     impl->straightPolys.data(), &cornerCount, Impl::kMaxPathPolys))) {
        return false;
    }
    for (int corner = 0; corner < cornerCount; ++corner) {
        path.corners.push_back(FromDetour(&impl->straightPath[corner * 3]));
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool NavMeshData::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) const {
    hit = NavMeshHit{};
    const dtQueryFilter filter = FilterForAreaMask(areaMask);
    Vector3 start;
    const dtPolyRef startRef = impl->Locate(source, kSnapDistance, filter, start);
    if (startRef == 0) {
        // Off the mesh nothing can be walked: blocked where it stands.
        hit.position = source;
        hit.distance = 0.0f;
        hit.hit = true;
        return true;
    }
    float startPos[3];
    float endPos[3];
    ToDetour(start, startPos);
    ToDetour(target, endPos);
    float t = 0.0f;
    float normal[3] = {0.0f, 0.0f, 0.0f};
    int polyCount = 0;
    if (dtStatusFailed(impl->query->raycast(startRef, startPos, endPos, &filter, &t, normal, impl->pathPolys.data(),
                                            &polyCount, Impl::kMaxPathPolys))) {
        return false;
    }
    // Detour sets t to FLT_MAX when the ray gets to the target, otherwise to the fraction walked:
    // from x = 0 to x = 10, t = 0.4 stops at x = 4.
    const bool blocked = t <= 1.0f;
    const Vector3 travelled = blocked ? Vector3::LerpUnclamped(start, target, t) : target;
    Vector3 position = travelled;
    if (polyCount > 0) {
        float at[3];
        ToDetour(travelled, at);
        float height = travelled.y;
        // The ray is walked in the xz plane, so y is only an estimate until the surface height of
        // the last polygon replaces it.
        if (dtStatusSucceed(impl->query->getPolyHeight(impl->pathPolys[polyCount - 1], at, &height))) {
            position.y = height;
        }
        unsigned char area = 0;
        impl->navMesh->getPolyArea(impl->pathPolys[polyCount - 1], &area);
        hit.mask = 1 << area;
    }
    hit.position = position;
    hit.normal = FromDetour(normal);
    // Measured from the snapped start, not from source.
    hit.distance = Vector3::Distance(start, position);
    hit.hit = blocked;
    return blocked;
}

const NavBuildSettings& NavMeshData::BuildSettings() const {
    return impl->settings;
}

// Covers the polygons, not the input geometry; ClampSearchExtent measures its reach from the same
// box.
Vector3 NavMeshData::BoundsMin() const {
    return impl->boundsMin;
}

Vector3 NavMeshData::BoundsMax() const {
    return impl->boundsMax;
}

int NavMeshData::PolygonCount() const {
    return impl->polygonCount;
}

}  // namespace platform
