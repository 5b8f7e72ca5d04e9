#pragma once

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/ui/UIFadeInOut.h"
#include "foundation/util/CustomMathf.h"
#include "platform/core/Screen.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UiTestDriver.h"
#include "services/RegisterServicesComponents.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/screens/IngameResult.h"
#include "stage/screens/RevivalSelection.h"
#include "stage/session/IngameMgr.h"
#include "stage/tests/StageTestRig.h"

#include <memory>
#include <string>

namespace game::testing {

// The whole game scene as shipped (session, HUD with its level-up panel, revival popup, result
// screen, player manager, arena) over a store of its own. A new process on the same store
// continues the run the last one saved.
struct IngameSceneRig {
    static constexpr int kIngameIndex = 5;
    static constexpr double kOpeningSeconds = 3.5;   // the opening fade and the first wave's start

    platform::ScopedDataFolder folder;   // outlives every engine: the file a restart reads
    std::unique_ptr<platform::Engine> engine;

    IngameSceneRig() { StartProcess(); }
    ~IngameSceneRig() {
        engine.reset();
        platform::RewardedVideoAd::Install(nullptr);
        platform::NetworkReachability::Install(nullptr);
        CustomMathf::SetTimeScale(1.0f);
        IngameMgr::isResult = false;
        ResourceMgr::DestroyInstance();
        GameDataMgr::ResetAll();
    }

    // Only what reached the store is known to the next process.
    void StartProcess() {
        engine.reset();
        ResourceMgr::DestroyInstance();
        platform::Prefs::CloseShared();
        platform::Screen::SetSize(1280, 720);
        platform::UICamera::ResetPointers();
        platform::BackKey::Reset();
        UIFadeInOut::isTouchLock = false;
        CustomMathf::SetTimeScale(1.0f);
        engine = std::make_unique<platform::Engine>(
            platform::EngineSettings{.frameRate = 50.0f, .fixedDeltaTime = 0.02f, .seed = 9});
        PrepareStageEngine(*engine);
        RegisterFoundationUiComponents();
        RegisterServicesComponents();
        platform::RewardedVideoAd::Install(std::make_unique<platform::FakeRewardedVideoAd>());
        platform::NetworkReachability::Install(std::make_unique<platform::FakeNetworkReachability>());
        engine->Scenes().Add(kIngameIndex, "Ingame", [](platform::Scene& scene) {
            platform::BuildSceneFromTemplate(scene, *platform::Resources::LoadPrefab("Scenes/Ingame"));
        });
        for (int lobby : {2, 3}) {
            engine->Scenes().Add(lobby, "Lobby" + std::to_string(lobby), [](platform::Scene&) {});
        }
        GameDataMgr::LoadData();
        GameDataMgr::currentLoadLevel = Scene::Ingame;
    }

    // The run the store holds, or a new one; after a new run's opening the first wave is on.
    void EnterRun(double openingSeconds = kOpeningSeconds) {
        engine->LoadSceneImmediate(kIngameIndex);
        engine->RunFor(openingSeconds);
    }

    // The app going to the background: the run snapshot is written.
    void Pause() { engine->SendApplicationPause(true); }

    PlayerCharacter&    Player() const { return *PlayerMgr::Instance().playerCharacter; }
    PlayerAbilityMgr&   Abilities() const { return *PlayerAbilityMgr::_instance.Get(); }
    IngameUIMgr&        Hud() const { return *IngameUIMgr::Instance(); }
    IngameMgr&          Session() const { return *IngameMgr::_instance.Get(); }
    template <typename T>
    T&                  Find() const { return *engine->ActiveScene().FindObjectOfType<T>(true); }
    static bool         Shown(const platform::Component& screen) { return screen.GetGameObject().ActiveInHierarchy(); }

    void                Die() const { Player().Hit(1000000, HitType::Normal, false, false); }
    bool                RunUntil(const std::function<bool()>& predicate, double limit) const {
                            return engine->RunUntil(predicate, limit);
                        }
    static std::string  CardPath(int index) { return "UI Root/HUD/AbilitySelection/Case" + std::to_string(index + 1); }
};

}  // namespace game::testing
