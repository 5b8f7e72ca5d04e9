/*
 * Keeps the in-game HUD in step with the run and controls the stops in game time that its popups
 * need. Awake sets up the popup stack, the cards and the slots other layers call; Start places the
 * bars; Update then polls the player and the ability manager, while counters such as kills arrive
 * through static calls. The pause panel and the cash-shop path each take their own hold on the
 * shared PauseRequests and must release it themselves. The back key closes whatever lies on top of
 * the popup stack, which is the HUD itself when nothing else is open.
 */
#include "stage/hud/IngameUIMgr.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/common/Common.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/native/HexolithNative.h"
#include "stage/WaveProgress.h"
#include "stage/hud/HudLinks.h"
#include "stage/session/IngameMgr.h"
#include "stage/hud/UIAbilityCase.h"
#include "stage/hud/UISkillButton.h"
#include "stage/radar/RadarController.h"
#include "stage/screens/IngameOption.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kNotEnoughGoodsKey = "OI2A";
// Values of Common::buySkillInitTimePriceType; with any other value the cooldown reset is not for
// sale.
constexpr int kPriceInCrystals = 1;
constexpr int kPriceInGold = 2;
constexpr float kBarSmoothTime = 0.3f;
// Alpha change per second: a fade from 1 to 0.1 takes about 0.45 seconds.
constexpr float kBlinkSpeed = 2.0f;
constexpr float kBlinkLowAlpha = 0.1f;
constexpr std::string_view kTimingCategory = "씬로딩";
constexpr std::string_view kTimingName = "로비->인게임";

platform::Ref<IngameUIMgr> instance;

void SetText(const platform::Ref<platform::Label>& label, const std::string& text) {
    widget_refs::SetText(label, text);
}

}  // namespace

// Awake normally fills the cache; the search covers callers that come earlier. A miss is not
// remembered, so each call without a HUD searches the scene again.
IngameUIMgr* IngameUIMgr::Instance() {
    if (IngameUIMgr* cached = instance.Get()) {
        return cached;
    }
    IngameUIMgr* found = platform::Engine::Current().ActiveScene().FindObjectOfType<IngameUIMgr>();
    instance = platform::Ref<IngameUIMgr>(found);
    return found;
}

void IngameUIMgr::Awake() {
    // Set first, because SetLevel below is static and reaches this object through Instance.
    instance = platform::Ref<IngameUIMgr>(this);
    waveClearReward = 0;
    popupMono = PopupStack();
    // The HUD goes in first and stays at the bottom, so a back key press with no popup open
    // reaches its Close, which toggles the pause panel.
    popupMono.Push(*this);
    SetBarValue(expGauge, 0.0f);
    playerAbility = platform::Ref<PlayerAbilityMgr>(GetGameObject().GetComponentInChildren<PlayerAbilityMgr>(true));
    // The laid-out width has to be read before SizeHealthBar first runs, since that overwrites the
    // widget's width and later sizes are all computed from this value.
    if (const platform::ProgressBar* bar = healthGauge.Get()) {
        if (const platform::Widget* widget = bar->BarWidget()) {
            defaulthealthWidth = widget->width;
        }
    }
    SetLevel(1);
    isOptionState = false;
    if (!uiCamera) {
        uiCamera = platform::Ref<platform::UICamera>(GetGameObject().GetComponentInChildren<platform::UICamera>(true));
    }
    // The order in which the cards are found is the index that SetCase uses.
    for (UIAbilityCase* card : GetGameObject().GetComponentsInChildren<UIAbilityCase>(true)) {
        abilityCases.emplace_back(card);
    }
    // Releases counted before this HUD existed are skipped; otherwise the first Update would treat
    // them as a new press.
    seenBackReleases = platform::BackKey::ReleaseCount();
    HudLinks::Install();
    RegisterEntries();
}

// The HUD's buttons name these; the offer's cards reach the ability manager through the HUD.
void IngameUIMgr::RegisterEntries() {
    const std::pair<const char*, void (IngameUIMgr::*)()> entries[] = {
        {"ClickOptionShow", &IngameUIMgr::ClickOptionShow},
        {"ClickOptionHide", &IngameUIMgr::ClickOptionHide},
        {"OnClickBuyInitTimeSkill", &IngameUIMgr::OnClickBuyInitTimeSkill},
        {"ClickUserLoadButton", &IngameUIMgr::ClickUserLoadButton},
    };
    for (const auto& [name, entry] : entries) {
        // The init-capture copies the member pointer into the handler, because the entries array
        // is gone by the time a button sends its message.
        RegisterMessage(name, [this, entry = entry] { (this->*entry)(); });
    }
    for (int card = 0; card < PlayerAbilityMgr::kCaseCount; ++card) {
        // Message names count from 1 and cards from 0: OnClickCase1 selects card 0.
        RegisterMessage(fmt::format("OnClickCase{}", card + 1), [this, card] {
            if (PlayerAbilityMgr* ability = playerAbility.Get()) {
                ability->SelectionCase(card);
            }
        });
    }
}

void IngameUIMgr::Start() {
    FindPlayer();
    if (const PlayerCharacter* player = playerCharacter.Get()) {
        // Set directly, without smoothing, so the bar does not sweep up to its value when the
        // scene opens.
        SetBarValue(healthGauge, HealthShare(*player));
    }
    if (const PlayerAbilityMgr* ability = playerAbility.Get()) {
        SetBarValue(expGauge, ability->ExpPercent());
    }
    const std::vector<std::string>& skills = GameDataMgr::playerData.selectSkills;
    if (UISkillButton* button = skillButton.Get()) {
        // With no skill selected there is nothing to fire, so the whole button is hidden. Only the
        // first selected skill is used.
        if (skills.empty()) {
            button->GetGameObject().SetActive(false);
        } else {
            button->Setting(skills.front(), GameDataMgr::ingameData.playerInfo.skillCoolTime);
        }
    }
    // This hides a panel named in the fields. One that FindPauseOption picks up afterwards is left
    // to hide itself.
    widget_refs::SetActive(option, false);
    if (RadarController* radar = radarController.Get()) {
        radar->Initalize(kRadarMoveModifier);
    }
    FindPauseOption();
    SetBarValue(remainEnemyCountGauge, 0.0f);
}

// Without a panel named, the scene's own pause panel opens; it hides itself when it starts.
void IngameUIMgr::FindPauseOption() {
    if (option) {
        return;
    }
    // The search includes inactive objects, so a panel that is already hidden is still found.
    if (IngameOption* panel = GetGameObject().GetScene().FindObjectOfType<IngameOption>(true)) {
        option = platform::Ref<platform::GameObject>(&panel->GetGameObject());
    }
}

void IngameUIMgr::OnDestroy() {
    HudLinks::Remove();
    if (instance.Get() == this) {
        instance = {};
    }
}

// ---- every frame -----------------------------------------------------------------------------

void IngameUIMgr::Update() {
    // Polled every frame because the player may not exist yet when Start runs; once found, the
    // call returns at once.
    FindPlayer();
    if (const PlayerCharacter* player = playerCharacter.Get()) {
        SetText(Health, platform::TextFormat::Format("{0} / {1}", player->Health, player->MaxHealth));
        SmoothBar(healthGauge, HealthShare(*player), healthVelocity);
        UpdateHeat(*player);
    }
    if (const PlayerAbilityMgr* ability = playerAbility.Get()) {
        const float share = ability->ExpPercent();
        // An empty share snaps the bar instead of letting it slide back down, and clearing the
        // velocity makes the next gain start from rest.
        if (share == 0.0f) {
            expVelocity = 0.0f;
            SetBarValue(expGauge, 0.0f);
        } else {
            SmoothBar(expGauge, share, expVelocity);
        }
        SetText(timer, CustomMathf::GetCountString(ability->playTime));
    }
    HideClosedOffer();
    // Runs before the back key is handled, so a shop that has just closed itself is off the stack
    // and does not swallow the press.
    WatchCashShop();
    // Comparing counts means that several releases between two frames still close only one popup.
    if (const std::uint64_t releases = platform::BackKey::ReleaseCount(); releases != seenBackReleases) {
        seenBackReleases = releases;
        if (LobbyMono* top = popupMono.Peek()) {
            top->Close(popupMono);
        }
    }
}

