#pragma once

#include "platform/core/Engine.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationWorld.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform::navtest {

// The test stage: a 20 x 20 m floor with its top at y = 0, crossed at z = 0 by a wall from
// x = -6 to 6 (1 m thick, 2 m high). Agents of radius 0.5 keep 0.5 m off every edge.
constexpr float kFloorHalf = 10.0f;
constexpr float kWallHalfLength = 6.0f;
constexpr float kWallHalfThickness = 0.5f;
constexpr float kRadius = 0.5f;

inline NavGeometry StageGeometry() {
    NavGeometry geometry;
    geometry.AddBox({0.0f, -0.5f, 0.0f}, {2.0f * kFloorHalf, 1.0f, 2.0f * kFloorHalf});
    geometry.AddBox({0.0f, 1.0f, 0.0f}, {2.0f * kWallHalfLength, 2.0f, 2.0f * kWallHalfThickness});
    return geometry;
}

inline std::shared_ptr<NavMeshData> StageMesh() {
    static const std::shared_ptr<NavMeshData> mesh = NavMeshBuilder::BuildNavMeshData(StageGeometry());
    return mesh;
}

inline bool InsideWall(const Vector3& p) {
    return p.x > -kWallHalfLength && p.x < kWallHalfLength && p.z > -kWallHalfThickness && p.z < kWallHalfThickness;
}

// An engine at 30 frames a second (fixed step 0.02 s) with a navigation world on the stage.
struct NavStageTest : ::testing::Test {
    explicit NavStageTest(float frameRate = 30.0f)
        : engine(EngineSettings{.frameRate = frameRate, .fixedDeltaTime = 0.02f, .seed = 1u}),
          world(engine.AddSystem(std::make_unique<NavigationWorld>())) {
        world.SetNavMeshData(StageMesh());
    }

    NavMeshAgent& MakeAgent(const Vector3& position) {
        GameObject& object = engine.ActiveScene().CreateObject("Agent");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }

    // Runs until the agent has planned its path and come to rest.
    bool RunUntilArrived(NavMeshAgent& agent, double limitSeconds = 20.0) {
        engine.RunFrames(2);
        return engine.RunUntil([&] { return !agent.PathPending() && agent.Velocity().Magnitude() < 0.01f; },
                               limitSeconds);
    }

    Engine engine;
    NavigationWorld& world;
};

}  // namespace platform::navtest
