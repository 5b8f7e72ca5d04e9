#pragma once

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RecordPrefs.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/ui/UIFadeInOut.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Screen.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UiTestDriver.h"
#include "services/RegisterServicesComponents.h"
#include "services/ads/AdMobMediationManager.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/screens/ContinueGameCount.h"
#include "stage/screens/IngameOption.h"
#include "stage/screens/IngameResult.h"
#include "stage/screens/RevivalSelection.h"
#include "stage/session/IngameMgr.h"
#include "stage/tests/StageTestRig.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {

// The lobby's cash shop, standing in under its name on the shipped template (the lobby's code is
// not linked here): it writes down the pages it was sent, and its close button closes it as the
// real one does, running the close action it was given.
class CashShopStandIn : public LobbyMono {
public:
    std::vector<GoodsType> pages;
    std::function<void()> closeAction;

    void                ClickClose() {
                            GetGameObject().SetActive(false);
                            if (const std::function<void()> action = std::exchange(closeAction, nullptr)) {
                                action();
                            }
                        }

protected:
    void                Awake() override {
                            RegisterMessage("SetShop", [this](const platform::MessageArg& arg) {
                                const auto& page = std::any_cast<const RevivalSelection::CashShopPage&>(arg);
                                pages.push_back(page.first);
                                closeAction = page.second;
                            });
                            RegisterMessage("ClickClose", [this] { ClickClose(); });
                        }
};

// The lobby's ranking row widget, standing in under its name: keeps the row it was sent.
class RankingRowStandIn : public platform::Component {
public:
    std::optional<IngameResult::RankingRow> row;

protected:
    void                Awake() override {
                            RegisterMessage(std::string(IngameResult::kRankingRowMessage), [this](const platform::MessageArg& arg) {
                                row = std::any_cast<IngameResult::RankingRow>(arg);
                            });
                        }
};

// The shipped game scene whole, its session, HUD, message box and screens, played by the real
// player over a store of its own, with the fake ads, network and analytics installed.
struct ScreensRig {
    static constexpr double kOpeningSeconds = 0.5;

    platform::ScopedDataFolder        folder;   // outlives every engine: the "file" a restart sees
    std::unique_ptr<StageRig>         stage;
    platform::FakeRewardedVideoAd*    ads = nullptr;
    platform::FakeNetworkReachability* network = nullptr;
    platform::FakeAnalytics*          analytics = nullptr;
    IngameMgr*          session = nullptr;
    IngameUIMgr*        hud = nullptr;
    CashShopStandIn*    cashShop = nullptr;
    LobbyPopup*         box = nullptr;

    ScreensRig() { StartProcess(); }
    ~ScreensRig() {
        stage.reset();
        platform::RewardedVideoAd::Install(nullptr);
        platform::NetworkReachability::Install(nullptr);
        platform::Analytics::Install(nullptr);
        GameDataMgr::ResetAll();
    }

    // A new process on the same store: only what reached the file is known.
    void StartProcess() {
        stage.reset();
        platform::Prefs::CloseShared();
        platform::Screen::SetSize(1280, 720);
        platform::UICamera::ResetPointers();
        platform::BackKey::Reset();
        UIFadeInOut::isTouchLock = false;
        stage = std::make_unique<StageRig>(false, "Ingame", StageRig::kWholeScene);
        RegisterFoundationUiComponents();
        RegisterServicesComponents();
        platform::ComponentRegistry::Register<RankingRowStandIn>("RankingItem");
        platform::ComponentRegistry::Register<CashShopStandIn>("CashShop");
        auto sdk = std::make_unique<platform::FakeRewardedVideoAd>();
        ads = sdk.get();
        platform::RewardedVideoAd::Install(std::move(sdk));
        auto reachability = std::make_unique<platform::FakeNetworkReachability>();
        network = reachability.get();
        platform::NetworkReachability::Install(std::move(reachability));
        auto events = std::make_unique<platform::FakeAnalytics>();
        analytics = events.get();
        platform::Analytics::Install(std::move(events));
        for (int lobby : {2, 3}) {
            stage->engine.Scenes().Add(lobby, "Lobby" + std::to_string(lobby), [](platform::Scene&) {});
        }
        GameDataMgr::LoadData();
        AdMobMediationManager::Instance().Initialize();
    }

    // The game scene, a new run or the continue of the stored one, once its opening fade has
    // given touch back.
    void EnterRun() {
        stage->engine.LoadSceneImmediate(StageRig::kIngameIndex);
        FindScreens();
        Engine().RunFor(kOpeningSeconds);
    }

    // The scene's own session, HUD, cash shop and message box, after a load.
    void FindScreens() {
        platform::Scene& scene = Engine().ActiveScene();
        hud = scene.FindObjectOfType<IngameUIMgr>(true);
        cashShop = scene.FindObjectOfType<CashShopStandIn>(true);
        session = scene.FindObjectOfType<IngameMgr>(true);
        box = LobbyPopup::_instance.Get();
    }

    platform::Engine&   Engine() { return stage->engine; }
    PlayerCharacter&    Player() { return *PlayerMgr::Instance().playerCharacter; }
    RevivalSelection&   Revival() { return *Find<RevivalSelection>(); }
    IngameResult&       Result() { return *Find<IngameResult>(); }
    IngameOption&       Option() { return *Find<IngameOption>(); }
    ContinueGameCount&  Countdown() { return *Find<ContinueGameCount>(); }

    template <typename T>
    T* Find() { return Engine().ActiveScene().FindObjectOfType<T>(true); }

    void Die() {
        PlayerCharacter& player = Player();
        player.Hit(player.Health + 1, false, false);
    }
    bool Shown(const platform::Component& screen) const { return screen.GetGameObject().ActiveInHierarchy(); }
    bool BoxShown() const { return box->isShow; }
    std::string BoxText() const { return box->lbContent->Text(); }
    // The box's own buttons, pressed as a player presses them.
    static void BoxOk() {
        const bool question = platform::GameObject::Find(kBoxChooseOk) != nullptr;
        EXPECT_TRUE(platform::UiTestDriver::PressButton(question ? kBoxChooseOk : kBoxAcceptOk));
    }
    static void BoxCancel() { EXPECT_TRUE(platform::UiTestDriver::PressButton(kBoxChooseCancel)); }
    static constexpr const char* kBoxChooseOk = "UI Root/Popup/Frame/Choose/Ok";
    static constexpr const char* kBoxChooseCancel = "UI Root/Popup/Frame/Choose/Cancel";
    static constexpr const char* kBoxAcceptOk = "UI Root/Popup/Frame/Accept/Ok";

    // What a restart would read from the file.
    static PlayerData ProfileOnDisk() {
        return RecordPrefs::Read<PlayerData>(platform::Prefs::Shared(), ProfileKeys::Main().playerData).value_or(PlayerData{});
    }
    static bool SnapshotOnDisk() { return platform::Prefs::Shared().HasKey(ProfileKeys::Main().ingameData); }
};

}  // namespace game::testing
