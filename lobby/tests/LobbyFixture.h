#pragma once

#include "combat/CombatComponents.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/player/PlayerParts.h"
#include "combat/weapon/Weapon.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/util/CustomMathf.h"
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/ui/UIFadeInOut.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyComponents.h"
#include "lobby/LobbyMain.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"
#include "platform/sdk/FakeGameService.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UiTestDriver.h"
#include "services/RegisterServicesComponents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game::testing {

// Paths of the shipped lobby's widgets.
inline constexpr const char* kShopButton = "UI Root/ItemShop/ShopButton/btShop";
inline constexpr const char* kBuyButton = "UI Root/ItemShop/Panel/TopGroup/ItemBuy/Buy";
inline constexpr const char* kResetButton = "UI Root/ItemShop/Panel/TopGroup/ItemBuy/Reset";
inline constexpr const char* kChooseOk = "UI Root/Popup/Frame/Choose/Ok";
inline constexpr const char* kChooseCancel = "UI Root/Popup/Frame/Choose/Cancel";
inline constexpr const char* kAcceptOk = "UI Root/Popup/Frame/Accept/Ok";
inline constexpr const char* kStartButton = "UI Root/Lobby/MainUI/btGameStart";
inline constexpr const char* kLoadButton = "UI Root/Lobby/MainUI/btLoadGameStart";
inline constexpr const char* kQuitPanel = "UI Root/Quit";

inline std::string TabPath(std::string_view tab) {
    return "UI Root/ItemShop/Tabs/" + std::string(tab);
}
inline std::string TilePath(std::string_view list, std::string_view tileName) {
    return "UI Root/ItemShop/Panel/Lists/" + std::string(list) + "/" + std::string(tileName);
}

// A panel built by a later piece of the lobby (cash shop, gacha): it sits on the lobby's field
// and writes down the operations the lobby sends it by name.
class PanelStandIn : public LobbyMono {
public:
    std::vector<std::string> heard;

protected:
    void Awake() override {
        RegisterMessage("SetShop", [this](const platform::MessageArg& arg) {
            heard.push_back(std::any_cast<GoodsType>(arg) == GoodsType::Crystal ? "SetShop Crystal" : "SetShop Gold");
        });
        RegisterMessage("ShowResult", [this](const platform::MessageArg& arg) {
            heard.push_back("ShowResult " + std::any_cast<std::string>(arg));
        });
        RegisterMessage("ShowBox", [this] { heard.push_back("ShowBox"); });
    }
};

// The shipped lobby scenes on an engine of their own, over an empty preferences store. The game
// scenes are empty here: starting a run only has to load the right index. The game service is a
// fake that outlives restarts, as the real one outlives the app; its sign-in is declined until a
// test says otherwise, so a lobby opens signed out.
struct LobbyFixture : ::testing::Test {
    static constexpr float kFrameRate = 30.0f;

    platform::ScopedDataFolder        folder;
    std::unique_ptr<platform::Engine> engine;
    platform::FakeGameService*        gameService = nullptr;

    void SetUp() override {
        auto fakeService = std::make_unique<platform::FakeGameService>();
        gameService = fakeService.get();
        gameService->SetSignInStatus(platform::GameService::SignInStatus::Canceled);
        platform::GameService::Install(std::move(fakeService));
        GameDataMgr::ResetAll();
        StartProcess();
    }
    void TearDown() override {
        engine.reset();
        GameDataMgr::ResetAll();
        platform::GameService::Install(nullptr);
        // Not left to the exit handlers: its destructor asks the asset cache, gone by then, to unload.
        ResourceMgr::DestroyInstance();
    }

