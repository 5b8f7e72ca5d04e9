#pragma once

#include "platform/nav/NavBuildSettings.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshData.h"

#include <memory>

namespace platform {

// Bakes level geometry into a navigation mesh: Recast voxelises the triangles, keeps what an
// agent of the given size can stand on, and Detour turns that into one searchable tile.
class NavMeshBuilder {
public:
    NavMeshBuilder() = delete;

    // Null (and a log line) when the geometry is empty or has no walkable surface.
    static std::shared_ptr<NavMeshData> BuildNavMeshData(const NavGeometry& geometry,
                                                         const NavBuildSettings& settings = {});
    // The settings with zero cell sizes filled in and out-of-range values pulled into range.
    static NavBuildSettings Resolve(const NavBuildSettings& settings);
};

}  // namespace platform
