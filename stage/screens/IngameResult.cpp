/*
 * Settles a finished run and shows what it earned. ShowResult compares the score with the ranking,
 * collects the wave reward, saves the run and then fills in the gold. A rewarded video later
 * reaches RaiseGold, which pays only the difference, updates gold and starts the counting label.
 * These steps share gold, the run's current amount, and paidGold, the part already in the profile;
 * the totals on screen depend on both staying in step. Leaving goes through ClickLobby, from the
 * button or the back key, and acts once.
 */
#include "stage/screens/IngameResult.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/text/TextFormat.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/TweenAlpha.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/ads/AdvertisementMgr.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/device/PlatformToolsManager.h"
#include "services/native/HexolithNative.h"
#include "stage/hud/IngameUIMgr.h"
#include "stage/session/IngameMgr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace game {

using widget_refs::SetText;

namespace {

std::string Plus(int amount) {
    return platform::TextFormat::Format("+{0}", amount);
}

int EndGameAdReward() {
    return HexolithNative::Instance().endGameAdReward;
}

}  // namespace

void IngameResult::Awake() {
    widget_refs::SetActive(goNew, false);
    SetText(lbAddGold, "X" + platform::TextFormat::Format("{0:#,###}", EndGameAdReward()));
    // Releases of the back key from before the panel woke are taken as seen, so they don't close
    // it at once.
    seenBackReleases = platform::BackKey::ReleaseCount();
    RegisterEntries();
}

void IngameResult::RegisterEntries() {
    const std::pair<const char*, void (IngameResult::*)()> entries[] = {
        {"ShowRewardAds", &IngameResult::ShowRewardAds},
        {"ClickLobby", &IngameResult::ClickLobby},
    };
    for (const auto& [name, entry] : entries) {
        RegisterMessage(name, [this, entry = entry] { (this->*entry)(); });
    }
}

void IngameResult::Start() {
    SetText(lbBack, TableMgr::LocalizeString(kBackKey));
    if (PlatformToolsManager::Instance().isiPhoneXDevice) {
        if (platform::UIAnchor* left = topLeft.Get()) {
            left->pixelOffset = platform::Vector2(kNotchOffset, 0.0f);
        }
        if (platform::UIAnchor* right = topRight.Get()) {
            right->pixelOffset = platform::Vector2(-kNotchOffset, 0.0f);
        }
    }
}

void IngameResult::Update() {
    const std::uint64_t releases = platform::BackKey::ReleaseCount();
    // The key is read as a running count, so a release between two updates isn't lost, and several
    // at once act as one.
    if (releases == seenBackReleases) {
        return;
    }
    seenBackReleases = releases;
    if (!isClickLobby) {
        ClickLobby();
    }
}

// ---- opening ----

bool IngameResult::IsNewRecord(const std::vector<RankingInfo>& ranking, int score) {
    // An equal score is not a record: with 500 stored, 500 fails and 501 passes.
    return std::none_of(ranking.begin(), ranking.end(), [score](const RankingInfo& entry) { return entry.score >= score; });
}

void IngameResult::ShowResult() {
    UpdateUserCrystalGold(0, 0);
    HexolithNative::Instance().UseanAppReview();
    IngamePlayerInfo& run = GameDataMgr::ingameData.playerInfo;
    // The comparison comes before SaveRunResult, which ranks this run; afterwards the list could
    // hold the run's own score and the badge would stay off.
    widget_refs::SetActive(goNew, IsNewRecord(GameDataMgr::rankingDatas, run.score));
    FillRankingRow();

    if (IngameUIMgr* hud = IngameUIMgr::Instance()) {
        run.AddGold(hud->waveClearReward);
        // Cleared once added, so the reward can't be counted into the run a second time.
        hud->waveClearReward = 0;
    }
    gold = run.gold;
    // Settled before anything else can happen: paid, ranked and no longer to continue.
    if (!GameDataMgr::SaveRunResult(gold)) {
        platform::Log::Error("IngameResult: the run's result did not reach the store now");
    }
    // Remembers what the save added to the profile, so the totals can take it out again; a
    // negative run counts as 0.
    paidGold = std::max(gold, 0);
    ShowGold(gold);
    UpdateUserCrystalGold(0, gold);
    SetRewardLabel(gold);
    if (gold <= 0) {
        EnableButtonAD();
    }
    AnalyticsEvents::StageClear(GameDataMgr::ingameData.enemyInfo.WaveNumber());
}

