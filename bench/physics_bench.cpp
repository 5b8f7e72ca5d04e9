// One physics step with 200 kinematic bodies moving through triggers and static walls, and
// 1,000 masked ray casts through the same scene.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

// The same count sizes the walker list in the constructor and bounds the loop in Step, so each
// index Step reads has a body behind it.
constexpr int kBodies = 200;
constexpr int kRays = 1000;
// Also given to the engine as its fixed step, so a direct FixedStep call and the engine's settings
// agree on the length of a step.
constexpr float kStep = 1.0f / 30.0f;

// An arena of static walls and trigger pools with kinematic characters walking in circles.
struct Arena {
    // Must stay declared above world: members are initialised in declaration order, and world is
    // bound to a system this engine creates.
    Engine engine{EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = kStep, .seed = 7u}};
    PhysicsWorld& world = engine.AddSystem(std::make_unique<PhysicsWorld>());
    std::vector<Rigidbody*> walkers;
    float time = 0.0f;

    Arena() {
        Scene& scene = engine.ActiveScene();
        GameObject& floor = scene.CreateObject("Floor");
        // With a height of 1, a centre at -0.5 puts the floor's top face at y = 0, the height at
        // which the walkers are placed.
        floor.GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
        floor.AddComponent<BoxCollider>().SetSize(Vector3(100.0f, 1.0f, 100.0f));
        for (int wall = 0; wall < 40; ++wall) {
            GameObject& object = scene.CreateObject("Wall");
            // Walls run from x = -40 to 38 in steps of 2, while z cycles through seven rows from
            // 30 down to -30.
            object.GetTransform().SetPosition(Vector3(-40.0f + 2.0f * wall, 1.0f, 30.0f - (wall % 7) * 10.0f));
            object.AddComponent<BoxCollider>().SetSize(Vector3(1.0f, 2.0f, 4.0f));
        }
        for (int pool = 0; pool < 20; ++pool) {
            GameObject& object = scene.CreateObject("Pool");
            object.GetTransform().SetPosition(Vector3(-30.0f + 3.0f * pool, 0.0f, (pool % 5) * 6.0f - 12.0f));
            SphereCollider& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(2.0f);
            sphere.SetIsTrigger(true);
        }
        const int enemy = LayerMask::NameToLayer("Enemy");
        for (int index = 0; index < kBodies; ++index) {
            GameObject& object = scene.CreateObject("Walker");
            object.SetLayer(enemy);
            // Placed at time 0 of the same path Step follows, so the first move is one short step
            // and not a jump across the arena.
            object.GetTransform().SetPosition(Start(index, 0.0f));
            object.AddComponent<CapsuleCollider>().SetCenter(Vector3(0.0f, 1.0f, 0.0f));
            Rigidbody& body = object.AddComponent<Rigidbody>();
            body.SetIsKinematic(true);
            walkers.push_back(&body);
        }
        // The first step over the newly built scene is spent here, outside the timed loops.
        world.FixedStep(kStep);
    }

    static Vector3 Start(int index, float seconds) {
        // Neighbours are 0.1 radian apart and all turn one radian per second. Radii repeat every
        // 20 bodies: index 19 walks at 33.5, index 20 is back at 5.
        const float angle = 0.1f * static_cast<float>(index) + seconds;
        const float radius = 5.0f + static_cast<float>(index % 20) * 1.5f;
        return {radius * std::cos(angle), 0.0f, radius * std::sin(angle)};
    }

    void Step() {
        // Time advances before the targets are computed, so each body is sent to where it should
        // be when this step ends.
        time += kStep;
        for (int index = 0; index < kBodies; ++index) {
            walkers[index]->MovePosition(Start(index, time));
        }
        world.FixedStep(kStep);
    }
};

void BM_FixedStep200Kinematic(benchmark::State& state) {
    Arena arena;
    for (auto _ : state) {
        arena.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FixedStep200Kinematic)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000(benchmark::State& state) {
    Arena arena;
    arena.Step();
    const LayerMask mask = LayerMask::GetMask("Enemy", "Default");
    RaycastHit hit;
    for (auto _ : state) {
        int struck = 0;
        for (int ray = 0; ray < kRays; ++ray) {
            // A thousand steps of 0.00628 make 6.28 radians, so the rays fan out over almost
            // exactly one full turn.
            const float angle = 0.00628f * static_cast<float>(ray);
            const Vector3 direction(std::cos(angle), 0.0f, std::sin(angle));
            struck += Physics::Raycast(Vector3(0.0f, 1.0f, 0.0f), direction, 100.0f, mask, hit) ? 1 : 0;
        }
        benchmark::DoNotOptimize(struck);
    }
    // Counts rays and not passes, so the reported rate is per single ray cast.
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll1000(benchmark::State& state) {
    Arena arena;
    arena.Step();
    const LayerMask mask = LayerMask::GetMask("Enemy", "Default");
    // Kept outside the loops so one vector serves every cast.
    std::vector<RaycastHit> hits;
    for (auto _ : state) {
        std::size_t struck = 0;
        for (int ray = 0; ray < kRays; ++ray) {
            const float angle = 0.00628f * static_cast<float>(ray);
            Physics::RaycastAll(Vector3(0.0f, 1.0f, 0.0f), Vector3(std::cos(angle), 0.0f, std::sin(angle)), 100.0f, mask,
                                hits);
            // Adds hits, not rays: a ray that reports three colliders adds 3 here, where the
            // single-hit benchmark adds 1.
            struck += hits.size();
        }
        benchmark::DoNotOptimize(struck);
    }
    state.SetItemsProcessed(state.iterations() * kRays);
}
BENCHMARK(BM_RaycastAll1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform

