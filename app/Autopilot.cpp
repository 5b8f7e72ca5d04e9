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
#include "stage/hud/UISkillButton.h"
#include "stage/session/IngameMgr.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {
namespace {

constexpr const char* kShopButton = "UI Root/ItemShop/ShopButton/btShop";
constexpr const char* kItemTab = "UI Root/ItemShop/Tabs/Item";
constexpr const char* kSkillTab = "UI Root/ItemShop/Tabs/Skill";
constexpr std::string_view kItemList = "UI Root/ItemShop/Panel/Lists/Item/";
constexpr std::string_view kSkillList = "UI Root/ItemShop/Panel/Lists/Skill/";
constexpr const char* kBuyButton = "UI Root/ItemShop/Panel/TopGroup/ItemBuy/Buy";
constexpr const char* kStartButton = "UI Root/Lobby/MainUI/btGameStart";
constexpr const char* kDeclineContinue = "UI Root/Popup/Frame/Choose/Cancel";
constexpr double kGiveUpSeconds = 8.0;
constexpr double kBootLimitSeconds = 30.0;
constexpr double kRunLimitSeconds = 3600.0;
constexpr double kResultReadSeconds = 1.0;
constexpr const char* kRevivalPopup = "RevivalSelection";
constexpr const char* kFreeRevival = "RevivalSelection/Frame/FreeOffer/btFree";
constexpr const char* kSkipRevival = "RevivalSelection/Frame/btJump";
constexpr const char* kResultLobbyButton = "IngameResult/Frame/btLobby";
// A player takes the free revival once and lets the later deaths end the run.
constexpr int kFreeRevivalsTaken = 1;

bool IsGameScene(int index) {
    return index == static_cast<int>(BuildIndex::Ingame) || index == static_cast<int>(BuildIndex::IngameFromXmas);
}

LobbyMain* OpenedLobby() {
    LobbyMain* lobby = LobbyMain::instance.Get();
    return lobby != nullptr && lobby->IsOpened() ? lobby : nullptr;
}

ItemShop* LobbyShop() {
    return LobbyMain::instance ? LobbyMain::instance->itemShop.Get() : nullptr;
}

// Run items and skills are paid in whole gold; none when the shop has no row for the tile.
std::optional<int> PriceOf(BuyType type, const ShopItem& tile) {
    const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(type, tile.value);
    return row != nullptr ? std::optional<int>(static_cast<int>(row->value)) : std::nullopt;
}

}  // namespace

std::string SkillName(std::string_view skillId) {
    const SkillInfo* skill = skillId.empty() ? nullptr : TableMgr::GetSkillInfo(skillId);
    const std::string& name = skill != nullptr ? TableMgr::LocalizeString(skill->nameId) : std::string();
    return name.empty() ? std::string(skillId) : name;
}

