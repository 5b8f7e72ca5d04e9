// Navigation costs: baking a full-size stage, and one frame of a 200-enemy chase.
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationWorld.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace platform;

constexpr float kStageSize = 100.0f;
constexpr int kChasers = 200;

// A 100 x 100 m floor with a ring of walls and a grid of pillars, like an arena stage.
NavGeometry ArenaGeometry() {
    NavGeometry geometry;
    // Centred half a metre down with a height of 1, the floor has its top at y = 0, the height at
    // which chasers and target are placed.
    geometry.AddBox({0.0f, -0.5f, 0.0f}, {kStageSize, 1.0f, kStageSize});
    const float half = kStageSize * 0.5f;
    geometry.AddBox({0.0f, 1.5f, half}, {kStageSize, 3.0f, 1.0f});
    geometry.AddBox({0.0f, 1.5f, -half}, {kStageSize, 3.0f, 1.0f});
    geometry.AddBox({half, 1.5f, 0.0f}, {1.0f, 3.0f, kStageSize});
    geometry.AddBox({-half, 1.5f, 0.0f}, {1.0f, 3.0f, kStageSize});
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column) {
            // The middle cell stays empty, which leaves 48 pillars.
            if (row == 0 && column == 0) {
                continue;
            }
            // Row 1, column 2 gives a pillar centred at (24, 1.5, 12) and turned 60 degrees about
            // y.
            geometry.AddBox({12.0f * static_cast<float>(column), 1.5f, 12.0f * static_cast<float>(row)}, {3.0f, 3.0f, 3.0f},
                            Quaternion::Euler(0.0f, 20.0f * static_cast<float>(row + column), 0.0f));
        }
    }
    return geometry;
}

void BM_BuildArenaNavMesh(benchmark::State& state) {
    // Built once outside the timed loop, so the figure covers the bake and the release of each
    // mesh, not the gathering of boxes.
    const NavGeometry geometry = ArenaGeometry();
    for (auto _ : state) {
        std::shared_ptr<NavMeshData> mesh = NavMeshBuilder::BuildNavMeshData(geometry);
        benchmark::DoNotOptimize(mesh);
    }
}
BENCHMARK(BM_BuildArenaNavMesh)->Unit(benchmark::kMillisecond);

// One frame (one fixed step) in which 200 chasers re-aim at a target circling the arena.
void BM_CrowdChaseFrame(benchmark::State& state) {
    // A fixed step of 0.02 s equals one frame at 50 fps; change both together or a frame no longer
    // carries exactly one step.
    Engine engine{EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 7u}};
    NavigationWorld& world = engine.AddSystem(std::make_unique<NavigationWorld>());
    world.SetNavMeshData(NavMeshBuilder::BuildNavMeshData(ArenaGeometry()));
    std::vector<NavMeshAgent*> chasers;
    for (int index = 0; index < kChasers; ++index) {
        GameObject& object = engine.ActiveScene().CreateObject("Enemy");
        // Neighbours sit 1.8 degrees apart on a 40 m circle, so index 50 starts near (0, 0, 40).
        const float angle = static_cast<float>(index) * (2.0f * Mathf::kPI / kChasers);
        object.GetTransform().SetPosition({40.0f * Mathf::Cos(angle), 0.0f, 40.0f * Mathf::Sin(angle)});
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.stoppingDistance = 1.5f;
        chasers.push_back(&agent);
    }
    float phase = 0.0f;
    const auto step = [&] {
        // The advance is per call, not scaled by time: 0.01 rad at radius 20 is 0.2 m a frame, or
        // 10 m/s at 50 fps.
        phase += 0.01f;
        const Vector3 target{20.0f * Mathf::Cos(phase), 0.0f, 20.0f * Mathf::Sin(phase)};
        for (NavMeshAgent* agent : chasers) {
            agent->SetDestination(target);
        }
        engine.RunFrame();
    };
    for (int warmup = 0; warmup < 100; ++warmup) {
        step();  // let paths get planned and the crowd close in
    }
    for (auto _ : state) {
        step();
    }
    // Read once after the loop, so this is the count after the last frame, not an average.
    state.counters["onMesh"] = static_cast<double>(world.AgentsOnNavMesh());
}
BENCHMARK(BM_CrowdChaseFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

