/*
 * Checks the navigation service as a whole: how it keeps agents across mesh changes, destruction
 * and a full crowd, and where its mesh comes from. The first tests hand the world a ready mesh and
 * compare agent positions after a set game time, which works because equal settings and equal
 * steps give equal walks. The surface tests install a geometry collector instead and let a surface
 * component or a scene load do the baking. There the boxes placed in the scene stand for the
 * stage, so the collector has to be set before anything is baked.
 */
#include "platform/base/Log.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/tests/NavTestStage.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace platform {
namespace {

using navtest::NavStageTest;

constexpr Vector3 kSouth{0.0f, 0.0f, -5.0f};
constexpr Vector3 kNorth{0.0f, 0.0f, 5.0f};

// Stands in for the physics colliders the app will feed the collector from.
class TestBox final : public Component {
public:
    TestBox(Vector3 center, Vector3 size) : center(center), size(size) {}
    Vector3 center;
    Vector3 size;
};

// Boxes are added in world space: the centre goes through the object's transform and the rotation
// is taken from it, so a box under a moved parent lands where the object is.
void CollectTestBoxes(const GameObject& root, NavGeometry& geometry) {
    for (const TestBox* box : root.GetComponentsInChildren<TestBox>()) {
        geometry.AddBox(box->GetTransform().TransformPoint(box->center), box->size, box->GetTransform().Rotation());
    }
}

// The same two boxes as in navtest::StageGeometry. Both hang under one parent, so a surface on
// that parent can collect the floor and the wall together.
void BuildStageObjects(Scene& scene) {
    GameObject& stage = scene.CreateObject("Stage");
    scene.CreateObject("Floor", &stage.GetTransform()).AddComponent<TestBox>(Vector3{0, -0.5f, 0}, Vector3{20, 1, 20});
    scene.CreateObject("Wall", &stage.GetTransform()).AddComponent<TestBox>(Vector3{0, 1, 0}, Vector3{12, 2, 1});
}

// Each call has an engine of its own, and the frame rate is the one thing that differs between
// calls; a shared engine would carry time and state from one walk into the next.
Vector3 PositionAfterWalk(float frameRate) {
    Engine engine{EngineSettings{.frameRate = frameRate, .fixedDeltaTime = 0.02f, .seed = 1u}};
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>());
    world.SetNavMeshData(navtest::StageMesh());
    GameObject& object = engine.ActiveScene().CreateObject("Agent");
    object.GetTransform().SetPosition(kSouth);
    NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
    agent.SetDestination(kNorth);
    // 3 s hold 150 fixed steps of 0.02 s, whether they fall on 90 frames or on 300.
    engine.RunFor(3.0);
    return object.GetTransform().Position();
}

TEST(NavigationWorldTest, SameGameTimeGivesTheSamePositionAtAnyFrameRate) {
    const Vector3 at30 = PositionAfterWalk(30.0f);
    EXPECT_GT(Vector3::Distance(at30, kSouth), 5.0f);  // it really walked
    // 50 has one step in each frame, 60 has frames without a step and 100 steps in every second
    // frame, while the reference at 30 has frames with two.
    for (const float frameRate : {50.0f, 60.0f, 100.0f}) {
        EXPECT_TRUE(Vector3::Approximately(PositionAfterWalk(frameRate), at30, 1e-4f)) << frameRate << " fps";
    }
}

TEST(NavigationWorldTest, AgentWithoutAWorldSaysSoAndCannotMove) {
    // The message comes while the component is being added, so the capture has to be there first.
    LogCapture log;
    Engine engine;
    NavMeshAgent& agent = engine.ActiveScene().CreateObject("Agent").AddComponent<NavMeshAgent>();
    EXPECT_TRUE(log.Contains("the engine has no NavigationWorld"));
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(kNorth));
    EXPECT_FALSE(agent.Warp(kNorth));
}

using NavigationWorldStageTest = NavStageTest;