void IngameResult::FillRankingRow() const {
    platform::GameObject* row = rankingItem.Get();
    if (row == nullptr) {
        return;
    }
    RankingInfo entry = GameDataMgr::RunRankingEntry();
    // The row shows the first skill and three item places, empty where nothing was chosen.
    entry.selectSkill.resize(1);
    entry.selectItem.resize(kRowItems);
    row->SendMessage(kRankingRowMessage, RankingRow{0, std::move(entry)});
}

void IngameResult::UpdateUserCrystalGold(int plusCrystal, int plusGold) {
    const PlayerData& profile = GameDataMgr::playerData;
    if (UILabelGroupControl* crystal = lbUserCrystal.Get()) {
        crystal->SetText(std::to_string(profile.crystal + plusCrystal));
    }
    if (UILabelGroupControl* total = lbUserGold.Get()) {
        // The profile already includes paidGold, so it is taken out before plusGold is added. With
        // 1,050 in the profile, 50 paid and plusGold 50, the label reads 1,050; with plusGold 0 it
        // reads 1,000.
        total->SetText(std::to_string(profile.gold - paidGold + plusGold));
    }
}

void IngameResult::ShowGold(int amount) const {
    SetText(lbGold, Plus(amount));
}

void IngameResult::SetRewardLabel(int amount) const {
    const platform::Button* button = btAD.Get();
    if (button == nullptr) {
        return;
    }
    if (const platform::Transform* node = button->GetTransform().Find("RewardLabel")) {
        if (platform::Label* label = node->GetGameObject().GetComponent<platform::Label>()) {
            label->SetText(Plus(amount));
        }
    }
}

void IngameResult::EnableButtonAD() {
    platform::Button* button = btAD.Get();
    if (button == nullptr) {
        return;
    }
    if (platform::TweenAlpha* pulse = button->GetGameObject().GetComponentInChildren<platform::TweenAlpha>(true)) {
        pulse->GetGameObject().SetActive(false);
    }
    button->SetIsEnabled(false);
}

// ---- the rewarded video ----

void IngameResult::ShowRewardAds() {
    AdMobMediationManager& ads = AdMobMediationManager::Instance();
    // The callbacks below may run after the screen is destroyed, so they hold a Ref and test it
    // first.
    const platform::Ref<IngameResult> self(this);
    if (!platform::NetworkReachability::Current().IsReachable()) {
        LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kNoNetworkKey), [self] {
            if (self) {
                self->EnableButtonAD();
            }
            LobbyPopup::Hide();
        });
        return;
    }
    if (!ads.CheckLoadReward()) {
        LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString(kNoVideoKey), [self] {
            if (self) {
                self->EnableButtonAD();
            }
            LobbyPopup::Hide();
            AdMobMediationManager::Instance().LoadRewarded();
        });
        return;
    }
    UILoading::Show();
    ads.ShowRewardBasedVideo(
        [self](AdsResult result, const std::string&) {
            if (self) {
                self->OnVideoResult(result);
            }
        },
        [] {});
}

void IngameResult::OnVideoResult(AdsResult result) {
    StartCoroutine(VideoResultRoutine(result == AdsResult::Rewarded));
}

