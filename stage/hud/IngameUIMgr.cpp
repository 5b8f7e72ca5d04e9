#include "stage/hud/IngameUIMgr.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "foundation/common/Common.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/text/TextFormat.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/native/HexolithNative.h"
#include "stage/WaveProgress.h"
#include "stage/hud/UISkillButton.h"

#include <string>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kNotEnoughGoodsKey = "OI2A";
constexpr int kPriceInCrystals = 1;
constexpr int kPriceInGold = 2;
constexpr std::string_view kTimingCategory = "씬로딩";
constexpr std::string_view kTimingName = "로비->인게임";

platform::Ref<IngameUIMgr> instance;

void SetText(const platform::Ref<platform::Label>& label, const std::string& text) {
    widget_refs::SetText(label, text);
}

}  // namespace

IngameUIMgr* IngameUIMgr::Instance() {
    if (IngameUIMgr* cached = instance.Get()) {
        return cached;
    }
    IngameUIMgr* found = platform::Engine::Current().ActiveScene().FindObjectOfType<IngameUIMgr>();
    instance = platform::Ref<IngameUIMgr>(found);
    return found;
}

void IngameUIMgr::Awake() {
    instance = platform::Ref<IngameUIMgr>(this);
    waveClearReward = 0;
    popupMono = PopupStack();
    popupMono.Push(*this);
    isOptionState = false;
}

void IngameUIMgr::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
    }
}

// ---- counters --------------------------------------------------------------------------------

void IngameUIMgr::SetLevel(int value) {
    if (IngameUIMgr* hud = Instance()) {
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
        SetText(hud->wave, "Wave " + std::to_string(count));
    }
}

void IngameUIMgr::SetHealth(int val) {
    IngameUIMgr* hud = Instance();
    platform::ProgressBar* bar = hud != nullptr ? hud->healthGauge.Get() : nullptr;
    if (bar == nullptr || hud->defaultHealth <= 0) {
        return;
    }
    if (platform::Widget* widget = bar->BarWidget()) {
        const float share = static_cast<float>(val) / static_cast<float>(hud->defaultHealth);
        widget->SetDimensions(static_cast<int>(share * static_cast<float>(hud->defaulthealthWidth)), widget->height);
    }
    bar->SetValue(1.0f);
}

void IngameUIMgr::SetBulletCount(int count, int remain) {
    if (IngameUIMgr* hud = Instance()) {
        SetText(hud->BulletCount, std::to_string(count) + " / " + std::to_string(remain));
    }
}

void IngameUIMgr::SetRemainWaveInfo(int maxCount, int currentCount) {
    maxRemainWaveCnt = maxCount - currentCount;
    postRemainWaveCurrentCnt = currentCount;
}

void IngameUIMgr::UpdateRemainWaveInfo(int currentCount) {
    WaveProgress progress;
    progress.SetRemainWaveInfo(maxRemainWaveCnt + postRemainWaveCurrentCnt, postRemainWaveCurrentCnt);
    if (platform::ProgressBar* bar = remainEnemyCountGauge.Get()) {
        bar->SetValue(progress.Value(currentCount));
    }
    SetText(remainEnemyCountLabel, progress.Label(currentCount));
}

// ---- pause panel -----------------------------------------------------------------------------

void IngameUIMgr::ClickOptionShow() {
    if (isOptionState) {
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

void IngameUIMgr::Close(PopupStack&) {
    const PlayerCharacter* player = playerCharacter.Get();
    if (player == nullptr || player->isDead) {
        return;
    }
    if (isOptionState) {
        ClickOptionHide();
    } else {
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
    if (wallet == nullptr) {
        return;
    }
    if (*wallet < Common::buySkillInitTimePrice) {
        OfferCashShop(priceType);
        return;
    }
    *wallet -= Common::buySkillInitTimePrice;
    if (UISkillButton* button = skillButton.Get()) {
        button->OnClickBuyInitTime();
    }
    const std::vector<std::string>& skills = GameDataMgr::playerData.selectSkills;
    if (skills.empty()) {
        return;
    }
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
    popupMono.Push(*panel);
    cashShopOpen = true;
}

void IngameUIMgr::OnReSetTimeScale() {
    if (!cashShopHold) {
        return;
    }
    cashShopHold = false;
    cashShopOpen = false;
    pause.Release();
}

void IngameUIMgr::ClickUserLoadButton() {
    GameDataMgr::UserDirectLoadData();
    UILoading::StartTiming(kTimingCategory, kTimingName);
    platform::Engine::Current().LoadScene(GameDataMgr::stageID);
    HexolithNative::Instance().isMainlobbyShowInterstitialAd = true;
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
    fields.Read("defaultHealth", defaultHealth);
}

}  // namespace game
