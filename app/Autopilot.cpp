#include "app/Autopilot.h"

#include "app/GameScenes.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "lobby/ItemShop.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/LobbyMain.h"
#include "lobby/gacha/RandomMachine.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/EnemyMgr.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/hud/UISkillButton.h"
#include "stage/screens/IngameResult.h"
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
// The message box of the lobby and of the game scene: a notice's one OK, a question's Cancel.
constexpr const char* kQuestionCancel = "UI Root/Popup/Frame/Choose/Cancel";
constexpr const char* kNoticeOk = "UI Root/Popup/Frame/Accept/Ok";
constexpr const char* kKoreanDialog = "UI Root/ApplyTextDialog";
constexpr const char* kKoreanFirst = "UI Root/ApplyTextDialog/Frame/Left";
constexpr const char* kKoreanFirstMark = "UI Root/ApplyTextDialog/Frame/Left/Selected";
constexpr const char* kKoreanSecond = "UI Root/ApplyTextDialog/Frame/Right";
constexpr const char* kKoreanSecondMark = "UI Root/ApplyTextDialog/Frame/Right/Selected";
constexpr const char* kConsentPanel = "UI Root/GDPRController/IntroGDPRCheck";
constexpr const char* kConsentAgree = "UI Root/GDPRController/IntroGDPRCheck/BtAgree";
constexpr const char* kRankingButton = "UI Root/Lobby/MainUI/MainHide/btRanking";
constexpr const char* kRankingClose = "UI Root/RankingRoot/Ranking/TopRight/Close";
constexpr const char* kGachaButton = "UI Root/Lobby/MainUI/btRandomMachine";
constexpr const char* kGachaOpen = "UI Root/RandomMachine/Box/Open";
constexpr const char* kGachaBackAgain = "UI Root/RandomMachine/Result/Buttons1/Back";
constexpr const char* kGachaBack = "UI Root/RandomMachine/Result/Buttons2/Back";
constexpr const char* kLobbyVideo = "UI Root/Lobby/MainUI/btAdvertisement";
constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";
constexpr const char* kPauseContinue = "UI Ingame/IngameOption/Frame/btContinue";
constexpr const char* kResultVideo = "IngameResult/Frame/btAD";
// A look at a side screen before it is closed again, in game seconds.
constexpr double kGlanceSeconds = 0.5;
constexpr double kVideoLimitSeconds = 8.0;
// The pause comes this far into the run, once the fight is on.
constexpr double kPauseAfterSeconds = 10.0;
constexpr double kGiveUpSeconds = 8.0;
constexpr double kSlowStepLimitSeconds = 30.0;
constexpr double kRunLimitSeconds = 3600.0;
constexpr double kResultReadSeconds = 1.0;
constexpr const char* kRevivalPopup = "RevivalSelection";
constexpr const char* kFreeRevival = "RevivalSelection/Frame/FreeOffer/btFree";
constexpr const char* kSkipRevival = "RevivalSelection/Frame/btJump";
constexpr const char* kResultLobbyButton = "IngameResult/Frame/btLobby";
// The store-review prompt over the result screen; a player in a hurry answers "later".
constexpr const char* kReviewLater = "UI Root/ReviewPopup/Frame/Choose/Cancel";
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

AutopilotVisits AutopilotVisits::ForSeed(std::uint32_t seed) {
    const auto bit = [seed](int index) { return ((seed >> index) & 1u) != 0; };
    return AutopilotVisits{.ranking = bit(1), .gacha = bit(2), .lobbyVideo = bit(3), .pause = bit(4), .resultVideo = bit(5)};
}

Autopilot::Autopilot(std::uint32_t seed) : Autopilot(seed, AutopilotVisits::ForSeed(seed)) {}

// Even seeds prefer the supporting fire, odd ones the heavy armour.
Autopilot::Autopilot(std::uint32_t seed, AutopilotVisits visits)
    : visits(visits),
      preferredSkill(seed % 2 == 0 ? UISkillButton::kSupportingFire : UISkillButton::kHeavyArmour),
      player(seed) {}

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
    if (state != State::Done && AnswerMessageBox()) {
        return;
    }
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
            Enter(State::Visit, engine);
            GoTo(Visit::Ranking, engine);
        }
        break;
    case State::Visit:
        StepVisit(engine);
        break;
    case State::WaitRun:
        if (IsGameScene(engine.ActiveScene().BuildIndex())) {
            const std::vector<std::string>& skills = GameDataMgr::playerData.selectSkills;
            runSkill = skills.empty() ? std::string() : skills.front();
            runStart = Now(engine);
            runGoldSeen = GameDataMgr::ingameData.playerInfo.gold;
            bestWaveSeen = GameDataMgr::clearWaveID;
            started->skill = runSkill;
            started->items = GameDataMgr::playerData.selectItem;
            started->bestWaveBefore = bestWaveSeen;
            Note(fmt::format("run started in scene {} with skill '{}'", engine.ActiveScene().BuildIndex(),
                             SkillName(runSkill)));
            Enter(State::InRun, engine);
        }
        break;
    case State::InRun:
        StepRun(engine);
        break;
    case State::AfterRun:
        StepResult(engine);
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