void IngameUIMgr::FindPlayer() {
    if (playerCharacter) {
        return;
    }
    if (const PlayerMgr* players = PlayerMgr::_instance.Get()) {
        // Must be stored before SizeHealthBar runs: that calls StartingMaxHealth, which calls
        // FindPlayer again, and only the filled reference ends the recursion.
        playerCharacter = players->playerCharacter;
    }
    if (const PlayerCharacter* player = playerCharacter.Get()) {
        // A continued run may bring a raised maximum: the bar's length shows it from the start.
        SizeHealthBar(player->MaxHealth);
    }
}

float IngameUIMgr::HealthShare(const PlayerCharacter& player) {
    // The casts avoid integer division: 30 of 120 gives 0.25 rather than 0. A maximum of zero
    // reads as an empty bar.
    return player.MaxHealth > 0 ? static_cast<float>(player.Health) / static_cast<float>(player.MaxHealth) : 0.0f;
}

void IngameUIMgr::SmoothBar(const platform::Ref<platform::ProgressBar>& gauge, float target, float& velocity) {
    if (platform::ProgressBar* bar = gauge.Get()) {
        // SmoothDamp updates the velocity it is given, so each bar needs its own variable that
        // lives from frame to frame. The infinite limit leaves the speed uncapped.
        bar->SetValue(platform::Mathf::SmoothDamp(bar->Value(), target, velocity, kBarSmoothTime,
                                                  std::numeric_limits<float>::infinity(), platform::Time::DeltaTime()));
    }
}

void IngameUIMgr::SetBarValue(const platform::Ref<platform::ProgressBar>& gauge, float value) {
    if (platform::ProgressBar* bar = gauge.Get()) {
        bar->SetValue(value);
    }
}

// While firing is locked the bar blinks instead of following the heat.
void IngameUIMgr::UpdateHeat(const PlayerCharacter& player) {
    if (player.isAttackPossibility) {
        ShowHeat(player);
    } else if (!isOverHeatCoroutin) {
        // The heat is drawn once more as the lock begins; after that the bar's value stays put
        // while coOverHeat changes its alpha. isOverHeatCoroutin keeps a second blink from
        // starting.
        ShowHeat(player);
        StartCoroutine(coOverHeat());
    }
}

void IngameUIMgr::ShowHeat(const PlayerCharacter& player) {
    platform::ProgressBar* bar = overheatGauge.Get();
    if (bar == nullptr) {
        return;
    }
    const float share = player.OverheatMax > 0.0f ? player.Overheat() / player.OverheatMax : 0.0f;
    bar->SetValue(share);
    if (platform::Widget* front = bar->foregroundWidget.Get()) {
        // The tint runs from green to red, so a share of 0.25 gives red 0.25 and green 0.75. The
        // widget's present alpha is carried over, because the new colour would otherwise overwrite
        // what the blink has set.
        const float alpha = front->Alpha();
        platform::Color colour = platform::Color::Lerp(platform::Color(0.0f, 1.0f, 0.0f), platform::Color(1.0f, 0.0f, 0.0f), share);
        colour.a = alpha;
        front->SetColor(colour);
    }
}

void IngameUIMgr::SetHeatAlpha(float alpha) {
    if (platform::ProgressBar* bar = overheatGauge.Get()) {
        for (platform::Widget* widget : {bar->backgroundWidget.Get(), bar->foregroundWidget.Get()}) {
            if (widget != nullptr) {
                widget->SetAlpha(alpha);
            }
        }
    }
}

