/*
 * Walks real agents over a baked stage and checks where they go, turn, stop and what they refuse.
 * Most tests spawn an agent through the shared fixture, set its fields or a destination, advance
 * game time and then read back transform, velocity and path state. Calls that take effect at once
 * are checked before any frame runs; movement and path planning need the engine to step first.
 * Positions are compared with tolerances, since a baked mesh only approximates the geometry it
 * came from. The island test builds its own engine because it needs a mesh with one more box.
 */
#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/tests/NavTestStage.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

using navtest::InsideWall;
using navtest::kFloorHalf;
using navtest::kRadius;
using navtest::NavStageTest;

// The straight line between these two crosses the middle of the wall, so a walk from one to the
// other has to go round an end at x = -6 or 6.
constexpr Vector3 kSouth{0.0f, 0.0f, -5.0f};
constexpr Vector3 kNorth{0.0f, 0.0f, 5.0f};

// Height is left out because the mesh surface may lie a little off the floor; the tests that care
// about y check it on its own.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector3::Distance({a.x, 0.0f, a.z}, {b.x, 0.0f, b.z});
}

using NavMeshAgentTest = NavStageTest;

// No frame is run here: adding the component must already have pulled the agent from y = 0.7 down
// to the mesh.
TEST_F(NavMeshAgentTest, EnablingPlacesTheAgentOnTheMesh) {
    NavMeshAgent& agent = MakeAgent({3.0f, 0.7f, 4.0f});
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_EQ(world.AgentCount(), 1);
    EXPECT_NEAR(agent.GetTransform().Position().y, 0.0f, 0.13f);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(NavMeshAgentTest, WalksAroundTheWallNeverThroughItToTheDestination) {
    NavMeshAgent& agent = MakeAgent(kSouth);
    ASSERT_TRUE(agent.SetDestination(kNorth));
    EXPECT_TRUE(agent.PathPending());
    // Until the path is planned the distance is infinite, not 0, so a check such as
    // RemainingDistance() < 0.05 cannot take a waiting agent for one that has arrived.
    EXPECT_EQ(agent.RemainingDistance(), Mathf::kInfinity);
    // A frame of 1/30 s is longer than the 0.02 s fixed step, so the crowd steps and plans the
    // path within it.
    engine.RunFrame();
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    // The detour is about 17 m: 7.6 m from z = -5 to the wall's corner at (6.5, -1), 2 m past its
    // end and 7.6 m on to z = 5. The bound of 12 lies well between that and the straight line.
    EXPECT_GT(agent.RemainingDistance(), 12.0f);  // around the wall's end, not the straight 10 m

    bool enteredWall = false;
    const bool arrived = engine.RunUntil([&] {
        // The predicate also serves as a probe. The flag is sticky, so a single sample inside the
        // wall fails the test even if the agent is out again when it arrives.
        enteredWall = enteredWall || InsideWall(agent.GetTransform().Position());
        return agent.RemainingDistance() < 0.05f && agent.Velocity().Magnitude() < 0.01f;
    }, 20.0);
    EXPECT_TRUE(arrived);
    EXPECT_FALSE(enteredWall);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), kNorth), 0.1f);
}

