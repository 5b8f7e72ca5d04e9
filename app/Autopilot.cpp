#include "app/Autopilot.h"

#include "app/GameScenes.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UIFadeInOut.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyMain.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiTestDriver.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kShopButton = "UI Root/ItemShop/ShopButton/btShop";
constexpr const char* kItemTab = "UI Root/ItemShop/Tabs/Item";
constexpr const char* kBuyButton = "UI Root/ItemShop/Panel/TopGroup/ItemBuy/Buy";
constexpr const char* kStartButton = "UI Root/Lobby/MainUI/btGameStart";
constexpr const char* kDeclineContinue = "UI Root/Popup/Frame/Choose/Cancel";
constexpr double kStandInRunSeconds = 2.0;
constexpr double kGiveUpSeconds = 8.0;

bool IsGameScene(int index) {
    return index == static_cast<int>(BuildIndex::Ingame) || index == static_cast<int>(BuildIndex::IngameFromXmas);
}

LobbyMain* OpenedLobby() {
    LobbyMain* lobby = LobbyMain::instance.Get();
    return lobby != nullptr && lobby->IsOpened() ? lobby : nullptr;
}

}  // namespace

void Autopilot::Note(std::string line) {
    platform::Log::Infof("Autopilot: {}", line);
    report.push_back(std::move(line));
}

double Autopilot::Now(platform::Engine& engine) {
    return engine.GetTime().unscaledTime;
}

void Autopilot::Enter(State next, platform::Engine& engine) {
    state = next;
    stateStart = Now(engine);
}

double Autopilot::InState(platform::Engine& engine) const {
    return Now(engine) - stateStart;
}

void Autopilot::Step(platform::Engine& engine) {
    using platform::UiTestDriver;
    switch (state) {
    case State::WaitLobby:
        if (LobbyMain* lobby = OpenedLobby()) {
            if (LobbyPopup* box = LobbyPopup::_instance.Get(); box != nullptr && box->isShow) {
                UiTestDriver::PressButton(kDeclineContinue);   // a run left over from an earlier process
            }
            goldAtStart = lobby->Gold();
            Note(fmt::format("in the lobby (scene {}) with {} gold and {} crystals", engine.ActiveScene().BuildIndex(),
                             goldAtStart, lobby->Crystal()));
            UiTestDriver::PressButton(kShopButton);
            Enter(State::OpenShop, engine);
        }
        break;
    case State::OpenShop:
        if (const ItemShop* shop = LobbyMain::instance ? LobbyMain::instance->itemShop.Get() : nullptr;
            shop != nullptr && shop->isShopShow && !shop->isShowMove) {
            UiTestDriver::Click(kItemTab);
            Enter(State::ChooseItem, engine);
        }
        break;
    case State::ChooseItem:
        ChooseAndBuy();
        UiTestDriver::PressButton(kShopButton);
        Enter(State::CloseShop, engine);
        break;
    case State::CloseShop:
        if (const ItemShop* shop = LobbyMain::instance ? LobbyMain::instance->itemShop.Get() : nullptr;
            shop != nullptr && !shop->isShopShow && !shop->isShowMove) {
            UiTestDriver::PressButton(kStartButton);
            Enter(State::WaitRun, engine);
        }
        break;
    case State::WaitRun:
        if (IsGameScene(engine.ActiveScene().BuildIndex())) {
            Note(fmt::format("run started in scene {}", engine.ActiveScene().BuildIndex()));
            Enter(State::InRun, engine);
        }
        break;
    case State::InRun:
        // Until the in-game session spawns a player, the arena has nobody to play: stand in for the run.
        if (platform::GameObject::FindWithTag("Player") == nullptr && InState(engine) >= kStandInRunSeconds) {
            StandInForTheRun(engine);
            Enter(State::WaitLobbyAgain, engine);
        }
        break;
    case State::WaitLobbyAgain:
        if (OpenedLobby() != nullptr) {
            CheckReturn();
            Enter(State::Done, engine);
        }
        break;
    case State::Done:
        break;
    }
    if (state != State::Done && state != State::InRun && InState(engine) > kGiveUpSeconds) {
        platform::Log::Errorf("Autopilot: stuck for {} s; it stops", kGiveUpSeconds);
        Enter(State::Done, engine);
    }
}

void Autopilot::ChooseAndBuy() {
    ItemShop* shop = LobbyMain::instance ? LobbyMain::instance->itemShop.Get() : nullptr;
    if (shop == nullptr) {
        return;
    }
    const int gold = LobbyMain::instance->Gold();
    ShopItem* cheapest = nullptr;
    int cheapestPrice = 0;
    for (ShopItem* tile : shop->Tiles(ItemShop::kItemTab)) {
        const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(BuyType::Item, tile->value);
        const int price = row != nullptr ? static_cast<int>(row->value) : 0;
        if (row != nullptr && price <= gold && !tile->IsToggled() && (cheapest == nullptr || price < cheapestPrice)) {
            cheapest = tile;
            cheapestPrice = price;
        }
    }
    if (cheapest == nullptr) {
        Note(fmt::format("nothing in the shop is affordable with {} gold", gold));
        return;
    }
    const std::string path = "UI Root/ItemShop/Panel/Lists/Item/" + cheapest->GetGameObject().Name();
    if (!platform::UiTestDriver::Click(path) || !platform::UiTestDriver::PressButton(kBuyButton)) {
        platform::Log::Errorf("Autopilot: could not press the run item '{}' or the buy button", cheapest->value);
        return;
    }
    Note(fmt::format("bought run item {} for {} gold; {} gold left", cheapest->value, cheapestPrice,
                     LobbyMain::instance->Gold()));
}

void Autopilot::StandInForTheRun(platform::Engine& engine) {
    UIFadeInOut::FadeOut();
    runGold = platform::Random::Range(50, 201);
    GameDataMgr::SaveRunResult(runGold);
    GameDataMgr::CancelIngameData();
    const int lobby = static_cast<int>(RandomLobby());
    Note(fmt::format("the game scene has no session yet: the run ends with {} gold; back to lobby {}", runGold, lobby));
    engine.LoadScene(lobby);
}

void Autopilot::CheckReturn() {
    const LobbyMain& lobby = *LobbyMain::instance;
    const int gold = lobby.Gold();
    const std::string shown = lobby.lbgGold ? lobby.lbgGold->text() : std::string();
    Note(fmt::format("back in the lobby with {} gold (the counter shows {}); {} gold at the start", gold, shown, goldAtStart));
    if (shown != std::to_string(gold)) {
        platform::Log::Errorf("Autopilot: the gold counter shows '{}' but the profile holds {}", shown, gold);
    }
}

}  // namespace game