float IngameUIMgr::HeatAlpha() const {
    const platform::ProgressBar* bar = overheatGauge.Get();
    const platform::Widget* background = bar != nullptr ? bar->backgroundWidget.Get() : nullptr;
    return background != nullptr ? background->Alpha() : 1.0f;
}

// Blinks the heat bar by moving its alpha down and up, one step a frame, until firing is possible
// again or the player is gone. It starts from the bar's present alpha, so the first fade does not
// jump.
platform::Routine IngameUIMgr::coOverHeat() {
    isOverHeatCoroutin = true;
    isOverHeatFadein = false;
    float alpha = HeatAlpha();
    while (true) {
        const PlayerCharacter* player = playerCharacter.Get();
        if (player == nullptr || player->isAttackPossibility) {
            // Full alpha is restored before the routine ends, as it may stop in the middle of a
            // fade.
            SetHeatAlpha(1.0f);
            isOverHeatCoroutin = false;
            co_return;
        }
        const float step = kBlinkSpeed * platform::Time::DeltaTime();
        alpha += isOverHeatFadein ? step : -step;
        SetHeatAlpha(alpha);
        // The direction turns only after a limit has been passed, so alpha can overshoot 0.1 or 1
        // by up to one step.
        if (!isOverHeatFadein && alpha < kBlinkLowAlpha) {
            isOverHeatFadein = true;
        } else if (isOverHeatFadein && alpha > 1.0f) {
            isOverHeatFadein = false;
        }
        co_await platform::NextFrame{};
    }
}

// ---- counters --------------------------------------------------------------------------------

void IngameUIMgr::SetLevel(int value) {
    if (IngameUIMgr* hud = Instance()) {
        // D2 pads to two digits: level 3 shows as "Lv.03" and level 12 as "Lv.12".
        SetText(hud->level, platform::TextFormat::Format("Lv.{0:D2}", value));
    }
}

void IngameUIMgr::EnemyKill(int count) {
    if (IngameUIMgr* hud = Instance()) {
        SetText(hud->kill, std::to_string(count));
    }
}

void IngameUIMgr::Weave(int count) {
    if (IngameUIMgr* hud = Instance()) {
        SetText(hud->wave, platform::TextFormat::Format(TableMgr::LocalizeString(kWaveKey), count));
    }
}

// Takes the new maximum health. The bar is resized and shown full at once, then Update smooths it
// to the player's real share. A true result from SizeHealthBar also means that healthGauge is set,
// so it can be used here unchecked.
void IngameUIMgr::SetHealth(int val) {
    IngameUIMgr* hud = Instance();
    if (hud != nullptr && hud->SizeHealthBar(val)) {
        hud->healthGauge->SetValue(1.0f);
    }
}

bool IngameUIMgr::SizeHealthBar(int maxHealth) {
    platform::ProgressBar* bar = healthGauge.Get();
    const int reference = StartingMaxHealth();
    if (bar == nullptr || reference <= 0) {
        return false;
    }
    if (platform::Widget* widget = bar->BarWidget()) {
        // With a laid-out width of 200 and a starting maximum of 100, a maximum of 150 asks for
        // 300 units. A healthBarRoom of 260 limits that to 260, and a room of 0 keeps it at 200.
        const float share = static_cast<float>(maxHealth) / static_cast<float>(reference);
        const int room = std::max(healthBarRoom, defaulthealthWidth);
        const int width = platform::Mathf::RoundToInt(share * static_cast<float>(defaulthealthWidth));
        widget->SetDimensions(std::clamp(width, 1, room), widget->height);
        // The fill follows the new length even when the bar's value stays the same.
        bar->ForceUpdate();
    }
    return true;
}