TEST_F(NavigationWorldStageTest, NewMeshReplacesAgentsAndKeepsTheirDestinations) {
    NavMeshAgent& agent = MakeAgent(kSouth);
    ASSERT_TRUE(agent.SetDestination(kNorth));
    engine.RunFor(0.5);

    world.SetNavMeshData(nullptr);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Taking the mesh away does not unregister the agent. It stays counted and waits, which is
    // what lets a later mesh pick it up again.
    EXPECT_EQ(world.AgentCount(), 1);
    const Vector3 parked = agent.GetTransform().Position();
    engine.RunFor(0.5);
    EXPECT_EQ(agent.GetTransform().Position(), parked);

    // A newly baked mesh of the same shape, put in without another SetDestination, so the target
    // has to come from what the world remembered.
    world.SetNavMeshData(NavMeshBuilder::BuildNavMeshData(navtest::StageGeometry()));
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(RunUntilArrived(agent));
    EXPECT_LT(Vector3::Distance(agent.GetTransform().Position(), kNorth), 0.15f);
}

TEST_F(NavigationWorldStageTest, DestinationIsSnappedOntoTheCurrentMesh) {
    // A target inside the wall snaps to the wall's side; on a mesh without the wall it is kept.
    const Vector3 inWall{0.0f, 0.0f, 0.0f};
    NavMeshAgent& chaser = MakeAgent(kSouth);
    NavMeshAgent& other = MakeAgent(kNorth);
    ASSERT_TRUE(chaser.SetDestination(inWall));
    ASSERT_TRUE(other.SetDestination(inWall));
    // The target is the very middle of the wall, 1 m from the nearest walkable point on either
    // side, so a snapped destination must lie well over 0.5 m away.
    EXPECT_GT(Vector3::Distance(chaser.Destination(), inWall), 0.5f);
    // The two agents stand on opposite sides of the wall, so equal results show that the snap
    // depends on the target and not on who asks.
    EXPECT_EQ(other.Destination(), chaser.Destination());   // one target, one point for both
    // A mesh change keeps destinations, so both are dropped here to start the second half with
    // none.
    chaser.ResetPath();
    other.ResetPath();

    NavGeometry open;
    open.AddBox({0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f});
    world.SetNavMeshData(NavMeshBuilder::BuildNavMeshData(open));
    ASSERT_TRUE(chaser.SetDestination(inWall));
    EXPECT_LT(Vector3::Distance(chaser.Destination(), inWall), 0.1f);
}

TEST_F(NavigationWorldStageTest, DestroyedAgentsLeaveTheCrowd) {
    NavMeshAgent& first = MakeAgent(kSouth);
    MakeAgent(kNorth);
    EXPECT_EQ(world.AgentsOnNavMesh(), 2);
    Object::Destroy(&first.GetGameObject());
    // The counts are read after a frame has run, when the destruction has gone through.
    engine.RunFrame();
    EXPECT_EQ(world.AgentCount(), 1);
    EXPECT_EQ(world.AgentsOnNavMesh(), 1);
    engine.RunFor(0.5);  // the crowd steps without the destroyed agent
}

TEST(NavigationWorldCapacityTest, AFullCrowdRefusesMoreAgentsWithALogLine) {
    LogCapture log;
    Engine engine;
    // The lambda is called on the spot; it changes one setting and leaves the others at their
    // defaults.
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>([] {
        NavigationWorldSettings settings;
        settings.maxAgents = 2;
        return settings;
    }()));
    world.SetNavMeshData(navtest::StageMesh());
    std::vector<NavMeshAgent*> agents;
    for (int index = 0; index < 3; ++index) {
        GameObject& object = engine.ActiveScene().CreateObject("Agent");
        // Places the three at x = -6, -3 and 0 on open floor, so the third can only be refused for
        // want of a slot.
        object.GetTransform().SetPosition({-6.0f + 3.0f * static_cast<float>(index), 0.0f, -5.0f});
        agents.push_back(&object.AddComponent<NavMeshAgent>());
    }
    EXPECT_TRUE(agents[0]->IsOnNavMesh());
    EXPECT_TRUE(agents[1]->IsOnNavMesh());
    EXPECT_FALSE(agents[2]->IsOnNavMesh());
    EXPECT_TRUE(log.Contains("the crowd is full (2 agents)"));

    // A freed slot is taken by the next agent enabled.
    agents[0]->SetEnabled(false);
    // The third agent is still enabled, just off the mesh. Switching it off and on sends it
    // through enabling again, where it can take the slot the first one gave up.
    agents[2]->SetEnabled(false);
    agents[2]->SetEnabled(true);
    EXPECT_TRUE(agents[2]->IsOnNavMesh());
}

