/*
 * Runs the bake as one straight sequence: triangles become a voxel heightfield, then regions,
 * contours, polygons and a detail mesh, which are packed into a single Detour tile with its query
 * object. Later stages read the output of earlier ones, so the order of calls is fixed, and a
 * failed stage returns null while the smart pointers free the intermediate data. Resolve has to
 * run first, because the cell sizes it fills in are used as divisors. Area codes are shifted up by
 * one for Recast and back down before Detour sees them.
 */
#include "platform/nav/NavMeshBuilder.h"

#include "platform/base/Log.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavArea.h"
#include "platform/nav/NavMeshDataImpl.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxGridSide = 4096;            // keeps one tile inside Detour's 16-bit vertex limit
// Counted in cells, not square metres: at a cell size of 0.25 it is 400 x 0.0625 = 25 square
// metres.
constexpr int kMergeRegionCells = 400;
constexpr float kMaxEdgeLength = 12.0f;
// In cells, unlike kMaxEdgeLength, which is in metres and divided by the cell size before use.
constexpr float kMaxSimplificationError = 1.3f;
// Detour accepts at most DT_VERTS_PER_POLYGON, which is 6, so this cannot be raised alone.
constexpr int kVertsPerPoly = 6;
constexpr float kDetailSampleCells = 6.0f;

// Sends Recast's own errors to our log; its progress chatter is dropped.
class RecastLog final : public rcContext {
public:
    RecastLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) {
            Log::Errorf("Recast: {}", std::string(message, static_cast<std::size_t>(length)));
        }
    }
};

// Recast objects must go back through their own rcFree functions, not delete. With these deleters
// the early returns in the build release what was allocated.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct ContourDeleter {
    void operator()(rcContourSet* set) const { rcFreeContourSet(set); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};
struct DetailDeleter {
    void operator()(rcPolyMeshDetail* mesh) const { rcFreePolyMeshDetail(mesh); }
};

// Recast area codes: 0 blocks, area + 1 is walkable area `area`.
std::vector<unsigned char> WalkableAreaCodes(const NavGeometry& geometry, float slopeDegrees) {
    // Compared with the y of the unit normal. At 45 degrees the limit is 0.707: a 30 degree ramp
    // (0.866) passes, while a 60 degree one (0.5) and faces pointing down keep code 0.
    const float minUp = std::cos(slopeDegrees * Mathf::kDeg2Rad);
    const std::vector<float>& v = geometry.Vertices();
    const std::vector<int>& tris = geometry.Indices();
    std::vector<unsigned char> codes(geometry.Areas().size(), 0);
    for (std::size_t tri = 0; tri < codes.size(); ++tri) {
        const int area = geometry.Areas()[tri];
        if (area == NavArea::kNotWalkable) {
            // A triangle with code 0 is still rasterised, so it goes on blocking the space it
            // fills.
            continue;
        }
        const auto at = [&](int corner) {
            const std::size_t base = static_cast<std::size_t>(tris[tri * 3 + static_cast<std::size_t>(corner)]) * 3;
            return Vector3{v[base], v[base + 1], v[base + 2]};
        };
        const Vector3 normal = Vector3::Cross(at(1) - at(0), at(2) - at(0)).Normalized();
        if (normal.y > minUp) {
            codes[tri] = static_cast<unsigned char>(area + 1);
        }
    }
    return codes;
}

// The bounds of the walkable polygons themselves, not of the voxel grid around them.
void SurfaceBounds(const rcPolyMesh& mesh, const float* origin, Vector3& boundsMin, Vector3& boundsMax) {
    for (int vertex = 0; vertex < mesh.nverts; ++vertex) {
        const unsigned short* v = &mesh.verts[vertex * 3];
        // Polygon vertices are grid steps from origin: with origin (10, 0, 10), cs 0.25 and ch
        // 0.125, vertex (4, 8, 2) lies at (11, 1, 10.5).
        const Vector3 point{origin[0] + v[0] * mesh.cs, origin[1] + v[1] * mesh.ch, origin[2] + v[2] * mesh.cs};
        boundsMin = vertex == 0 ? point : Vector3::Min(boundsMin, point);
        boundsMax = vertex == 0 ? point : Vector3::Max(boundsMax, point);
    }
}

}  // namespace

NavBuildSettings NavMeshBuilder::Resolve(const NavBuildSettings& settings) {
    NavBuildSettings resolved = settings;
    resolved.agentRadius = Mathf::Max(settings.agentRadius, 0.05f);
    resolved.agentHeight = Mathf::Max(settings.agentHeight, 0.1f);
    resolved.agentClimb = Mathf::Max(settings.agentClimb, 0.0f);
    resolved.agentSlope = Mathf::Clamp(settings.agentSlope, 0.0f, 89.0f);
    // Uses the radius already clamped above: a radius of 0 becomes 0.05, half of that is 0.025,
    // and the clamp gives 0.05. The default radius of 0.5 gives 0.25, and cellHeight then follows
    // as 0.125.
    resolved.cellSize = settings.cellSize > 0.0f ? settings.cellSize : Mathf::Clamp(resolved.agentRadius * 0.5f, 0.05f, 1.0f);
    resolved.cellHeight = settings.cellHeight > 0.0f ? settings.cellHeight : resolved.cellSize * 0.5f;
    resolved.minRegionArea = Mathf::Max(settings.minRegionArea, 0.0f);
    return resolved;
}