// Refreshes defaultHealth from the player's ability data when it is available; until then the
// value from the template, or 100, serves as the reference.
int IngameUIMgr::StartingMaxHealth() {
    FindPlayer();
    if (const PlayerCharacter* player = playerCharacter.Get(); player != nullptr && player->ability) {
        const auto healthSlot = static_cast<int>(PlayerCharacter::Ability::Value::Health);
        defaultHealth = static_cast<int>(player->ability->GetAbilityLevel(0, healthSlot, 0));
    }
    return defaultHealth;
}

void IngameUIMgr::SetBulletCount(int count, int remain) {
    if (IngameUIMgr* hud = Instance()) {
        SetText(hud->BulletCount, std::to_string(count) + " / " + std::to_string(remain));
    }
}

void IngameUIMgr::SetRemainWaveInfo(int maxCount, int currentCount) {
    // Stored as a difference: a target of 50 with 30 kills already made leaves 20 for this wave.
    maxRemainWaveCnt = maxCount - currentCount;
    postRemainWaveCurrentCnt = currentCount;
}

void IngameUIMgr::UpdateRemainWaveInfo(int currentCount) {
    WaveProgress progress;
    // SetRemainWaveInfo expects the cumulative target, so it is rebuilt from the two stored
    // numbers: 20 + 30 = 50. At 33 kills the bar then shows 0.15 and the label "3/20".
    progress.SetRemainWaveInfo(maxRemainWaveCnt + postRemainWaveCurrentCnt, postRemainWaveCurrentCnt);
    if (platform::ProgressBar* bar = remainEnemyCountGauge.Get()) {
        bar->SetValue(progress.Value(currentCount));
    }
    SetText(remainEnemyCountLabel, progress.Label(currentCount));
}

// ---- pause panel -----------------------------------------------------------------------------

// The pause button, the back key and the app going to the background share these guards.
bool IngameUIMgr::CanPause() const {
    const PlayerCharacter* player = playerCharacter.Get();
    return player != nullptr && !player->isDead && !IngameMgr::isResult;
}

void IngameUIMgr::ClickOptionShow() {
    // Returning while the panel is open keeps Hold paired with the single Release in
    // ClickOptionHide.
    if (isOptionState || !CanPause()) {
        return;
    }
    isOptionState = true;
    pause.Hold();
    currentTimeScale = pause.SavedTimeScale();
    widget_refs::SetActive(option, true);
    AdMobMediationManager::Instance().ShowBanner();
}

void IngameUIMgr::ClickOptionHide() {
    if (!isOptionState) {
        return;
    }
    isOptionState = false;
    pause.Release();
    widget_refs::SetActive(option, false);
}

// The HUD never leaves the stack here, which is why the parameter is unused. After the player's
// death or once the result is up, the back key does nothing at this level.
void IngameUIMgr::Close(PopupStack&) {
    if (!CanPause()) {
        return;
    }
    if (isOptionState) {
        ClickOptionHide();
    } else {
        ClickOptionShow();
    }
}

void IngameUIMgr::OnApplicationPause(bool paused) {
    bPaused = paused;
    const PlayerAbilityMgr* ability = playerAbility.Get();
    // If the ability manager has already paused the run, the panel stays closed. Coming back to
    // the foreground only clears bPaused; the player has to close the panel to go on.
    if (paused && (ability == nullptr || !ability->isPause)) {
        ClickOptionShow();
    }
}

// ---- skill button ----------------------------------------------------------------------------

void IngameUIMgr::ClickSkill1() {
    UseSkill(&PlayerCharacter::Skill1);
}

void IngameUIMgr::ClickSkill2() {
    UseSkill(&PlayerCharacter::Skill2);
}

void IngameUIMgr::UseSkill(void (PlayerCharacter::*skill)(std::function<void()>)) {
    PlayerCharacter* player = playerCharacter.Get();
    UISkillButton* button = skillButton.Get();
    // SkillCheck decides whether the button allows the use; a refusal leaves the player untouched.
    if (player == nullptr || button == nullptr || !button->SkillCheck(player->skill1RefreshTime)) {
        return;
    }
    (player->*skill)([hud = platform::Ref<IngameUIMgr>(this)] {
        if (IngameUIMgr* target = hud.Get()) {
            target->EndUsedSkill();
        }
    });
}