TEST(NavigationWorldCapacityTest, DefaultCrowdHoldsAtLeast256Agents) {
    Engine engine;
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>());
    world.SetNavMeshData(navtest::StageMesh());
    for (int index = 0; index < 256; ++index) {
        GameObject& object = engine.ActiveScene().CreateObject("Agent");
        // 16 columns from x = -9 to 7.5 and 16 rows from z = -9 to -0.75. The last row is partly
        // inside the wall's clearance, which starts at -1, and those agents must be snapped out
        // and still count as on the mesh.
        object.GetTransform().SetPosition({-9.0f + 1.1f * static_cast<float>(index % 16), 0.0f,
                                           -9.0f + 0.55f * static_cast<float>(index / 16)});
        object.AddComponent<NavMeshAgent>();
    }
    EXPECT_EQ(world.AgentsOnNavMesh(), 256);
}

// Where four agents end up after two pairs meet head-on south of the wall, every agent asking
// for the given avoidance quality in a world that caps crowds above largeCrowdAgents.
std::vector<Vector3> CrossingPositions(ObstacleAvoidanceType quality, int largeCrowdAgents) {
    // At 50 frames a second each frame is as long as one fixed step.
    Engine engine{EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 1u}};
    NavigationWorldSettings settings;
    settings.largeCrowdAgents = largeCrowdAgents;
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>(settings));
    world.SetNavMeshData(navtest::StageMesh());
    // The eastbound lanes at z = -5 and -6.2 lie only 0.3 and 0.2 m from the westbound ones at
    // -5.3 and -6, much less than two bodies need to pass, so the agents have to steer round each
    // other.
    const std::array<std::array<Vector3, 2>, 4> routes = {{
        {Vector3{-8.0f, 0.0f, -5.0f}, Vector3{8.0f, 0.0f, -5.0f}},
        {Vector3{-8.0f, 0.0f, -6.2f}, Vector3{8.0f, 0.0f, -6.2f}},
        {Vector3{8.0f, 0.0f, -5.3f}, Vector3{-8.0f, 0.0f, -5.3f}},
        {Vector3{8.0f, 0.0f, -6.0f}, Vector3{-8.0f, 0.0f, -6.0f}},
    }};
    std::vector<NavMeshAgent*> agents;
    for (const auto& [from, to] : routes) {
        GameObject& object = engine.ActiveScene().CreateObject("Agent");
        object.GetTransform().SetPosition(from);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        // Set after the agent has joined the crowd, so the world must take up a quality that
        // changes later.
        agent.obstacleAvoidanceType = quality;
        agent.SetDestination(to);
        agents.push_back(&agent);
    }
    engine.RunFor(2.5);
    std::vector<Vector3> positions;
    for (const NavMeshAgent* agent : agents) {
        positions.push_back(agent->GetTransform().Position());
    }
    return positions;
}

TEST(NavigationWorldCrowdTest, LargeCrowdsCapTheAvoidanceQualityAgentsAskFor) {
    using Quality = ObstacleAvoidanceType;
    // The three reference runs use a limit of 64, far above four agents, so nothing is capped in
    // them.
    const std::vector<Vector3> high = CrossingPositions(Quality::HighQualityObstacleAvoidance, 64);
    const std::vector<Vector3> medium = CrossingPositions(Quality::MedQualityObstacleAvoidance, 64);
    const std::vector<Vector3> low = CrossingPositions(Quality::LowQualityObstacleAvoidance, 64);
    // If the qualities gave equal walks, the comparisons below would pass whether or not the cap
    // worked.
    ASSERT_NE(high, medium);   // the qualities really steer differently here
    ASSERT_NE(low, medium);
    struct Case {
        const char* why;
        Quality quality;
        int largeCrowdAgents;
        // Refers to the reference runs above, which outlive the table.
        const std::vector<Vector3>& expected;
    };
    // The cap needs more agents than the limit: 4 is over 3 and caps, 4 is not over 4 and does
    // not. With a limit of 0 the cap is in force, but low is below medium and must not be raised
    // to it.
    const Case cases[] = {
        {"four agents are a crowd over three: high is capped to medium", Quality::HighQualityObstacleAvoidance, 3, medium},
        {"four agents are not a crowd over four: high stays high", Quality::HighQualityObstacleAvoidance, 4, high},
        {"an agent asking for less than the cap keeps its own", Quality::LowQualityObstacleAvoidance, 0, low},
    };
    for (const Case& c : cases) {
        // Exact equality is meant: a capped agent should take the very steps of one that asked for
        // medium itself.
        EXPECT_EQ(CrossingPositions(c.quality, c.largeCrowdAgents), c.expected) << c.why;
    }
}