// One row of the stopping table; why names the case in test output.
struct StoppingCase {
    const char* why;
    float stoppingDistance;
    bool autoBraking;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label in place of the
// struct's raw bytes, so it has to stay in the struct's namespace.
void PrintTo(const StoppingCase& c, std::ostream* out) {
    *out << c.why;
}

class StoppingDistanceTest : public NavStageTest, public ::testing::WithParamInterface<StoppingCase> {};

TEST_P(StoppingDistanceTest, AgentComesToRestWithinStoppingDistance) {
    const StoppingCase& c = GetParam();
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -5.0f});
    agent.stoppingDistance = c.stoppingDistance;
    agent.autoBraking = c.autoBraking;
    const Vector3 target{8.0f, 0.0f, -5.0f};
    ASSERT_TRUE(agent.SetDestination(target));
    ASSERT_TRUE(RunUntilArrived(agent));
    const float left = FlatDistance(agent.GetTransform().Position(), target);
    // Braking ends on the mark; without it the overshoot is what the acceleration takes to stop.
    const float slack = c.autoBraking ? 0.1f : agent.speed * agent.speed / (2.0f * agent.acceleration) + 0.1f;
    // The two checks form a window around the stopping distance. With 2 m and braking the agent
    // must rest between 1.9 and 2.05 m from the target; without braking only the lower end moves,
    // by speed squared over twice the acceleration.
    EXPECT_LE(left, c.stoppingDistance + 0.05f);
    EXPECT_GE(left, c.stoppingDistance - slack);
    // Arriving does not clear the path; of the calls tested here, ResetPath, Warp and disabling
    // do.
    EXPECT_TRUE(agent.HasPath());
}

INSTANTIATE_TEST_SUITE_P(Distances, StoppingDistanceTest, ::testing::Values(
    StoppingCase{"to the point", 0.0f, true},
    StoppingCase{"two metres short", 2.0f, true},
    StoppingCase{"five metres short", 5.0f, true},
    StoppingCase{"without braking it still stops", 3.0f, false}));

TEST_F(NavMeshAgentTest, IsStoppedBrakesToAHaltKeepsThePathAndResumes) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -5.0f});
    const Vector3 target{8.0f, 0.0f, -5.0f};
    ASSERT_TRUE(agent.SetDestination(target));
    engine.RunFor(1.5);
    // The agent has to be at full speed first, or the braking bound below would be met by one that
    // had hardly started.
    ASSERT_NEAR(agent.Velocity().Magnitude(), agent.speed, 0.1f);

    agent.isStopped = true;
    // Taken before another step runs, so the distance to halted covers the whole of the braking.
    const Vector3 atStop = agent.GetTransform().Position();
    engine.RunFor(1.0);
    const Vector3 halted = agent.GetTransform().Position();
    // No farther than the braking distance from full speed.
    EXPECT_LE(Vector3::Distance(atStop, halted), agent.speed * agent.speed / (2.0f * agent.acceleration) + 0.1f);
    EXPECT_LT(agent.Velocity().Magnitude(), 1e-3f);
    engine.RunFor(1.0);
    // A second more at rest shows that the agent really holds its place and does not creep on
    // towards the target.
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), halted, 1e-4f));
    EXPECT_TRUE(agent.HasPath());

    // No new SetDestination follows: the path kept through the halt has to carry the agent the
    // rest of the way.
    agent.isStopped = false;
    ASSERT_TRUE(RunUntilArrived(agent));
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), target), 0.1f);
}

TEST_F(NavMeshAgentTest, ResetPathStopsTheAgentAndForgetsTheDestination) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -5.0f});
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, -5.0f}));
    engine.RunFor(1.0);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    // The path is gone at once, but the speed is only checked a second later, which leaves the
    // agent time to brake.
    engine.RunFor(1.0);
    EXPECT_LT(agent.Velocity().Magnitude(), 1e-3f);
    EXPECT_LT(agent.GetTransform().Position().x, 0.0f);
}