platform::Routine IngameResult::VideoResultRoutine(bool success) {
    co_await AdMobMediationManager::RewardSettleWait();
    // The button goes off whether or not the video paid, so even a failed video uses up the offer.
    EnableButtonAD();
    UILoading::Hide();
    if (!success) {
        co_return;
    }
    // The product is computed in 64 bits and clamped between 0 and the largest int. Gold 500 with
    // a multiplier of 2 gives a target of 1,000, so RaiseGold pays the other 500.
    const int multiplier = EndGameAdReward();
    // A tampered snapshot's gold must not overflow the doubling.
    const int target = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{gold} * multiplier, 0,
                                                                 std::numeric_limits<int>::max()));
    RaiseGold(target);
    LobbyPopup::SetAcceptPopup(platform::TextFormat::Format("{0:#,###}", target), [] { LobbyPopup::Hide(); }, kGoldIcon);
    // Reports the gold before multiplying, 1,000 / 2 = 500 in the same example; a multiplier of 0
    // is tested first to avoid dividing by zero.
    AnalyticsEvents::ResultAdDoubled(multiplier != 0 ? target / multiplier : 0);
}

void IngameResult::ClickAD() {
    isAdShow = true;
    EnableButtonAD();
    const platform::Ref<IngameResult> self(this);
    const int runGold = gold;
    AdvertisementMgr::ShowAD([self, runGold](bool success) {
        IngameResult* screen = self.Get();
        if (!success || screen == nullptr) {
            return;
        }
        // With the default 100 and 10, a run of 500 gives 1.1 * 600 = 660; floor drops any
        // fraction.
        const double raised = (1.0 + screen->additionPercent * 0.01) * (runGold + screen->additionGold);
        screen->RaiseGold(static_cast<int>(std::floor(raised)));
    });
}

void IngameResult::RaiseGold(int target) {
    const int extra = target - gold;
    if (extra > 0) {
        // In the profile and on disk before it is shown: a stop now keeps what the video earned.
        GameDataMgr::AddReward(GoodsType::Gold, extra);
        paidGold += extra;
    }
    // The routine takes the old gold as its start, so it must be launched before gold gets the new
    // value.
    StartCoroutine(CountUpRoutine(gold, target));
    gold = target;
}

platform::Routine IngameResult::CountUpRoutine(int current, int target) {
    int step = 1;
    while (current < target) {
        // The steps grow by 2 each frame: 3, 5, 7 and so on. Adding 500 takes 22 frames, since 22
        // * 24 = 528 is the first sum to reach it.
        current += step + 2;
        step += 2;
        ShowGold(current);
        co_await platform::NextFrame{};
    }
    // The last step can pass the target, as 15 does when counting from 0 to 10, so the exact
    // amount is written at the end.
    ShowGold(target);
    UpdateUserCrystalGold(0, target);
}

// ---- leaving ----

void IngameResult::ClickLobby() {
    if (isClickLobby) {
        return;
    }
    // Stays set, so a button click and a back key release can't start the fade twice.
    isClickLobby = true;
    if (IngameMgr* session = Session()) {
        session->ResetFadeIn();
    }
}

IngameMgr* IngameResult::Session() const {
    return ingameMgr ? ingameMgr.Get() : IngameMgr::_instance.Get();
}

void IngameResult::ReadFields(const platform::FieldReader& fields) {
    fields.Read("ingameMgr", ingameMgr);
    fields.Read("goNew", goNew);
    fields.Read("rankingItem", rankingItem);
    fields.Read("btAD", btAD);
    fields.Read("lbGold", lbGold);
    fields.Read("lbAddGold", lbAddGold);
    fields.Read("lbBack", lbBack);
    fields.Read("additionGold", additionGold);
    fields.Read("additionPercent", additionPercent);
    fields.Read("topLeft", topLeft);
    fields.Read("topRight", topRight);
    fields.Read("lbUserCrystal", lbUserCrystal);
    fields.Read("lbUserGold", lbUserGold);
}

}  // namespace game
