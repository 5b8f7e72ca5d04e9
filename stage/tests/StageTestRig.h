#pragma once

#include "combat/CombatComponents.h"
#include "combat/character/Character.h"
#include "combat/drop/DropItem.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/NpcAbility.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Prefab.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/time/Time.h"
#include "stage/EnemyDeadDestroy.h"
#include "stage/EnemyMgr.h"
#include "stage/EnemyPointMgr.h"
#include "stage/EnemyRunLinks.h"
#include "stage/NpcAI.h"
#include "stage/NpcCharacter.h"
#include "stage/StageComponents.h"
#include "stage/WaveProgress.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

// The player as the enemies see it: a body tagged "Player" that records what reached it and
// never dies unless the test lets its health run out.
class StandInPlayer : public Character {
public:
    using Character::Hit;
    struct Received { int damage; float time; };
    std::vector<Received> received;
    bool                canDie = false;

    void Hit(int damage, bool, bool) override {
        received.push_back({damage, platform::Time::GameTime()});
        Health -= damage;
        if (canDie && Health <= 0) {
            isDead = true;
        }
    }
    void RestMoveSpeed(float speed) override { SetWorldMovespeed(speed); }
};

// The engine's systems, every component a game scene names, the tables and a fresh profile on
// the default stage.
inline void PrepareStageEngine(platform::Engine& engine) {
    platform::EngineServices::AddStandardSystems(engine);
    platform::RegisterPlatformComponents();
    RegisterCombatComponents();
    RegisterStageComponents();
    if (!TableMgr::isLoad()) {
        TableMgr::LoadingTable();
    }
    GameDataMgr::ResetAll();
    GameDataMgr::playerData.stageID = "Jpt";
}

// What the HUD would show, through the director's links.
struct RecordingHud {
    std::vector<std::string> waveLabels;
    std::string          killLabel;
    std::string          progressLabel;
    float                progressValue = 0.0f;
    int                  clearBanners = 0;
    WaveProgress         progress;

    void Install() {
        EnemyRunLinks::weave = [this](int wave) { waveLabels.push_back("Wave " + std::to_string(wave)); };
        EnemyRunLinks::enemyKill = [this](int count) { killLabel = std::to_string(count); };
        EnemyRunLinks::setRemainWaveInfo = [this](int maxCount, int currentCount) {
            progress.SetRemainWaveInfo(maxCount, currentCount);
        };
        EnemyRunLinks::updateRemainWaveInfo = [this](int currentCount) {
            progressLabel = progress.Label(currentCount);
            progressValue = progress.Value(currentCount);
        };
        EnemyRunLinks::showWaveClear = [this] { ++clearBanners; };
    }
};

// The game scene of stage "Jpt" as the app loads it (arena, navigation mesh, wave director), on
// the standard services at 30 frames a second with the game's fixed step, and a stand-in player
// at the arena's centre.
struct StageRig {
    static constexpr int kIngameIndex = 4;
    // What of the game scene the rig loads: its arena only, for the stand-ins a test puts in, or
    // all of it as shipped.
    enum Layout { kArenaOnly, kWholeScene };

    explicit StageRig(bool withPlayer = true, const char* sceneName = "Ingame", Layout layout = kArenaOnly)
        : engine(platform::EngineSettings{.frameRate = 30.0f, .fixedDeltaTime = 0.02f, .seed = 11}) {
        PrepareStageEngine(engine);
        GameDataMgr::currentLoadLevel = Scene::Ingame;
        EnemyRunLinks::Clear();
        hud.Install();
        const std::string path = std::string("Scenes/") + sceneName;
        engine.Scenes().Add(kIngameIndex, sceneName, [path, layout](platform::Scene& scene) {
            const platform::PrefabRef shipped = platform::Resources::LoadPrefab(path);
            platform::BuildSceneFromTemplate(scene, layout == kWholeScene ? *shipped : ArenaOf(*shipped));
        });
        if (withPlayer) {
            LoadStage();
        }
    }
    ~StageRig() {
        // Each test starts from empty asset sets, and none is left for the program's exit.
        ResourceMgr::DestroyInstance();
        EnemyRunLinks::Clear();
        DropItem::insertItemDot = nullptr;
        DropItem::releaseItemDot = nullptr;
    }

