// One frame of the default stage with 100 live enemies chasing the player and attacking on their
// timers: walkers and shield bearers striking, officers shooting, spitters lobbing acid.
#include "combat/CombatComponents.h"
#include "combat/character/Character.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "stage/EnemyMgr.h"
#include "stage/EnemyPointMgr.h"
#include "stage/NpcCharacter.h"
#include "stage/StageComponents.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace game;

// A player that takes every hit and never falls.
class BenchPlayer : public Character {
public:
    using Character::Hit;
    void Hit(int damage, bool, bool) override {
        // The floor of 1 keeps the target alive however long the benchmark runs: 5 health minus 20
        // damage leaves 1.
        Health = std::max(Health - damage, 1);
        ++hits;
    }
    int                 hits = 0;
    void RestMoveSpeed(float speed) override { SetWorldMovespeed(speed); }
};

constexpr int kIngame = 4;
// The counts add up to the 100 enemies in the benchmark's name, so change them together.
constexpr struct { const char* id; int count; } kMix[] = {{"Walker", 40}, {"Officer", 30}, {"Shielder", 15}, {"Spitter", 15}};

void BM_StageFrame100Enemies(benchmark::State& state) {
    // SetSink hands back the sink it replaces. It is kept here and restored on the last line, so
    // later benchmarks log as before.
    platform::Log::Sink quiet = platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    {
        platform::Engine engine{platform::EngineSettings{.frameRate = 60.0f, .fixedDeltaTime = 0.02f, .seed = 17u}};
        platform::EngineServices::AddStandardSystems(engine);
        // Component names have to be registered before the scene template is built below, since
        // the template refers to components by name.
        platform::RegisterPlatformComponents();
        RegisterCombatComponents();
        RegisterStageComponents();
        TableMgr::LoadingTable();
        GameDataMgr::playerData.stageID = "Jpt";
        engine.Scenes().Add(kIngame, "Ingame", [](platform::Scene& scene) {
            platform::BuildSceneFromTemplate(scene, *platform::Resources::LoadPrefab("Scenes/Ingame"));
        });
        engine.LoadSceneImmediate(kIngame);
        // The arena alone: the session, its player and the HUD leave before their first frame.
        for (const char* session : {"IngameMgr", "PlayerMgr", "UI Root"}) {
            if (platform::GameObject* object = platform::GameObject::Find(session)) {
                // Removed at once, before the first RunFrames call, so none of these objects gets
                // a frame in which to act.
                platform::Object::DestroyImmediate(object);
            }
        }

        platform::GameObject& body = engine.ActiveScene().CreateObject("Player");
        body.SetTag("Player");
        body.SetLayer(platform::LayerMask::NameToLayer("Player"));
        platform::Rigidbody& rigidbody = body.AddComponent<platform::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        rigidbody.SetUseGravity(false);
        body.AddComponent<platform::CapsuleCollider>().SetCenter({0.0f, 0.9f, 0.0f});
        BenchPlayer& player = body.AddComponent<BenchPlayer>();
        player.MaxHealth = player.Health = 1000000;
        engine.RunFrames(3);

        const EnemyPointMgr& points = EnemyPointMgr::Create();
        for (const auto& kind : kMix) {
            for (int made = 0; made < kind.count; ++made) {
                // Enemies are made only after the player exists and three frames have run. The
                // engine's seed is fixed at 17.
                EnemyMgr::CreateEnemy(kind.id, 1, "normal", points.GetRandomPoint());
            }
        }
        engine.RunFor(12.0);   // they close in and start fighting

        // Taken after the 12 second warm-up, so strikes landed while the enemies closed in are not
        // counted.
        const int hitsBefore = player.hits;
        for (auto _ : state) {
            engine.RunFrame();
        }
        state.counters["enemies"] = static_cast<double>(EnemyMgr::enemyList.size());
        // Strikes, shots and poison ticks that reached the player, per second of play.
        state.counters["hitsPerSecond"] = (player.hits - hitsBefore) * 60.0 / static_cast<double>(state.iterations());
    }
    // Runs after the inner block has closed, when the engine and its scene are already destroyed,
    // so the resource manager outlives the objects that were built while it was in use.
    ResourceMgr::DestroyInstance();
    platform::Log::SetSink(std::move(quiet));
}
// Five repetitions are run and only their aggregates are printed, which shows the spread between
// runs without listing each one.
BENCHMARK(BM_StageFrame100Enemies)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