void IngameUIMgr::EndUsedSkill() {
    if (UISkillButton* button = skillButton.Get()) {
        button->ShowBuyInitTimeButton();
    }
}

void IngameUIMgr::OnClickBuyInitTimeSkill() {
    const GoodsType priceType = Common::buySkillInitTimePriceType == kPriceInCrystals ? GoodsType::Crystal
                                : Common::buySkillInitTimePriceType == kPriceInGold   ? GoodsType::Gold
                                                                                      : GoodsType::None;
    int* wallet = priceType == GoodsType::Crystal ? &GameDataMgr::playerData.crystal
                  : priceType == GoodsType::Gold  ? &GameDataMgr::playerData.gold
                                                  : nullptr;
    // An unknown price type ends here, before anything is charged or reset.
    if (wallet == nullptr) {
        return;
    }
    // With a price of 100 and 80 in the wallet, nothing is taken and the shop is offered; exactly
    // 100 is enough.
    if (*wallet < Common::buySkillInitTimePrice) {
        OfferCashShop(priceType);
        return;
    }
    *wallet -= Common::buySkillInitTimePrice;
    if (UISkillButton* button = skillButton.Get()) {
        // The button handles the purchase before the skill is used below, since UseSkill has to
        // pass the button's SkillCheck.
        button->OnClickBuyInitTime();
    }
    const std::vector<std::string>& skills = GameDataMgr::playerData.selectSkills;
    if (skills.empty()) {
        return;
    }
    // Only these two skills are fired straight after the purchase.
    if (skills.front() == UISkillButton::kSupportingFire) {
        ClickSkill1();
    } else if (skills.front() == UISkillButton::kHeavyArmour) {
        ClickSkill2();
    }
}

// The not-enough-goods box holds time stopped until it is cancelled or the shop it opens closes.
void IngameUIMgr::OfferCashShop(GoodsType page) {
    pause.Hold();
    currentTimeScale = pause.SavedTimeScale();
    // Marks the hold as belonging to the shop path, so that OnReSetTimeScale knows there is one to
    // release.
    cashShopHold = true;
    const platform::Ref<IngameUIMgr> self(this);
    LobbyPopup::SetChoosePopup(
        TableMgr::LocalizeString(kNotEnoughGoodsKey),
        [self, page] {
            if (IngameUIMgr* hud = self.Get()) {
                hud->OpenCashShop(page);
            }
        },
        [self] {
            LobbyPopup::Hide();
            if (IngameUIMgr* hud = self.Get()) {
                hud->OnReSetTimeScale();
            }
        });
}

void IngameUIMgr::OpenCashShop(GoodsType page) {
    // Accepting closes the box but keeps its hold, which passes to the shop. If there is no shop
    // panel to show, the hold is released here, or the game would stay stopped.
    LobbyPopup::Hide();
    platform::GameObject* shop = cashShop.Get();
    LobbyMono* panel = shop != nullptr ? shop->GetComponent<LobbyMono>() : nullptr;
    if (panel == nullptr) {
        platform::Log::Info("IngameUIMgr: this scene has no cash shop yet");
        OnReSetTimeScale();
        return;
    }
    shop->SetActive(true);
    shop->SendMessage("SetShop", page);
    AdMobMediationManager::Instance().ShowBanner();
    // On top of the stack, the shop receives the back key before the HUD does.
    popupMono.Push(*panel);
    cashShopOpen = true;
}

