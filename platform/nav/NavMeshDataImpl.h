#pragma once

// Private to platform/nav: the Detour objects behind NavMeshData. Never include from outside.

#include "platform/math/Vector3.h"
#include "platform/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

namespace platform {

inline void ToDetour(const Vector3& v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

inline Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}

// Poly flags carry one bit per area, so an area mask is an include-flags filter.
dtQueryFilter       FilterForAreaMask(int areaMask);

struct NavMeshData::Impl {
    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    };

    static constexpr int kMaxPathPolys = 512;
    static constexpr int kQueryNodes = 4096;

    // The polygon nearest point within maxDistance, 0 when there is none.
    dtPolyRef           Locate(const Vector3& point, float maxDistance, const dtQueryFilter& filter, Vector3& nearest) const;
    // Caps a search half-extent at what reaches the whole mesh, so an unlimited distance stays a
    // valid box query.
    float               ClampSearchExtent(const Vector3& point, float maxDistance) const;

    std::unique_ptr<dtNavMesh, MeshDeleter> navMesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    NavBuildSettings    settings;
    Vector3             boundsMin;
    Vector3             boundsMax;
    int                 polygonCount = 0;
    mutable std::vector<dtPolyRef> pathPolys = std::vector<dtPolyRef>(kMaxPathPolys);
    mutable std::vector<float> straightPath = std::vector<float>(kMaxPathPolys * 3);
    mutable std::vector<unsigned char> straightFlags = std::vector<unsigned char>(kMaxPathPolys);
    mutable std::vector<dtPolyRef> straightPolys = std::vector<dtPolyRef>(kMaxPathPolys);
};

}  // namespace platform