    // A fresh process: only what reached the store's file is left.
    void StartProcess() {
        platform::Screen::SetSize(1280, 720);
        platform::UICamera::ResetPointers();
        platform::BackKey::Reset();
        UIFadeInOut::isTouchLock = false;
        Common::isFirstShowMoreGame = false;
        ResourceMgr::DestroyInstance();
        engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = kFrameRate, .seed = 7});
        platform::EngineServices::AddStandardSystems(*engine);
        platform::RegisterPlatformComponents();
        RegisterFoundationUiComponents();
        RegisterCombatComponents();
        RegisterServicesComponents();
        RegisterLobbyComponents();
        for (const auto& [index, name] : {std::pair{2, "Lobby"}, std::pair{3, "Lobby_X_MAS"}, std::pair{4, "Ingame_X_MAS"},
                                          std::pair{5, "Ingame"}}) {
            const std::string path = std::string("Scenes/") + name;
            engine->Scenes().Add(index, name, [path](platform::Scene& scene) {
                platform::BuildSceneFromTemplate(scene, *platform::Resources::LoadPrefab(path));
            });
        }
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
        Prefs::Initialize();
    }
    void Restart() {
        engine.reset();
        platform::Prefs::CloseShared();
        GameDataMgr::ResetAll();
        StartProcess();
    }

    // Loads a lobby and runs it until its opening routine has finished.
    void OpenLobby(int buildIndex = 2) {
        engine->LoadSceneImmediate(buildIndex);
        ASSERT_TRUE(engine->RunUntil([] { return LobbyMain::instance && LobbyMain::instance->IsOpened(); }, 5.0));
        engine->RunFrames(2);
    }
    void RunSeconds(double seconds) { engine->RunFor(seconds); }

    LobbyMain& Lobby() const { return *LobbyMain::instance; }
    ItemShop& Shop() const { return *LobbyMain::instance->itemShop; }
    int ActiveBuildIndex() const { return engine->ActiveScene().BuildIndex(); }

    // Opens the shop and waits for its slide to end.
    void OpenShop() {
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kShopButton));
        RunSeconds(0.5);
        ASSERT_TRUE(Shop().isShopShow);
        ASSERT_FALSE(Shop().isShowMove);
    }
    void OpenTab(std::string_view tab) {
        ASSERT_TRUE(platform::UiTestDriver::Click(TabPath(tab)));
        engine->RunFrame();
    }
    // Presses a tile of the open tab by its target id.
    void PressTile(int tab, std::string_view targetId) {
        ShopItem* tile = Shop().TileOf(tab, targetId);
        ASSERT_NE(tile, nullptr) << targetId;
        ASSERT_TRUE(platform::UiTestDriver::Click(TilePath(ListName(tab), tile->GetGameObject().Name()))) << targetId;
        engine->RunFrame();
    }
    static std::string_view ListName(int tab) {
        constexpr std::string_view names[] = {"Gun", "Character", "Pet", "Item", "Skill"};
        return names[tab];
    }
    void PressBuy() {
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kBuyButton));
        engine->RunFrame();
    }
    void PressReset() {
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kResetButton));
        engine->RunFrame();
    }
    // Runs until the count animations have reached their targets.
    void SettleCounters() {
        engine->RunUntil([this] {
            return Lobby().lbgGold->text() == std::to_string(Profile().gold) &&
                   Lobby().lbgCystal->text() == std::to_string(Profile().crystal);
        }, 10.0);
    }

    // Puts a stand-in panel on one of the lobby's panel fields; it starts hidden.
    PanelStandIn& AddPanel(platform::Ref<platform::GameObject>& field, const std::string& name) {
        platform::GameObject& panel = engine->ActiveScene().CreateObject(name, &Lobby().GetTransform());
        PanelStandIn& standIn = panel.AddComponent<PanelStandIn>();
        panel.SetActive(false);
        field = platform::Ref<platform::GameObject>(panel);
        return standIn;
    }

    // The lobby's preview: the skin the player manager's body wears and the weapon in its hand.
    static bool PreviewWears(std::string_view skinId) {
        const PlayerCharacter* body = PlayerMgr::_instance ? PlayerMgr::_instance->playerCharacter.Get() : nullptr;
        return body != nullptr && body->GetTransform().Find(skinId) != nullptr;
    }
    static bool PreviewHolds(std::string_view weaponId) {
        const PlayerCharacter* body = PlayerMgr::_instance ? PlayerMgr::_instance->playerCharacter.Get() : nullptr;
        const PlayerParts* parts = body != nullptr ? body->playerParts.Get() : nullptr;
        const WeaponInfo* info = TableMgr::GetWeaponInfo(weaponId);
        return parts != nullptr && parts->WeaponRight && info != nullptr &&
               parts->WeaponRight->GetGameObject().Name() == info->modelName;
    }

    static PlayerData& Profile() { return GameDataMgr::playerData; }
    // The profile as the store's file holds it, through a connection of its own.
    PlayerData ProfileOnDisk() const {
        const platform::Prefs disk(platform::Prefs::Shared().File());
        const std::string text = disk.GetString(ProfileKeys::Main().playerData);
        return CustomMathf::DeserializeFromString<PlayerData>(text).value_or(PlayerData{});
    }
};

}  // namespace game::testing