// An engine whose world bakes from the test boxes and starts without a mesh. The member
// initialisers have run by the time the constructor body sets the collector.
struct SurfaceTest : ::testing::Test {
    SurfaceTest() {
        world.SetGeometryCollector(CollectTestBoxes);
    }

    Engine engine{EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 1u}};
    // Must stay declared after engine: members are initialised in order of declaration, and this
    // one is made from it.
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>());
};

TEST_F(SurfaceTest, SurfaceBakesItsChildrenOnStartAndOwnsTheMeshWhileEnabled) {
    BuildStageObjects(engine.ActiveScene());
    GameObject& stage = *engine.ActiveScene().Find("Stage");
    NavMeshSurface& surface = stage.AddComponent<NavMeshSurface>();
    GameObject& object = engine.ActiveScene().CreateObject("Agent");
    object.GetTransform().SetPosition(kSouth);
    NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
    // Adding the surface has not baked anything yet, so the agent finds no mesh to stand on.
    EXPECT_FALSE(agent.IsOnNavMesh());

    // The surface bakes during this frame, and installing the mesh must also pick up the agent
    // that was enabled before it.
    engine.RunFrame();
    ASSERT_NE(world.CurrentNavMesh(), nullptr);
    EXPECT_EQ(world.CurrentNavMesh(), surface.GetNavMeshData());
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The wall was collected too: the way north goes round it.
    ASSERT_TRUE(agent.SetDestination(kNorth));
    engine.RunFrame();
    EXPECT_GT(agent.RemainingDistance(), 12.0f);

    surface.SetEnabled(false);
    EXPECT_EQ(world.CurrentNavMesh(), nullptr);
    EXPECT_FALSE(agent.IsOnNavMesh());
    // The mesh is back at once, with no frame run in between, and the waiting agent is put onto
    // it.
    surface.SetEnabled(true);
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(SurfaceTest, SurfaceWithoutCollectorOrGeometryKeepsTheOldMesh) {
    LogCapture log;
    world.SetNavMeshData(navtest::StageMesh());
    // The object has no boxes below it, so the collector is called but delivers nothing.
    NavMeshSurface& surface = engine.ActiveScene().CreateObject("Empty").AddComponent<NavMeshSurface>();
    EXPECT_FALSE(surface.BuildNavMesh());
    EXPECT_TRUE(log.Contains("no triangles"));
    // StageMesh() hands out the same shared mesh each time, so this compares identity: the failed
    // bake left the installed mesh in place.
    EXPECT_EQ(world.CurrentNavMesh(), navtest::StageMesh());

    // With no collector at all the build fails a step earlier and has to say so in other words.
    world.SetGeometryCollector(nullptr);
    EXPECT_FALSE(surface.BuildNavMesh());
    EXPECT_TRUE(log.Contains("no navigation geometry collector"));
}

TEST_F(SurfaceTest, LoadingASceneBakesItsGeometryAndUnloadingDropsIt) {
    // No surface is added here; the bake comes from the world itself, which builds on scene load
    // by default when a collector is set.
    engine.Scenes().Add(1, "Stage", [](Scene& scene) {
        BuildStageObjects(scene);
        scene.CreateObject("Enemy").AddComponent<NavMeshAgent>();
    });
    engine.Scenes().Add(2, "Lobby", [](Scene&) {});

    engine.LoadSceneImmediate(1);
    ASSERT_NE(world.CurrentNavMesh(), nullptr);
    // The agent made by the scene's own setup must end up on the mesh baked from that scene.
    EXPECT_EQ(world.AgentsOnNavMesh(), 1);

    engine.LoadSceneImmediate(2);
    // The lobby has no boxes to bake, so a mesh found here could only be the old stage's, kept
    // past its scene.
    EXPECT_EQ(world.CurrentNavMesh(), nullptr);
    EXPECT_EQ(world.AgentCount(), 0);
}

}  // namespace
}  // namespace platform