TEST_F(NavMeshAgentTest, WarpTeleportsOntoTheMeshAndDropsThePath) {
    NavMeshAgent& agent = MakeAgent(kSouth);
    ASSERT_TRUE(agent.SetDestination(kNorth));
    engine.RunFor(0.5);

    ASSERT_TRUE(agent.Warp({5.0f, 0.0f, 5.0f}));
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {5.0f, 0.0f, 5.0f}), 1e-3f);
    EXPECT_FALSE(agent.HasPath());
    // Read before any step, so Warp itself has to clear the velocity; the half second that follows
    // shows that no steering towards the old destination is left.
    EXPECT_EQ(agent.Velocity(), Vector3::Zero());
    engine.RunFor(0.5);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {5.0f, 0.0f, 5.0f}), 1e-3f);

    // Into the wall: out at its nearer side.
    ASSERT_TRUE(agent.Warp({0.0f, 0.0f, 0.3f}));
    // z = 0.3 is in the north half of the wall, so the way out is to z = 0.5 + 0.5 = 1, which is
    // 0.7 m off, and not to z = -1, which is 1.3 m off.
    EXPECT_NEAR(agent.GetTransform().Position().z, navtest::kWallHalfThickness + kRadius, 0.3f);

    const Vector3 before = agent.GetTransform().Position();
    // x = 40 is 30 m past the floor's edge. A refused warp must change nothing: same position,
    // compared exactly, and still on the mesh.
    EXPECT_FALSE(agent.Warp({40.0f, 0.0f, 0.0f}));
    EXPECT_EQ(agent.GetTransform().Position(), before);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, ReenablingSnapsOntoTheNearestMeshPoint) {
    NavMeshAgent& agent = MakeAgent(kSouth);
    ASSERT_TRUE(agent.SetDestination(kNorth));
    engine.RunFor(0.5);

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // A disabled agent leaves the count altogether, unlike an enabled one that is merely off the
    // mesh.
    EXPECT_EQ(world.AgentCount(), 0);
    agent.GetTransform().SetPosition({2.0f, 1.0f, 12.0f});  // past the north edge, in the air
    engine.RunFor(0.5);
    EXPECT_EQ(agent.GetTransform().Position(), (Vector3{2.0f, 1.0f, 12.0f}));  // nobody moves a disabled agent

    agent.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
    const Vector3 snapped = agent.GetTransform().Position();
    EXPECT_NEAR(snapped.x, 2.0f, 0.3f);
    EXPECT_NEAR(snapped.y, 0.0f, 0.13f);
    // The walkable area ends at 10 - 0.5 = 9.5. From z = 12 and y = 1 that edge is about 2.7 m
    // away, near enough for enabling to find it.
    EXPECT_NEAR(snapped.z, kFloorHalf - kRadius, 0.3f);
    EXPECT_FALSE(agent.HasPath());  // the old path went with the disable

    // An inactive object takes its agent out of the crowd the same way.
    agent.GetGameObject().SetActive(false);
    EXPECT_EQ(world.AgentCount(), 0);
    agent.GetGameObject().SetActive(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavMeshAgentTest, EnablingFarFromTheMeshLeavesTheAgentOffIt) {
    // The capture has to exist before the agent does, because the first message is logged while
    // the agent is being enabled.
    LogCapture log;
    NavMeshAgent& agent = MakeAgent({40.0f, 0.0f, 0.0f});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_TRUE(log.Contains("not within"));
    EXPECT_FALSE(agent.SetDestination(kNorth));
    EXPECT_TRUE(log.Contains("\"SetDestination\" can only be called on an active agent"));
}

// One target off the mesh and what should come of it; restsAt has no meaning when accepted is
// false.
struct OffMeshCase {
    const char* why;
    Vector3 target;
    bool accepted;
    Vector3 restsAt;   // when accepted
};

void PrintTo(const OffMeshCase& c, std::ostream* out) {
    *out << c.why;
}

class OffMeshDestinationTest : public NavStageTest, public ::testing::WithParamInterface<OffMeshCase> {};

TEST_P(OffMeshDestinationTest, DestinationIsClampedToTheNearestReachablePoint) {
    const OffMeshCase& c = GetParam();
    NavMeshAgent& agent = MakeAgent(kSouth);
    // Whether a target is accepted is known from the return value at once, with no frame run.
    EXPECT_EQ(agent.SetDestination(c.target), c.accepted);
    if (!c.accepted) {
        EXPECT_FALSE(agent.HasPath());
        return;
    }
    ASSERT_TRUE(RunUntilArrived(agent));
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), c.restsAt), 0.3f);
    // Destination() reports the clamped point rather than the one asked for, so it must agree with
    // where the agent comes to rest.
    EXPECT_LT(FlatDistance(agent.Destination(), c.restsAt), 0.3f);
}