// Even seeds prefer the supporting fire, odd ones the heavy armour.
Autopilot::Autopilot(std::uint32_t seed)
    : preferredSkill(seed % 2 == 0 ? UISkillButton::kSupportingFire : UISkillButton::kHeavyArmour), player(seed) {}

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
        if (const ItemShop* shop = LobbyShop(); shop != nullptr && shop->isShopShow && !shop->isShowMove) {
            UiTestDriver::Click(kSkillTab);
            Enter(State::ChooseSkill, engine);
        }
        break;
    case State::ChooseSkill:
        // The skill first: it is worth more to a run than an item.
        ChooseAndBuySkill();
        UiTestDriver::Click(kItemTab);
        Enter(State::ChooseItem, engine);
        break;
    case State::ChooseItem:
        ChooseAndBuyItem();
        UiTestDriver::PressButton(kShopButton);
        Enter(State::CloseShop, engine);
        break;
    case State::CloseShop:
        if (const ItemShop* shop = LobbyShop(); shop != nullptr && !shop->isShopShow && !shop->isShowMove) {
            UiTestDriver::PressButton(kStartButton);
            Enter(State::WaitRun, engine);
        }
        break;
    case State::WaitRun:
        if (IsGameScene(engine.ActiveScene().BuildIndex())) {
            const std::vector<std::string>& skills = GameDataMgr::playerData.selectSkills;
            runSkill = skills.empty() ? std::string() : skills.front();
            runStart = Now(engine);
            Note(fmt::format("run started in scene {} with skill '{}'", engine.ActiveScene().BuildIndex(),
                             SkillName(runSkill)));
            Enter(State::InRun, engine);
        }
        break;
    case State::InRun:
        if (IsShown(kRevivalPopup)) {
            AnswerRevival();
            break;
        }
        player.Step();
        NoteFirstSkillUse(engine);
        if (IngameMgr::isResult) {
            RecordRun();
            Enter(State::AfterRun, engine);
        }
        break;
    case State::AfterRun:
        // Someone else may have pressed the result's lobby button meanwhile (the soak does).
        if (!IsGameScene(engine.ActiveScene().BuildIndex())) {
            Enter(State::WaitLobbyAgain, engine);
            break;
        }
        if (InState(engine) >= kResultReadSeconds && IsShown(kResultLobbyButton) &&
            platform::UiTestDriver::PressButton(kResultLobbyButton)) {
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

bool Autopilot::IsShown(const char* path) {
    const platform::GameObject* object = platform::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

void Autopilot::AnswerRevival() {
    if (revivalsTaken < kFreeRevivalsTaken && platform::UiTestDriver::PressButton(kFreeRevival)) {
        ++revivalsTaken;
        Note("took the free revival");
    } else if (platform::UiTestDriver::PressButton(kSkipRevival)) {
        Note("skipped the revival");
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
    record.skill = runSkill;
    record.skillName = SkillName(runSkill);
    record.skillsUsed = player.SkillsUsed();
    run = record;
    Note(fmt::format("the run ended: {} waves cleared, {} kills, level {}, {} cards taken, {} skills used",
                     record.wavesCleared, record.kills, record.level, player.CardsTaken(), player.SkillsUsed()));
}

void Autopilot::NoteFirstSkillUse(platform::Engine& engine) {
    if (player.SkillsUsed() == 1 && !firstSkillNoted) {
        firstSkillNoted = true;
        Note(fmt::format("used skill '{}' {:.1f} s into the run", SkillName(runSkill), Now(engine) - runStart));
    }
}

// The preferred skill when the gold allows it, else the other one if that is affordable.
void Autopilot::ChooseAndBuySkill() {
    const ItemShop* shop = LobbyShop();
    if (shop == nullptr) {
        return;
    }
    if (!GameDataMgr::playerData.selectSkills.empty()) {
        Note(fmt::format("skill {} is chosen already", SkillName(GameDataMgr::playerData.selectSkills.front())));
        return;
    }
    const int gold = LobbyMain::instance->Gold();
    const std::string_view other =
        preferredSkill == UISkillButton::kSupportingFire ? UISkillButton::kHeavyArmour : UISkillButton::kSupportingFire;
    for (const std::string_view skill : {std::string_view(preferredSkill), other}) {
        const ShopItem* tile = shop->TileOf(ItemShop::kSkillTab, skill);
        const std::optional<int> price = tile != nullptr ? PriceOf(BuyType::Skill, *tile) : std::nullopt;
        if (price && *price <= gold) {
            if (BuyTile(kSkillList, *tile, GameDataMgr::playerData.selectSkills)) {
                Note(fmt::format("bought skill {} for {} gold (it prefers {}); {} gold left", SkillName(skill), *price,
                                 SkillName(preferredSkill), LobbyMain::instance->Gold()));
            }
            return;
        }
    }
    Note(fmt::format("no skill is affordable with {} gold", gold));
}

void Autopilot::ChooseAndBuyItem() {
    const ItemShop* shop = LobbyShop();
    if (shop == nullptr) {
        return;
    }
    const int gold = LobbyMain::instance->Gold();
    const ShopItem* cheapest = nullptr;
    int cheapestPrice = 0;
    for (const ShopItem* tile : shop->Tiles(ItemShop::kItemTab)) {
        const std::optional<int> price = PriceOf(BuyType::Item, *tile);
        if (price && *price <= gold && !tile->IsToggled() && (cheapest == nullptr || *price < cheapestPrice)) {
            cheapest = tile;
            cheapestPrice = *price;
        }
    }
    if (cheapest == nullptr) {
        Note(fmt::format("no run item is affordable with {} gold", gold));
        return;
    }
    if (BuyTile(kItemList, *cheapest, GameDataMgr::playerData.selectItem)) {
        Note(fmt::format("bought run item {} for {} gold; {} gold left", cheapest->value, cheapestPrice,
                         LobbyMain::instance->Gold()));
    }
}

// Presses the tile in its shop list, then the top bar's buy button; true once the profile holds
// the tile's id among its chosen ones.
bool Autopilot::BuyTile(std::string_view list, const ShopItem& tile, const std::vector<std::string>& chosen) {
    const std::string path = std::string(list) + tile.GetGameObject().Name();
    if (!platform::UiTestDriver::Click(path) || !platform::UiTestDriver::PressButton(kBuyButton)) {
        platform::Log::Errorf("Autopilot: could not press '{}' or the buy button", tile.value);
        return false;
    }
    if (std::find(chosen.begin(), chosen.end(), tile.value) == chosen.end()) {
        platform::Log::Errorf("Autopilot: '{}' was paid for but is not chosen for the run", tile.value);
        return false;
    }
    return true;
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