// The cash shop closes itself; its hold on time ends when it is no longer shown.
void IngameUIMgr::WatchCashShop() {
    if (!cashShopOpen) {
        return;
    }
    platform::GameObject* shop = cashShop.Get();
    // Covers both a shop that has been hidden and one that no longer exists; only the first still
    // has a panel to take off the stack.
    if (shop == nullptr || !shop->ActiveSelf()) {
        if (LobbyMono* panel = shop != nullptr ? shop->GetComponent<LobbyMono>() : nullptr) {
            popupMono.Remove(*panel);
        }
        OnReSetTimeScale();
    }
}

void IngameUIMgr::OnReSetTimeScale() {
    // The flag makes repeated calls harmless and limits the release to the shop's own hold, so a
    // pause panel that is open keeps time stopped.
    if (!cashShopHold) {
        return;
    }
    cashShopHold = false;
    cashShopOpen = false;
    pause.Release();
}

void IngameUIMgr::ClickUserLoadButton() {
    // Without a slot the scene would reload as a new run and the one being played would be lost.
    if (!GameDataMgr::IsUserSaveData()) {
        platform::Log::Warning("ClickUserLoadButton: there is no saved slot to load");
        return;
    }
    // The slot is read before LoadScene takes GameDataMgr::stageID as the scene to open.
    GameDataMgr::UserDirectLoadData();
    GameDataMgr::IsLoadedGame = true;
    UILoading::StartTiming(kTimingCategory, kTimingName);
    platform::Engine::Current().LoadScene(GameDataMgr::stageID);
    HexolithNative::Instance().isMainlobbyShowInterstitialAd = true;
}

// ---- level-up offer -------------------------------------------------------------------------

// The cards leave the screen once the offer has been answered and its panel has faded out.
void IngameUIMgr::HideClosedOffer() {
    const PlayerAbilityMgr* ability = playerAbility.Get();
    if (ability == nullptr || ability->IsOfferOnScreen()) {
        return;
    }
    for (const platform::Ref<UIAbilityCase>& card : abilityCases) {
        // Runs every frame, so cards that are already hidden are skipped.
        if (UIAbilityCase* shown = card.Get(); shown != nullptr && shown->GetGameObject().ActiveSelf()) {
            shown->GetGameObject().SetActive(false);
        }
    }
}

void IngameUIMgr::SetCase(int index, const AbilityBind* bind) {
    // An index without a card is ignored, so an offer may have more entries than the scene has
    // cards.
    if (index < 0 || index >= static_cast<int>(abilityCases.size())) {
        return;
    }
    UIAbilityCase* card = abilityCases[static_cast<std::size_t>(index)].Get();
    if (card == nullptr) {
        return;
    }
    // The card is shown before it is filled; an empty bind only hides it and leaves its old
    // content in place.
    card->GetGameObject().SetActive(bind != nullptr);
    if (bind != nullptr) {
        card->SetCase(*bind);
    }
}

void IngameUIMgr::ReadFields(const platform::FieldReader& fields) {
    LobbyMono::ReadFields(fields);
    fields.Read("uiCamera", uiCamera);
    fields.Read("option", option);
    fields.Read("healthGauge", healthGauge);
    fields.Read("expGauge", expGauge);
    fields.Read("overheatGauge", overheatGauge);
    fields.Read("Health", Health);
    fields.Read("level", level);
    fields.Read("timer", timer);
    fields.Read("kill", kill);
    fields.Read("BulletCount", BulletCount);
    fields.Read("wave", wave);
    fields.Read("playerDamageLayer", playerDamageLayer);
    fields.Read("congWaveUpObject", congWaveUpObject);
    fields.Read("remainEnemyCountGauge", remainEnemyCountGauge);
    fields.Read("remainEnemyCountLabel", remainEnemyCountLabel);
    fields.Read("radarController", radarController);
    fields.Read("skillButton", skillButton);
    fields.Read("cashShop", cashShop);
    // Only a starting value: StartingMaxHealth replaces it once the player's ability data is
    // available. The player and the ability manager are not read here but looked up at run time.
    fields.Read("defaultHealth", defaultHealth);
    fields.Read("healthBarRoom", healthBarRoom);
}

}  // namespace game