const float kEdge = kFloorHalf - kRadius;

INSTANTIATE_TEST_SUITE_P(Targets, OffMeshDestinationTest, ::testing::Values(
    OffMeshCase{"past the edge: the edge", {3.0f, 0.0f, 13.0f}, true, {3.0f, 0.0f, kEdge}},
    OffMeshCase{"above the floor: below it", {3.0f, 4.0f, 6.0f}, true, {3.0f, 0.0f, 6.0f}},
    OffMeshCase{"inside the wall: its near side", {2.0f, 0.0f, -0.2f}, true, {2.0f, 0.0f, -1.0f}},
    OffMeshCase{"out of reach of the mesh: refused", {0.0f, 0.0f, 40.0f}, false, {}}));

TEST(NavMeshAgentIslandTest, UnreachableIslandEndsAtTheNearestReachablePoint) {
    Engine engine{EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 1u}};
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>());
    NavGeometry geometry = navtest::StageGeometry();
    // The box spans x = 12 to 16, which leaves a 2 m gap to the floor. The target is therefore on
    // the mesh and accepted, though no path leads to it.
    geometry.AddBox({14.0f, -0.5f, 0.0f}, {4.0f, 1.0f, 4.0f});
    world.SetNavMeshData(NavMeshBuilder::BuildNavMeshData(geometry));
    GameObject& object = engine.ActiveScene().CreateObject("Agent");
    object.GetTransform().SetPosition(kSouth);
    NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();

    ASSERT_TRUE(agent.SetDestination({14.0f, 0.0f, 0.0f}));
    // The way to the floor's edge at (9.5, 0) is clear of the wall and about 10.7 m long; the
    // fixed time lets the agent walk it and settle.
    engine.RunFor(8.0);
    EXPECT_LT(FlatDistance(object.GetTransform().Position(), {kEdge, 0.0f, 0.0f}), 0.3f);
    EXPECT_LT(agent.Velocity().Magnitude(), 0.01f);
}

// One turning rate and the yaw expected while the turn may still be under way.
struct TurnCase {
    const char* why;
    float angularSpeed;
    bool updateRotation;
    float yawAfterHalfSecond;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.why;
}

class AngularSpeedTest : public NavStageTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(AngularSpeedTest, TurnsTowardsTheMovementAtAngularSpeed) {
    const TurnCase& c = GetParam();
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -5.0f});  // facing +z; the walk goes +x
    agent.angularSpeed = c.angularSpeed;
    agent.updateRotation = c.updateRotation;
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, -5.0f}));
    engine.RunFrames(15);  // 0.5 s: 25 fixed steps
    // At 90 degrees a second, half a second gives 45. At 720 the quarter turn takes only 0.125 s
    // and must then stop at 90 instead of running past it.
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, c.yawAfterHalfSecond, 2.0f);
    engine.RunFor(2.0);
    // The slow case needs one second in all for its 90 degrees, so 2.5 s are enough for either
    // rate.
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, c.updateRotation ? 90.0f : 0.0f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Rates, AngularSpeedTest, ::testing::Values(
    TurnCase{"slow: halfway after half a second", 90.0f, true, 45.0f},
    TurnCase{"fast: faces the way at once", 720.0f, true, 90.0f},
    TurnCase{"no rotation update: keeps facing", 720.0f, false, 0.0f}));

