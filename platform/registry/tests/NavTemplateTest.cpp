/*
 * Spawns navigation components from JSON and checks that each listed setting arrives in the
 * matching field. Both tests then look beyond the fields: one at the navigation world's agent
 * count, the other at what the first frame logs.
 */
#include "platform/registry/tests/TemplateFixture.h"

#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavigationWorld.h"

namespace platform {
namespace {

// Several flags are set to false and isStopped to true, so both directions of boolean parsing are
// covered.
TEST_F(TemplateFixture, NavMeshAgentTakesItsSettings) {
    GameObject* object = Spawn(R"([{"type": "NavMeshAgent", "speed": 6, "angularSpeed": 720, "acceleration": 40,
        "stoppingDistance": 1.5, "autoBraking": false, "radius": 0.8, "height": 1.6, "baseOffset": 0.1,
        "obstacleAvoidanceType": "LowQualityObstacleAvoidance", "isStopped": true, "updatePosition": false,
        "updateRotation": false}])");
    ASSERT_NE(object, nullptr);
    const NavMeshAgent& agent = *object->GetComponent<NavMeshAgent>();
    EXPECT_FLOAT_EQ(agent.speed, 6.0f);
    EXPECT_FLOAT_EQ(agent.angularSpeed, 720.0f);
    EXPECT_FLOAT_EQ(agent.acceleration, 40.0f);
    EXPECT_FLOAT_EQ(agent.stoppingDistance, 1.5f);
    EXPECT_FALSE(agent.autoBraking);
    EXPECT_FLOAT_EQ(agent.radius, 0.8f);
    EXPECT_FLOAT_EQ(agent.height, 1.6f);
    EXPECT_FLOAT_EQ(agent.baseOffset, 0.1f);
    // The avoidance type is given by name; EnumNamesTest shows HighQualityObstacleAvoidance as the
    // default, so this value must have come from the data.
    EXPECT_EQ(agent.obstacleAvoidanceType, ObstacleAvoidanceType::LowQualityObstacleAvoidance);
    EXPECT_TRUE(agent.isStopped);
    EXPECT_FALSE(agent.updatePosition);
    EXPECT_FALSE(agent.updateRotation);
    // The count is read from the world in the fixture's systems, so it shows that the spawned
    // agent joined that world and not just that its fields were filled.
    EXPECT_EQ(systems.navigation.AgentCount(), 1) << "enabled in the world the standard systems added";
}

// The build settings form a nested object in the JSON and are read into a nested struct. The value
// All differs from the default, Children.
TEST_F(TemplateFixture, NavMeshSurfaceTakesItsCollectionAndBuildSettings) {
    GameObject* object = Spawn(R"([{"type": "NavMeshSurface", "collectObjects": "All", "buildOnStart": false,
        "buildSettings": {"agentRadius": 0.3, "agentHeight": 1.8, "agentClimb": 0.2, "agentSlope": 30,
                          "cellSize": 0.1, "cellHeight": 0.05, "minRegionArea": 4}}])");
    ASSERT_NE(object, nullptr);
    const NavMeshSurface& surface = *object->GetComponent<NavMeshSurface>();
    EXPECT_EQ(surface.collectObjects, CollectObjects::All);
    EXPECT_FALSE(surface.buildOnStart);
    EXPECT_FLOAT_EQ(surface.buildSettings.agentRadius, 0.3f);
    EXPECT_FLOAT_EQ(surface.buildSettings.agentHeight, 1.8f);
    EXPECT_FLOAT_EQ(surface.buildSettings.agentClimb, 0.2f);
    EXPECT_FLOAT_EQ(surface.buildSettings.agentSlope, 30.0f);
    EXPECT_FLOAT_EQ(surface.buildSettings.cellSize, 0.1f);
    EXPECT_FLOAT_EQ(surface.buildSettings.cellHeight, 0.05f);
    EXPECT_FLOAT_EQ(surface.buildSettings.minRegionArea, 4.0f);
    // Capturing starts after the spawn, so only output from the frame itself is judged. A surface
    // that tried to bake at its start would have to do so without logging to go unnoticed.
    LogCapture log;
    engine.RunFrame();
    EXPECT_TRUE(log.Lines().empty()) << "build on start was off, so no bake was tried";
}

}  // namespace
}  // namespace platform