std::shared_ptr<NavMeshData> NavMeshBuilder::BuildNavMeshData(const NavGeometry& geometry,
                                                              const NavBuildSettings& requested) {
    if (geometry.Empty()) {
        Log::Error("Navigation mesh not built: the geometry has no triangles");
        return nullptr;
    }
    const NavBuildSettings settings = Resolve(requested);
    RecastLog context;

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so the voxel agent is not smaller, and
    // does not climb higher, than asked. With the defaults: 2 / 0.125 = 16 cells high, 0.4 / 0.125
    // = 3.2 gives a climb of 3, and 0.5 / 0.25 = 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
    config.maxSimplificationError = kMaxSimplificationError;
    // Square metres to cells: 2 / (0.25 x 0.25) = 32.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kVertsPerPoly;
    config.detailSampleDist = config.cs * kDetailSampleCells;
    config.detailSampleMaxError = config.ch;
    ToDetour(geometry.BoundsMin(), config.bmin);
    ToDetour(geometry.BoundsMax(), config.bmax);
    // Headroom above the highest floor so an agent standing there fits in the grid.
    config.bmax[1] += settings.agentHeight;
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    // Checked before the heightfield is allocated. At a cell size of 0.25 the limit is 1024 m a
    // side.
    if (config.width > kMaxGridSide || config.height > kMaxGridSide) {
        Log::Errorf("Navigation mesh not built: a {} x {} cell grid is too large; use a larger cell size",
                    config.width, config.height);
        return nullptr;
    }

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return nullptr;
    }
    const std::vector<unsigned char> codes = WalkableAreaCodes(geometry, settings.agentSlope);
    if (!rcRasterizeTriangles(&context, geometry.Vertices().data(), geometry.VertexCount(), geometry.Indices().data(),
                              codes.data(), geometry.TriangleCount(), *solid, config.walkableClimb)) {
        return nullptr;
    }
    // The order matters: this filter makes low steps such as kerbs walkable again and would undo
    // the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return nullptr;
    }
    // The later stages read only the compact field, so the voxel spans can be freed early.
    solid.reset();
    // Erosion comes before the regions so the mesh ends an agent radius away from walls and an
    // agent's centre may follow its edge. rcBuildRegions reads the distance field built just
    // before it.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        return nullptr;
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        return nullptr;
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polyMesh(rcAllocPolyMesh());
    if (!polyMesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh)) {
        return nullptr;
    }
    // Samples heights from the compact field, which therefore has to live until here.
    std::unique_ptr<rcPolyMeshDetail, DetailDeleter> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                          config.detailSampleMaxError, *detail)) {
        return nullptr;
    }
    if (polyMesh->npolys == 0) {
        Log::Error("Navigation mesh not built: nothing in the geometry is walkable for this agent");
        return nullptr;
    }
    for (int poly = 0; poly < polyMesh->npolys; ++poly) {
        // Undoes the + 1 from WalkableAreaCodes and sets one bit per area for query masks: code 4
        // becomes area 3 with flag 8. A polygon with flags 0 would be refused by the query filter.
        const int area = polyMesh->areas[poly] > 0 ? polyMesh->areas[poly] - 1 : NavArea::kWalkable;
        polyMesh->areas[poly] = static_cast<unsigned char>(area);
        polyMesh->flags[poly] = static_cast<unsigned short>(1u << area);
    }

    dtNavMeshCreateParams params{};
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    // Recast leaves the surface one voxel above the floor it stands on; lower it back.
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.bmin[1] -= config.ch;
    params.bmax[1] -= config.ch;
    // Detail vertices hold world heights and are lowered one by one; polygon vertices are grid
    // steps and follow params.bmin.
    for (int vertex = 0; vertex < detail->nverts; ++vertex) {
        detail->verts[vertex * 3 + 1] -= config.ch;
    }
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* tileData = nullptr;
    int tileSize = 0;
    if (!dtCreateNavMeshData(&params, &tileData, &tileSize)) {
        Log::Error("Navigation mesh not built: Detour could not pack the polygons (too many vertices?)");
        return nullptr;
    }

    auto impl = std::make_unique<NavMeshData::Impl>();
    impl->navMesh.reset(dtAllocNavMesh());
    // On success DT_TILE_FREE_DATA makes the mesh the owner of tileData; on failure it is still
    // ours and is freed below.
    if (!impl->navMesh || dtStatusFailed(impl->navMesh->init(tileData, tileSize, DT_TILE_FREE_DATA))) {
        dtFree(tileData);
        Log::Error("Navigation mesh not built: Detour could not load the tile");
        return nullptr;
    }
    impl->query.reset(dtAllocNavMeshQuery());
    if (!impl->query || dtStatusFailed(impl->query->init(impl->navMesh.get(), NavMeshData::Impl::kQueryNodes))) {
        Log::Error("Navigation mesh not built: Detour could not make a query");
        return nullptr;
    }
    // The resolved settings are kept, so BuildSettings reports the cell sizes really used.
    impl->settings = settings;
    // Takes the lowered params.bmin; polyMesh->bmin would put the bounds one voxel too high.
    SurfaceBounds(*polyMesh, params.bmin, impl->boundsMin, impl->boundsMax);
    impl->polygonCount = polyMesh->npolys;
    return std::make_shared<NavMeshData>(std::move(impl));
}

}  // namespace platform