bool Autopilot::IsShown(std::string_view path) {
    const platform::GameObject* object = platform::GameObject::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

// Shown and not covered: a press there would land on it.
bool Autopilot::IsReachable(std::string_view path) {
    const std::optional<platform::Vector2> at = platform::UiTestDriver::ScreenPointOf(path);
    return at && IsShown(path) && platform::UICamera::Raycast(*at) == platform::GameObject::Find(path);
}

// A press that must land; a button that cannot be pressed is logged, so a run's error count shows it.
bool Autopilot::Press(std::string_view path, std::string_view what) {
    if (platform::UiTestDriver::PressButton(path)) {
        return true;
    }
    platform::Log::Errorf("Autopilot: could not press {} ('{}')", what, path);
    return false;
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
    switch (state) {
    case State::InRun:
        return kRunLimitSeconds;
    case State::Boot:
    case State::Visit:      // a gacha box and a video take their time
    case State::AfterRun:
        return kSlowStepLimitSeconds;
    default:
        return kGiveUpSeconds;
    }
}

// The video's reward notices are read where the video was asked for.
bool Autopilot::ReadsItsOwnBox() const {
    return state == State::AfterRun || (state == State::Visit && visit == Visit::LobbyVideoWait);
}

// On one line, for the report.
std::string Autopilot::BoxText(const LobbyPopup& box) {
    for (const platform::Ref<platform::Label>& label : {box.lbContentIcon, box.lbContent}) {
        if (const platform::Label* shown = label.Get(); shown != nullptr && shown->GetGameObject().ActiveInHierarchy()) {
            std::string text = shown->Text();
            std::ranges::replace(text, '\n', ' ');
            return text;
        }
    }
    return {};
}

// A message box left up covers the screen and stops whatever comes next, whenever it opens (the
// lobby's notice that progress cannot be saved comes a moment after the lobby): a notice is read
// and taken with its OK, a question (a run left over from an earlier process, the cash shop
// offered for too few goods) declined, so nothing is spent. One press a frame, as a finger would.
bool Autopilot::AnswerMessageBox() {
    const LobbyPopup* box = LobbyPopup::_instance.Get();
    if (box == nullptr || !box->isShow || ReadsItsOwnBox()) {
        return false;
    }
    // A lobby still opening is under its fade; its box is answered once the lobby is up.
    if (LobbyMain::instance && OpenedLobby() == nullptr) {
        return false;
    }
    const std::string text = BoxText(*box);
    if (IsShown(kNoticeOk)) {
        Press(kNoticeOk, "a notice's OK button");
        Note(fmt::format("answered the notice \"{}\"", text));
        return true;
    }
    if (IsShown(kQuestionCancel)) {
        Press(kQuestionCancel, "a question's cancel button");
        Note(fmt::format("declined \"{}\"", text));
        return true;
    }
    return false;
}

// The start-up scenes: the consents are agreed to and the logo waited out.
void Autopilot::Boot(platform::Engine& engine) {
    if (AnswerConsent()) {
        return;
    }
    LobbyMain* lobby = OpenedLobby();
    if (lobby == nullptr) {
        return;
    }
    goldAtStart = lobby->Gold();
    Note(fmt::format("in the lobby (scene {}) with {} gold and {} crystals", engine.ActiveScene().BuildIndex(),
                     goldAtStart, lobby->Crystal()));
    platform::UiTestDriver::PressButton(kShopButton);
    Enter(State::OpenShop, engine);
}

// A Korean device asks for two consents first, each with its own check button; a device in the
// consent area then asks for the privacy consent. One press a frame, as a finger would.
bool Autopilot::AnswerConsent() {
    if (IsShown(kKoreanDialog)) {
        if (!IsShown(kKoreanFirstMark)) {
            Press(kKoreanFirst, "the first Korean consent");
        } else if (!IsShown(kKoreanSecondMark)) {
            Press(kKoreanSecond, "the second Korean consent");
            Note("gave both Korean consents");
        }
        return true;
    }
    if (!agreed && IsShown(kConsentPanel)) {
        agreed = Press(kConsentAgree, "the consent's agree button");
        Note("agreed to the consent");
        return true;
    }
    return false;
}

void Autopilot::GoTo(Visit next, platform::Engine& engine) {
    visit = next;
    visitStart = Now(engine);
}

// The side screens the seed names, each opened and closed by its own buttons, then the start.
void Autopilot::StepVisit(platform::Engine& engine) {
    LobbyMain* lobby = OpenedLobby();
    if (lobby == nullptr) {
        return;
    }
    const double inVisit = Now(engine) - visitStart;
    switch (visit) {
    case Visit::Ranking:
        if (!visits.ranking) {
            GoTo(Visit::Gacha, engine);
        } else if (Press(kRankingButton, "the ranking button")) {
            GoTo(Visit::RankingClose, engine);
        } else {
            GoTo(Visit::Gacha, engine);
        }
        break;
    case Visit::RankingClose:
        if (inVisit >= kGlanceSeconds) {
            Press(kRankingClose, "the ranking's close button");
            Note(fmt::format("looked at the ranking of {} runs", GameDataMgr::rankingDatas.size()));
            GoTo(Visit::Gacha, engine);
        }
        break;
    case Visit::Gacha:
        if (!visits.gacha) {
            GoTo(Visit::LobbyVideo, engine);
        } else if (lobby->Gold() < lobby->GachaGold) {
            Note(fmt::format("no gacha draw with {} gold", lobby->Gold()));
            GoTo(Visit::LobbyVideo, engine);
        } else if (inVisit >= LobbyEventButton::kSlideSeconds && Press(kGachaButton, "the gacha button")) {
            GoTo(Visit::GachaDraw, engine);
        }
        break;
    case Visit::GachaDraw:
        if (Press(kGachaOpen, "the gacha's box")) {
            GoTo(Visit::GachaClose, engine);
        } else {
            GoTo(Visit::LobbyVideo, engine);
        }
        break;
    case Visit::GachaClose: {
        const RandomMachine* gacha = lobby->randomMachine ? lobby->randomMachine->GetComponent<RandomMachine>() : nullptr;
        if (gacha == nullptr || !gacha->buttonEnable) {
            break;
        }
        const platform::GameObject* skin = gacha->seletionCharacter.Get();
        Note(fmt::format("drew skin {} from the gacha for {} gold; {} gold left", skin != nullptr ? skin->Name() : "?",
                         lobby->GachaGold, lobby->Gold()));
        Press(IsShown(kGachaBackAgain) ? kGachaBackAgain : kGachaBack, "the gacha's back button");
        GoTo(Visit::LobbyVideo, engine);
        break;
    }
    case Visit::LobbyVideo: {
        const LobbyEventButton* button = lobby->btAdvertisement.Get();
        if (!visits.lobbyVideo) {
            GoTo(Visit::Start, engine);
        } else if (button == nullptr || !button->isShow) {
            Note("no lobby video offered");
            GoTo(Visit::Start, engine);
        } else if (inVisit >= LobbyEventButton::kSlideSeconds) {
            crystalsBeforeVideo = lobby->Crystal();
            if (Press(kLobbyVideo, "the lobby's video button")) {
                GoTo(Visit::LobbyVideoWait, engine);
            } else {
                GoTo(Visit::Start, engine);
            }
        }
        break;
    }
    case Visit::LobbyVideoWait:
        if (IsShown(kNoticeOk)) {
            Press(kNoticeOk, "the video's reward notice");
            Note(fmt::format("watched the lobby video for {} crystals", lobby->Crystal() - crystalsBeforeVideo));
            GoTo(Visit::Start, engine);
        } else if (inVisit >= kVideoLimitSeconds) {
            Note("the lobby video paid nothing");
            GoTo(Visit::Start, engine);
        }
        break;
    case Visit::Start:
        started = RunRecord{};
        started->goldBefore = lobby->Gold();
        if (Press(kStartButton, "the start button")) {
            Enter(State::WaitRun, engine);
        }
        break;
    }
}

void Autopilot::StepRun(platform::Engine& engine) {
    TrackRunGold();
    if (IngameMgr::isResult) {
        RecordRun();
        Enter(State::AfterRun, engine);
        return;
    }
    runGoldSeen = GameDataMgr::ingameData.playerInfo.gold;
    if (IsShown(kRevivalPopup)) {
        AnswerRevival();
        return;
    }
    PauseOnce(engine);
    player.Step();
    NoteFirstSkillUse(engine);
}

// Gold the director pays for a new best wave, as its rule says; the rest of the run's gold was
// picked up.
void Autopilot::TrackRunGold() {
    if (GameDataMgr::clearWaveID > bestWaveSeen) {
        bestWaveSeen = GameDataMgr::clearWaveID;
        waveBonus += EnemyMgr::kWaveClearGoldPerWave * bestWaveSeen;
    }
}

// The pause button once, between two level-up offers, then the pause panel's continue (which the
// soak may press first).
void Autopilot::PauseOnce(platform::Engine& engine) {
    const IngameUIMgr* hud = IngameUIMgr::Instance();
    if (hud == nullptr || !visits.pause) {
        return;
    }
    if (paused) {
        if (hud->isOptionState && IsReachable(kPauseContinue)) {
            Press(kPauseContinue, "the pause panel's continue button");
        } else if (hud->isOptionState && !backKeyUsed) {
            // Nothing may cover the continue button: an error, and the back key closes the panel.
            backKeyUsed = true;
            platform::Log::Errorf("Autopilot: the pause panel's continue button is covered");
            platform::UiTestDriver::BackKey();
            Note("left the pause with the back key: its continue button was covered");
        }
        return;
    }
    const PlayerAbilityMgr* ability = PlayerAbilityMgr::_instance.Get();
    const bool offerUp = ability != nullptr && ability->isSelectShow;
    if (Now(engine) - runStart >= kPauseAfterSeconds && !offerUp && !hud->isOptionState && IsReachable(kPauseButton)) {
        paused = Press(kPauseButton, "the pause button");
        started->pauses += paused ? 1 : 0;
        Note("paused the run and went on");
    }
}

// The result is read for a moment; the seed may watch its video first, then it leaves.
void Autopilot::StepResult(platform::Engine& engine) {
    // Someone else may have pressed the result's lobby button meanwhile (the soak does).
    if (!IsGameScene(engine.ActiveScene().BuildIndex())) {
        Enter(State::WaitLobbyAgain, engine);
        return;
    }
    const IngameMgr* session = IngameMgr::_instance.Get();
    const IngameResult* screen = session != nullptr ? session->result.Get() : nullptr;
    if (screen == nullptr || InState(engine) < kResultReadSeconds) {
        return;
    }
    if (IsShown(kReviewLater)) {
        Press(kReviewLater, "the review prompt's later");
        return;
    }
    if (visits.resultVideo && !resultVideoAsked) {
        resultVideoAsked = true;
        if (screen->btAD && screen->btAD->isEnabled && IsShown(kResultVideo) && Press(kResultVideo, "the result's video")) {
            run->watchedResultVideo = true;
        }
        return;
    }
    if (run->watchedResultVideo && !IsShown(kNoticeOk) && InState(engine) < kResultReadSeconds + kVideoLimitSeconds) {
        return;   // the video and its count-up
    }
    if (IsShown(kNoticeOk)) {
        Press(kNoticeOk, "the video's reward notice");
        Note(fmt::format("watched the result video: {} gold", screen->gold));
        return;
    }
    run->paidGold = screen->gold;
    if (IsShown(kResultLobbyButton) && Press(kResultLobbyButton, "the result's lobby button")) {
        Enter(State::WaitLobbyAgain, engine);
    }
}

// The revival popup is read for a moment and skipped, so the run ends with its result.
void Autopilot::RecordRun() {
    RunRecord record = started.value_or(RunRecord{});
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
    record.skillName = SkillName(runSkill);
    // The frame before the result opened: what the run had earned, bonuses included.
    record.gold = runGoldSeen;
    record.waveBonus = waveBonus;
    record.pickedGold = runGoldSeen - waveBonus;
    if (const IngameMgr* session = IngameMgr::_instance.Get(); session != nullptr && session->result) {
        record.resultGold = session->result->gold;
        record.paidGold = record.resultGold;   // until the result is left
    }
    record.skillsUsed = player.SkillsUsed();
    record.revivals = revivalsTaken;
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
    if (run) {
        run->goldAfter = gold;
    }
    const std::string shown = lobby.lbgGold ? lobby.lbgGold->text() : std::string();
    Note(fmt::format("back in the lobby with {} gold (the counter shows {}); {} gold at the start", gold, shown, goldAtStart));
    if (shown != std::to_string(gold)) {
        platform::Log::Errorf("Autopilot: the gold counter shows '{}' but the profile holds {}", shown, gold);
    }
}

}  // namespace game
