/*
 * Checks mesh baking and the queries on a baked mesh without any agent walking. The build tests
 * feed geometry to the builder and look at the mesh or at the logged reason for getting none. The
 * query tests then sample points, plan paths and cast rays, mostly on the shared stage mesh, whose
 * answers follow from the floor, the wall and the agent radius. The last test puts the same
 * queries through the static NavMesh functions, which depend on an engine with a navigation world
 * that has a mesh.
 */
#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/tests/NavTestStage.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

using navtest::kFloorHalf;
using navtest::kRadius;
using navtest::kWallHalfLength;
using navtest::kWallHalfThickness;
using navtest::StageMesh;

TEST(NavMeshBuildTest, StageBuildsAWalkableMeshInsideTheFloor) {
    const std::shared_ptr<NavMeshData> mesh = StageMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->PolygonCount(), 0);
    // Eroded by the agent radius: nothing walkable reaches the floor's rim.
    EXPECT_GE(mesh->BoundsMin().x, -kFloorHalf + kRadius - 0.3f);
    EXPECT_LE(mesh->BoundsMax().x, kFloorHalf - kRadius + 0.3f);
}

TEST(NavMeshBuildTest, EmptyOrUnwalkableGeometryBuildsNothingAndSaysWhy) {
    LogCapture log;
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(NavGeometry{}), nullptr);
    EXPECT_TRUE(log.Contains("no triangles"));

    // This geometry has triangles, so it gets past the first check and has to fail for the other
    // reason, with a message of its own.
    NavGeometry blocked;
    blocked.AddBox({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, Quaternion::Identity(), NavArea::kNotWalkable);
    EXPECT_EQ(NavMeshBuilder::BuildNavMeshData(blocked), nullptr);
    EXPECT_TRUE(log.Contains("nothing in the geometry is walkable"));
}

TEST(NavMeshBuildTest, SteepSlopeIsNotWalkable) {
    NavGeometry geometry;
    geometry.AddBox({0.0f, -0.5f, 0.0f}, {10.0f, 1.0f, 10.0f});
    // A 60 degree ramp beside the floor, steeper than the 45 degree default.
    geometry.AddBox({20.0f, 0.0f, 0.0f}, {10.0f, 1.0f, 10.0f}, Quaternion::Euler(0.0f, 0.0f, 60.0f));
    const std::shared_ptr<NavMeshData> mesh = NavMeshBuilder::BuildNavMeshData(geometry);
    ASSERT_NE(mesh, nullptr);
    NavMeshHit hit;
    EXPECT_TRUE(mesh->SamplePosition({0.0f, 0.0f, 0.0f}, hit, 0.5f, NavMesh::kAllAreas));
    // The ramp passes through this point with its surface 0.5 m away, within the reach of 1 m, so
    // only its slope keeps it from being found. The flat floor ends 15 m off and cannot answer
    // instead.
    EXPECT_FALSE(mesh->SamplePosition({20.0f, 0.0f, 0.0f}, hit, 1.0f, NavMesh::kAllAreas));
}

TEST(NavGeometryTest, BadIndicesAreSkippedWithALogLine) {
    LogCapture log;
    NavGeometry geometry;
    const std::array<Vector3, 3> vertices = {Vector3{0, 0, 0}, Vector3{0, 0, 1}, Vector3{1, 0, 0}};
    const std::array<int, 8> indices = {0, 1, 2, 0, 1, 7, 2, 1};  // one good, one out of range, two left over
    geometry.AddTriangles(vertices, indices);
    EXPECT_EQ(geometry.TriangleCount(), 1);
    // The vertices are all kept, even though one of the triangles naming them is dropped.
    EXPECT_EQ(geometry.VertexCount(), 3);
    EXPECT_TRUE(log.Contains("not a multiple of 3"));
    // Only the triangle with index 7 counts as bad; the two left-over indices make no triangle and
    // have their own message.
    EXPECT_TRUE(log.Contains("1 triangles with bad vertex indices"));

    geometry.AddTriangles(vertices, std::array<int, 3>{0, 1, 2}, 99);
    EXPECT_TRUE(log.Contains("area 99 is out of range"));
    // An unknown area does not cost the triangle: it is added as walkable, last in the list.
    EXPECT_EQ(geometry.Areas().back(), NavArea::kWalkable);
}

// A point to sample, how far to look, and the mesh point that should come back.
struct SampleCase {
    const char* why;
    Vector3 source;
    float maxDistance;
    bool found;
    Vector3 expected;   // when found
};

void PrintTo(const SampleCase& c, std::ostream* out) {
    *out << c.why;
}

class SamplePositionTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SamplePositionTest, FindsTheNearestMeshPointWithinReach) {
    const SampleCase& c = GetParam();
    NavMeshHit hit;
    EXPECT_EQ(StageMesh()->SamplePosition(c.source, hit, c.maxDistance, NavMesh::kAllAreas), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (c.found) {
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
        // Measured to the point really returned, not to the expected one, so the tolerance can be
        // tight: distance and position have to agree with each other.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-4f);
        // The mask holds the area as a bit, in the same form as the area masks passed to the
        // queries.
        EXPECT_EQ(hit.mask, 1 << NavArea::kWalkable);
    } else {
        // A miss must overwrite the result too, so that a caller reusing a hit cannot read a stale
        // distance.
        EXPECT_EQ(hit.distance, Mathf::kInfinity);
    }
}

const float kEdge = kFloorHalf - kRadius;
// The nearest an agent's centre gets to the wall's middle line: 0.5 + 0.5 = 1 m.
const float kWallSide = kWallHalfThickness + kRadius;

// From z = 12 the edge at 9.5 is 2.5 m away, so a reach of 3 finds it and 1.5 does not. From z =
// 0.2 inside the wall the north side at 1 is 0.8 m away and the south side 1.2 m, so the point
// comes out north.
INSTANTIATE_TEST_SUITE_P(Stage, SamplePositionTest, ::testing::Values(
    SampleCase{"on the floor", {3, 0, 5}, 0.5f, true, {3, 0, 5}},
    SampleCase{"above the floor", {3, 1.5f, 5}, 2.0f, true, {3, 0, 5}},
    SampleCase{"inside the wall: pushed out to its near side", {0, 0, 0.2f}, 2.0f, true, {0, 0, kWallSide}},
    SampleCase{"beyond the floor's edge", {0, 0, 12}, 3.0f, true, {0, 0, kEdge}},
    SampleCase{"beyond the edge, out of reach", {0, 0, 12}, 1.5f, false, {}},
    SampleCase{"far below the floor", {0, -20, 0}, 5.0f, false, {}},
    SampleCase{"negative reach", {3, 0, 5}, -1.0f, false, {}},
    SampleCase{"unlimited reach", {0, 0, 100}, Mathf::kInfinity, true, {0, 0, kEdge}}));

// Every segment of the path stays out of the wall's footprint.
bool PathAvoidsWall(const std::vector<Vector3>& corners) {
    // Starts at 1 because each corner is paired with the one before it. With fewer than two
    // corners there is nothing to check and the result is true, so callers should test the corner
    // count first.
    for (std::size_t index = 1; index < corners.size(); ++index) {
        // 21 samples with both ends included; on a 7.6 m leg they are 0.38 m apart, closer than
        // the wall is thick.
        for (int step = 0; step <= 20; ++step) {
            if (navtest::InsideWall(Vector3::Lerp(corners[index - 1], corners[index], step / 20.0f))) {
                return false;
            }
        }
    }
    return true;
}

TEST(CalculatePathTest, GoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(StageMesh()->CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The start, at least one turn at the wall's end, and the goal.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_TRUE(Vector3::Approximately(path.corners.front(), {0, 0, -5}, 0.1f));
    EXPECT_TRUE(Vector3::Approximately(path.corners.back(), {0, 0, 5}, 0.1f));
    EXPECT_TRUE(PathAvoidsWall(path.corners));
    // Round a wall end: at least 6.5 m out and back on both sides.
    float length = 0.0f;
    for (std::size_t index = 1; index < path.corners.size(); ++index) {
        length += Vector3::Distance(path.corners[index - 1], path.corners[index]);
    }
    // From (0, -5) to the wall's end at x = 6.5 is 8.2 m, so the path must be longer than 16.4 -
    // 0.5 = 15.9 m, where a straight one would be 10.
    EXPECT_GT(length, 2.0f * Vector3::Distance({0, 0, -5}, {kWallHalfLength + kRadius, 0, 0}) - 0.5f);
}

TEST(CalculatePathTest, UnreachableTargetGivesAPartialPathToTheNearestReachablePoint) {
    NavGeometry geometry = navtest::StageGeometry();
    geometry.AddBox({14.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});  // an island 2 m off the floor's east edge
    const std::shared_ptr<NavMeshData> mesh = NavMeshBuilder::BuildNavMeshData(geometry);
    ASSERT_NE(mesh, nullptr);
    NavMeshPath path;
    // A partial path still counts as success; the status alone tells that it stops short of the
    // target.
    ASSERT_TRUE(mesh->CalculatePath({0, 0, -5}, {14, 0, 0}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners.back().x, kEdge, 0.3f);
    EXPECT_NEAR(path.corners.back().z, 0.0f, 0.3f);
}

TEST(CalculatePathTest, EndsFarOffTheMeshFail) {
    NavMeshPath path;
    // A left-over corner from an earlier query, which the failing call has to clear.
    path.corners.push_back({1, 2, 3});
    EXPECT_FALSE(StageMesh()->CalculatePath({0, 0, -5}, {0, 0, 40}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMeshRaycastTest, StopsAtTheWallAndPassesOverOpenFloor) {
    NavMeshHit hit;
    // True means that something blocked the ray. It starts at z = -5 and meets the wall's
    // clearance at -1, so it runs 4 m, and the normal points back along -z.
    EXPECT_TRUE(StageMesh()->Raycast({0, 0, -5}, {0, 0, 5}, hit, NavMesh::kAllAreas));
    EXPECT_TRUE(hit.hit);
    EXPECT_NEAR(hit.position.z, -kWallSide, 0.3f);
    EXPECT_NEAR(hit.distance, 5.0f - kWallSide, 0.3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 0.05f);

    EXPECT_FALSE(StageMesh()->Raycast({-8, 0, -5}, {8, 0, -5}, hit, NavMesh::kAllAreas));
    EXPECT_FALSE(hit.hit);
    // An unblocked ray reports its own end point as the position.
    EXPECT_NEAR(hit.position.x, 8.0f, 1e-3f);
}

TEST(NavMeshStaticTest, QueriesTheWorldsCurrentMeshAndFailWithoutOne) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 5}, hit, 1.0f, NavMesh::kAllAreas));  // no engine at all

    // Now an engine and a world exist but no mesh does, which must fail in the same quiet way.
    Engine engine;
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>());
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 5}, hit, 1.0f, NavMesh::kAllAreas));
    world.SetNavMeshData(StageMesh());
    EXPECT_TRUE(NavMesh::SamplePosition({3, 0, 5}, hit, 1.0f, NavMesh::kAllAreas));
    NavMeshPath path;
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::kAllAreas, path));
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -5}, {0, 0, 5}, hit, NavMesh::kAllAreas));
    // An area mask without the walkable area sees nothing.
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 5}, hit, 1.0f, 1 << NavArea::kJump));
}

}  // namespace
}  // namespace platform