TEST_F(NavMeshAgentTest, UpdatePositionOffLeavesTheTransformWhileTheAgentMoves) {
    NavMeshAgent& agent = MakeAgent({-8.0f, 0.0f, -5.0f});
    agent.updatePosition = false;
    const Vector3 start = agent.GetTransform().Position();
    ASSERT_TRUE(agent.SetDestination({8.0f, 0.0f, -5.0f}));
    engine.RunFor(1.0);
    EXPECT_EQ(agent.GetTransform().Position(), start);
    // The agent goes on walking in the crowd, and NextPosition() shows where it is while the
    // transform stays behind.
    EXPECT_GT(agent.NextPosition().x, start.x + 1.0f);

    // The game moves the transform itself meanwhile; switched back on, the transform jumps to the
    // agent, not the agent back to the transform.
    agent.GetTransform().SetPosition(start + Vector3{0.0f, 0.0f, 2.0f});
    // This frame runs with the moved transform and updatePosition still off, so the step gets its
    // chance to take up the 2 m shift by mistake.
    engine.RunFrame();
    agent.updatePosition = true;
    engine.RunFrame();
    EXPECT_TRUE(Vector3::Approximately(agent.GetTransform().Position(), agent.NextPosition(), 1e-4f));
    EXPECT_GT(agent.GetTransform().Position().x, start.x + 1.0f);
}

TEST_F(NavMeshAgentTest, TransformMovedBySomeoneElseCarriesTheAgentButNotThroughWalls) {
    NavMeshAgent& agent = MakeAgent({2.0f, 0.0f, -3.0f});
    agent.GetTransform().SetPosition({3.0f, 0.0f, -3.0f});
    // With updatePosition on, a transform set from outside is taken up by the next step, and the
    // agent follows it.
    engine.RunFrame();
    EXPECT_LT(FlatDistance(agent.NextPosition(), {3.0f, 0.0f, -3.0f}), 1e-3f);

    // Pushed north into the wall in two shoves: it slides only up to where the wall keeps it.
    agent.GetTransform().SetPosition({3.0f, 0.0f, -1.5f});
    engine.RunFrame();
    agent.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    engine.RunFrame();
    // The wall's south face is at -0.5 and the agent keeps its radius of 0.5 from it, so the shove
    // to z = 0 ends near -1.
    EXPECT_NEAR(agent.GetTransform().Position().z, -(navtest::kWallHalfThickness + kRadius), 0.3f);
}

TEST_F(NavMeshAgentTest, TimeScaleZeroFreezesAgents) {
    NavMeshAgent& agent = MakeAgent(kSouth);
    ASSERT_TRUE(agent.SetDestination(kNorth));
    engine.RunFor(0.5);
    Time::SetTimeScale(0.0f);
    const Vector3 frozen = agent.GetTransform().Position();
    engine.RunFor(1.0);
    EXPECT_EQ(agent.GetTransform().Position(), frozen);
    // Fixed steps run again from here, and the agent must walk on along the path it had before the
    // freeze.
    Time::SetTimeScale(1.0f);
    engine.RunFor(0.5);
    EXPECT_NE(agent.GetTransform().Position(), frozen);
}

TEST_F(NavMeshAgentTest, ChasingAMovingTargetFollowsIt) {
    NavMeshAgent& agent = MakeAgent(kSouth);
    agent.stoppingDistance = 1.0f;
    // The target walks east along the north side at 2 m/s; the agent is told every frame.
    Vector3 target{-6.0f, 0.0f, 5.0f};
    // 240 frames are 8 s. At 2 m/s the target covers the 14 m from x = -6 to 8 in 7 s, which
    // leaves the agent a last second to close up.
    for (int frame = 0; frame < 30 * 8; ++frame) {
        target.x = Mathf::Min(target.x + 2.0f / 30.0f, 8.0f);
        // A new destination each frame must not hold the agent up while it replans, or it would
        // fall behind for good.
        ASSERT_TRUE(agent.SetDestination(target));
        engine.RunFrame();
        ASSERT_FALSE(InsideWall(agent.GetTransform().Position()));
    }
    // The stopping distance of 1 m plus 0.2 m of slack.
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), target), 1.2f);
}

}  // namespace
}  // namespace platform
