#include "app/Autopilot.h"

#include "app/GameScenes.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyMain.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiTestDriver.h"
#include "services/consent/GDPRController.h"
#include "stage/EnemyMgr.h"
#include "stage/screens/RevivalSelection.h"
#include "stage/session/IngameMgr.h"

#include <fmt/format.h>

namespace game {
namespace {

constexpr const char* kShopButton = "UI Root/ItemShop/ShopButton/btShop";
constexpr const char* kItemTab = "UI Root/ItemShop/Tabs/Item";
constexpr const char* kBuyButton = "UI Root/ItemShop/Panel/TopGroup/ItemBuy/Buy";
constexpr const char* kStartButton = "UI Root/Lobby/MainUI/btGameStart";
constexpr const char* kDeclineContinue = "UI Root/Popup/Frame/Choose/Cancel";
constexpr const char* kSkipRevival = "RevivalSelection/Frame/btJump";
constexpr double kGiveUpSeconds = 8.0;
constexpr double kBootLimitSeconds = 30.0;
constexpr double kRunLimitSeconds = 3600.0;
constexpr double kResultReadSeconds = 1.0;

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
    case State::Boot:
        Boot(engine);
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
        player.Step();
        if (IngameMgr::isResult) {
            RecordRun();
            Enter(State::AfterRun, engine);
        } else {
            SkipRevivalWhenRead(engine);
        }
        break;
    case State::AfterRun:
        // Until the result screen is in the scene, its lobby button is the session's own entry.
        if (InState(engine) >= kResultReadSeconds) {
            if (IngameMgr* session = IngameMgr::_instance.Get()) {
                session->ResetFadeIn();
            }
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
    if (state != State::Done && InState(engine) > StuckLimit()) {
        platform::Log::Errorf("Autopilot: stuck for {} s; it stops", StuckLimit());
        Enter(State::Done, engine);
    }
}

double Autopilot::StuckLimit() const {
    return state == State::InRun ? kRunLimitSeconds : state == State::Boot ? kBootLimitSeconds : kGiveUpSeconds;
}

// The start-up scenes: the consent is agreed to, the logo waited out, and the lobby's own
// continue offer (a run left over from an earlier process) declined.
void Autopilot::Boot(platform::Engine& engine) {
    if (GDPRController* consent = engine.ActiveScene().FindObjectOfType<GDPRController>();
        consent != nullptr && !agreed && consent->introGDPRCheckObject && consent->introGDPRCheckObject->ActiveInHierarchy()) {
        agreed = true;
        Note("agreed to the consent");
        consent->OnAgrre();
        return;
    }
    LobbyMain* lobby = OpenedLobby();
    if (lobby == nullptr) {
        return;
    }
    if (LobbyPopup* box = LobbyPopup::_instance.Get(); box != nullptr && box->isShow) {
        platform::UiTestDriver::PressButton(kDeclineContinue);
    }
    goldAtStart = lobby->Gold();
    Note(fmt::format("in the lobby (scene {}) with {} gold and {} crystals", engine.ActiveScene().BuildIndex(),
                     goldAtStart, lobby->Crystal()));
    platform::UiTestDriver::PressButton(kShopButton);
    Enter(State::OpenShop, engine);
}

// The revival popup is read for a moment and skipped, so the run ends with its result.
void Autopilot::SkipRevivalWhenRead(platform::Engine& engine) {
    const IngameMgr* session = IngameMgr::_instance.Get();
    const RevivalSelection* popup = session != nullptr ? session->revialSelection.Get() : nullptr;
    if (popup == nullptr || !popup->GetGameObject().ActiveSelf()) {
        revivalSeenAt.reset();
        return;
    }
    if (!revivalSeenAt) {
        revivalSeenAt = Now(engine);
    }
    if (Now(engine) - *revivalSeenAt >= kResultReadSeconds) {
        platform::UiTestDriver::PressButton(kSkipRevival);
        revivalSeenAt.reset();
    }
}

void Autopilot::RecordRun() {
    RunRecord record;
    if (const EnemyMgr* director = EnemyMgr::_instance.Get()) {
        const bool waveDone = director->nextEnemyCount > 0 && director->enemyCount >= director->nextEnemyCount;
        record.wavesCleared = director->waveCount + (waveDone ? 1 : 0);
        record.kills = director->enemyCount;
    }
    if (const PlayerAbilityMgr* ability = PlayerAbilityMgr::_instance.Get()) {
        record.level = ability->currentLevel;
        record.playTime = ability->playTime;
    }
    record.score = GameDataMgr::ingameData.playerInfo.score;
    record.gold = GameDataMgr::ingameData.playerInfo.gold;
    run = record;
    Note(fmt::format("the run ended: {} waves cleared, {} kills, level {}, {} cards taken, {} skills used",
                     record.wavesCleared, record.kills, record.level, player.CardsTaken(), player.SkillsUsed()));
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
