// The frame budget: one 60 fps frame of a full arena fight must stay under 2 ms (median). 200
// crowd agents, each a kinematic body with a capsule, chase a moving player over a 100 x 100 m
// arena; every frame they check their line of sight to the player and the player's weapons fire
// a fan of rays: 1,000 masked ray casts, as the game's AI and weapons make them.
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStageSize = 100.0f;
constexpr int kChasers = 200;
constexpr int kWeaponRays = 800;                     // with one sight ray per chaser: 1,000 rays
constexpr float kFrameRate = 60.0f;
// One fixed step per frame, so every measured frame carries a crowd step and a physics step.
constexpr float kFixedStep = 1.0f / kFrameRate;
// Long enough for the crowd to close in on the player and mill around it, the costly state.
constexpr int kWarmupFrames = 900;
constexpr int kMeasuredFrames = 600;
constexpr float kChestHeight = 1.0f;

double Microseconds(Clock::duration span) {
    return std::chrono::duration<double, std::micro>(span).count();
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// One static box, both in the navigation geometry and as a collider.
struct Block {
    Vector3             centre;
    Vector3             size;
    Quaternion          rotation;
};

// A floor with a ring of walls and a grid of rotated pillars, like an arena stage.
std::vector<Block> ArenaBlocks() {
    std::vector<Block> blocks;
    const float half = kStageSize * 0.5f;
    blocks.push_back({{0.0f, -0.5f, 0.0f}, {kStageSize, 1.0f, kStageSize}, Quaternion::Identity()});
    blocks.push_back({{0.0f, 1.5f, half}, {kStageSize, 3.0f, 1.0f}, Quaternion::Identity()});
    blocks.push_back({{0.0f, 1.5f, -half}, {kStageSize, 3.0f, 1.0f}, Quaternion::Identity()});
    blocks.push_back({{half, 1.5f, 0.0f}, {1.0f, 3.0f, kStageSize}, Quaternion::Identity()});
    blocks.push_back({{-half, 1.5f, 0.0f}, {1.0f, 3.0f, kStageSize}, Quaternion::Identity()});
    for (int row = -3; row <= 3; ++row) {
        for (int column = -3; column <= 3; ++column) {
            if (row == 0 && column == 0) {
                continue;
            }
            blocks.push_back({{12.0f * static_cast<float>(column), 1.5f, 12.0f * static_cast<float>(row)},
                              {3.0f, 3.0f, 3.0f},
                              Quaternion::Euler(0.0f, 20.0f * static_cast<float>(row + column), 0.0f)});
        }
    }
    return blocks;
}

// Circles the arena's middle at a running pace.
class PlayerMover final : public Component {
protected:
    void Update() override {
        phase += 0.25f * Time::DeltaTime();
        GetTransform().SetPosition({20.0f * Mathf::Cos(phase), 0.0f, 20.0f * Mathf::Sin(phase)});
    }

private:
    float phase = 0.0f;
};

// Re-aims its agent at the player every frame, as a chasing enemy's AI does.
class Chaser final : public Component {
public:
    Transform* target = nullptr;

protected:
    void Start() override { agent = GetComponent<NavMeshAgent>(); }
    void Update() override { agent->SetDestination(target->Position()); }

private:
    NavMeshAgent* agent = nullptr;
};

// The frame's ray casts: each chaser's line of sight to the player, then the player's weapons.
class RayCaster final : public Component {
public:
    std::vector<Transform*> chasers;
    Transform*          player = nullptr;
    Clock::duration     spent{};
    int                 struck = 0;

protected:
    void Update() override {
        const Clock::time_point start = Clock::now();
        const LayerMask sight = LayerMask::GetMask("Player", "Default");
        const LayerMask weapons = LayerMask::GetMask("Enemy", "Default");
        const Vector3 eye = player->Position() + Vector3::Up() * kChestHeight;
        RaycastHit hit;
        for (const Transform* chaser : chasers) {
            const Vector3 from = chaser->Position() + Vector3::Up() * kChestHeight;
            const Vector3 towards = eye - from;
            struck += Physics::Raycast(from, towards, towards.Magnitude() + 0.5f, sight, hit) ? 1 : 0;
        }
        fan += 0.1f;
        for (int ray = 0; ray < kWeaponRays; ++ray) {
            const float angle = fan + static_cast<float>(ray) * (2.0f * Mathf::kPI / kWeaponRays);
            const Vector3 direction{Mathf::Cos(angle), 0.0f, Mathf::Sin(angle)};
            struck += Physics::Raycast(eye, direction, 50.0f, weapons, hit) ? 1 : 0;
        }
        spent += Clock::now() - start;
    }

private:
    float fan = 0.0f;
};

// Notes the time when the fixed step reaches it; put between the systems to time them.
class StepMark final : public EngineSystem {
public:
    void FixedStep(float) override { at = Clock::now(); }
    Clock::time_point at;
};

struct Marks {
    StepMark* beforeNav = nullptr;
    StepMark* afterNav = nullptr;
    StepMark* afterPhysics = nullptr;
};

struct FightScene {
    explicit FightScene(bool markSteps) {
        if (markSteps) {
            marks.beforeNav = &engine.AddSystem(std::make_unique<StepMark>());
        }
        NavigationWorld& navigation = engine.AddSystem(std::make_unique<NavigationWorld>());
        if (markSteps) {
            marks.afterNav = &engine.AddSystem(std::make_unique<StepMark>());
        }
        engine.AddSystem(std::make_unique<PhysicsWorld>());
        if (markSteps) {
            marks.afterPhysics = &engine.AddSystem(std::make_unique<StepMark>());
        }
        Scene& scene = engine.ActiveScene();
        NavGeometry geometry;
        for (const Block& block : ArenaBlocks()) {
            geometry.AddBox(block.centre, block.size, block.rotation);
            GameObject& object = scene.CreateObject("Block");
            object.GetTransform().SetPositionAndRotation(block.centre, block.rotation);
            object.AddComponent<BoxCollider>().SetSize(block.size);
        }
        navigation.SetNavMeshData(NavMeshBuilder::BuildNavMeshData(geometry));

        GameObject& player = scene.CreateObject("Player");
        player.SetLayer(LayerMask::NameToLayer("Player"));
        player.GetTransform().SetPosition({20.0f, 0.0f, 0.0f});
        player.AddComponent<PlayerMover>();
        player.AddComponent<CapsuleCollider>().SetCenter({0.0f, 1.0f, 0.0f});
        player.AddComponent<Rigidbody>().SetIsKinematic(true);
        caster = &player.AddComponent<RayCaster>();
        caster->player = &player.GetTransform();

        const int enemy = LayerMask::NameToLayer("Enemy");
        for (int index = 0; index < kChasers; ++index) {
            GameObject& object = scene.CreateObject("Enemy");
            object.SetLayer(enemy);
            const float angle = static_cast<float>(index) * (2.0f * Mathf::kPI / kChasers);
            object.GetTransform().SetPosition({40.0f * Mathf::Cos(angle), 0.0f, 40.0f * Mathf::Sin(angle)});
            object.AddComponent<CapsuleCollider>().SetCenter({0.0f, 1.0f, 0.0f});
            object.AddComponent<Rigidbody>().SetIsKinematic(true);
            NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
            agent.stoppingDistance = 1.5f;
            object.AddComponent<Chaser>().target = &player.GetTransform();
            caster->chasers.push_back(&object.GetTransform());
        }
        engine.RunFrames(kWarmupFrames);
        caster->spent = {};
        caster->struck = 0;
    }

    Engine engine{EngineSettings{.frameRate = kFrameRate, .fixedDeltaTime = kFixedStep, .seed = 7u}};
    Marks marks;
    RayCaster* caster = nullptr;
};

void BM_FrameBudget(benchmark::State& state) {
    FightScene fight(false);
    std::vector<double> frames;
    frames.reserve(kMeasuredFrames);
    const double stepsBefore = fight.engine.GetTime().fixedTime;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        fight.engine.RunFrame();
        frames.push_back(Microseconds(Clock::now() - start));
    }
    state.counters["frameMedianUs"] = Median(frames);
    state.counters["stepsPerFrame"] =
        (fight.engine.GetTime().fixedTime - stepsBefore) / kFixedStep / static_cast<double>(state.iterations());
    state.counters["struckPerFrame"] = static_cast<double>(fight.caster->struck) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameBudget)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same frames split into their parts: the crowd step, the physics step, the rays and the
// rest of the frame loop (components' Update, start-up checks, compaction).
void BM_FrameBudgetParts(benchmark::State& state) {
    FightScene fight(true);
    Clock::duration navigation{};
    Clock::duration physics{};
    Clock::duration total{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        fight.engine.RunFrame();
        total += Clock::now() - start;
        navigation += fight.marks.afterNav->at - fight.marks.beforeNav->at;
        physics += fight.marks.afterPhysics->at - fight.marks.afterNav->at;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["navUs"] = Microseconds(navigation) / frames;
    state.counters["physicsUs"] = Microseconds(physics) / frames;
    state.counters["raysUs"] = Microseconds(fight.caster->spent) / frames;
    state.counters["otherUs"] = Microseconds(total - navigation - physics - fight.caster->spent) / frames;
}
BENCHMARK(BM_FrameBudgetParts)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace platform