    // The game scene without its session, HUD, player manager and camera: the tests put in the
    // stand-ins they need.
    static platform::Prefab ArenaOf(const platform::Prefab& scene) {
        platform::Json root = scene.Root();
        platform::Json arena = platform::Json::array();
        for (const platform::Json& object : root["objects"]) {
            const std::string name = object.value("name", std::string());
            const std::string from = object.value("template", std::string());
            if (name != "IngameMgr" && name != "PlayerMgr" && name != "Main Camera" && from != "UI/Ingame/IngameUI") {
                arena.push_back(object);
            }
        }
        root["objects"] = std::move(arena);
        return platform::Prefab(scene.Name(), scene.Path(), std::move(root));
    }

    // Loads the scene and puts the player at its start.
    void LoadStage(bool continued = false) {
        GameDataMgr::isContinueState = continued;
        engine.LoadSceneImmediate(kIngameIndex);
        AddPlayer({0.0f, 0.0f, 0.0f});
        engine.RunFrame();
    }

    StandInPlayer& AddPlayer(const platform::Vector3& position) {
        platform::GameObject& body = engine.ActiveScene().CreateObject("Player");
        body.SetTag("Player");
        body.SetLayer(platform::LayerMask::NameToLayer("Player"));
        body.GetTransform().SetPosition(position);
        platform::Rigidbody& rigidbody = body.AddComponent<platform::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        rigidbody.SetUseGravity(false);
        platform::CapsuleCollider& capsule = body.AddComponent<platform::CapsuleCollider>();
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        capsule.SetRadius(0.4f);
        capsule.SetHeight(1.8f);
        player = &body.AddComponent<StandInPlayer>();
        player->MaxHealth = player->Health = 1000000;
        return *player;
    }

    EnemyMgr& Director() { return EnemyMgr::Instance(); }

    // An enemy of a kind made where the test wants it, with its death handler, as a restore does.
    NpcCharacter& Spawn(std::string_view id, const platform::Vector3& position, int level = 1) {
        NpcCharacter* enemy = EnemyMgr::CreateEnemy(id, level, "normal", position);
        if (enemy == nullptr) {
            throw std::runtime_error("no enemy " + std::string(id));
        }
        if (EnemyDeadDestroy* handler = enemy->GetComponent<EnemyDeadDestroy>()) {
            enemy->DeadCallback = [handler](Character& dead) { handler->EnemyDead(dead); };
        }
        return *enemy;
    }

    // A body and skin of the data set set up from a record the test writes, as CreateEnemy does
    // for a table row.
    NpcCharacter& MakeEnemy(NpcAbility& record, const platform::Vector3& position, int level) {
        const auto cut = record.modalName.find('_');
        const platform::PrefabRef body = ResourceMgr::GetCharacterController(record.modalName.substr(0, cut));
        const platform::PrefabRef skin = ResourceMgr::GetRandomCharacterSkin(record.modalName.substr(cut + 1));
        if (!body || !skin) {
            throw std::runtime_error("no body or skin for " + record.modalName);
        }
        platform::GameObject* copy = platform::Instantiate(*body, position, platform::Quaternion::Identity());
        platform::Instantiate(*skin, position, platform::Quaternion::Identity(), &copy->GetTransform());
        NpcCharacter& enemy = *copy->GetComponent<NpcCharacter>();
        enemy.SetAbility(record, record.Id, level, "normal");
        return enemy;
    }

    static void Kill(Character& enemy) { enemy.Hit(enemy.Health, HitType::Normal, false, false); }

    // Kills the oldest listed enemy that is still alive; false when there is none.
    static bool KillOldest() {
        for (const platform::Ref<NpcCharacter>& listed : EnemyMgr::enemyList) {
            if (NpcCharacter* enemy = listed.Get(); enemy != nullptr && !enemy->isDead) {
                Kill(*enemy);
                return true;
            }
        }
        return false;
    }

    static int LiveEnemies() {
        int live = 0;
        for (const platform::Ref<NpcCharacter>& listed : EnemyMgr::enemyList) {
            live += listed && !listed->isDead ? 1 : 0;
        }
        return live;
    }

    void RunFor(float seconds) { engine.RunFor(seconds); }
    // Frames until the predicate holds; false after limit seconds of game time.
    bool RunUntil(const std::function<bool()>& predicate, float limit) {
        return engine.RunUntil(predicate, limit);
    }

    platform::Engine engine;
    StandInPlayer* player = nullptr;
    RecordingHud hud;
};

struct StageFixture : ::testing::Test, StageRig {};

}  // namespace game
