#pragma once

#include "foundation/util/SingletonComponent.h"
#include "services/native/NativeAdReceivers.h"
#include "services/native/NativeStoreReceivers.h"
#include "services/native/RewardRestoreReply.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
struct HttpResult;
}

namespace game {

// The persistent native-services singleton: the store-review prompt at the end of runs, the
// reward restore from the reward server, and the ad-reward amounts other screens read. It also
// carries the older ad and store code, whose receivers the phone's side reaches by message name
// ("RequestBanner", "InAppInitResult", "UseanAppReviewResult" and the rest); nothing in the game
// calls them.
class HexolithNative : public SingletonComponent<HexolithNative> {
public:
    using RestoreResult = std::function<void(const RewardRestoreReply&)>;

    static constexpr std::string_view kRewardPath = "/TarvoleGameData/GameReward.aspx";
    static constexpr std::string_view kRewardServerSetting = "hexolithNative.rewardServer";
    static constexpr std::string_view kGameIdSetting = "hexolithNative.gameId";
    static constexpr std::string_view kMaxRestoreSetting = "hexolithNative.maxRestoreCrystals";
    // Crystals are granted on the server's word, so its address must prove who it is (https);
    // a plain http one only when this is set (a test server, a local one).
    static constexpr std::string_view kAllowPlainHttpSetting = "hexolithNative.allowPlainHttpRewardServer";
    static constexpr std::int32_t kDefaultMaxRestore = 10000;
    static constexpr int kFirstReviewRuns = 3;
    static constexpr int kNextReviewRuns = 10;

    std::string         REVIEWCOUNT = "ReviewCount";
    std::string         ISREVIEWFIRST = "isReviewFirst";

    std::string         gameId;
    std::int32_t        gameId_int = 0;
    std::string         marketUrl;
    std::int32_t        iReviewCount = 0;
    bool                isReviewFirst = true;
    float               timer = 0.0f;
    std::int32_t        waitingTime = 0;
    bool                isMainlobbyShowInterstitialAd = false;
    std::int32_t        endGameAdReward = 2;
    std::int32_t        revivalGameAdReward = 15;
    std::string         supportRewardRequest;
    RestoreResult       delegateCashRestorationResult;
    NativeAdReceivers   legacyAds;        // banner, interstitial, the older rewarded video
    NativeStoreReceivers legacyStore;     // InAppInit, InAppBuyItem and their results

    bool                isInit() const { return initDone; }
    // Once per process: the review state and configuration.
    void                init();

    // A run's result was shown: counts it and may show the review prompt.
    void                UseanAppReview();
    // The platform's review answer: -1 gives 1, -2 gives 2, any other 3.
    void                UseanAppReviewResult(std::string_view code);

    // Posts the reward-restore form; the reply reaches result once. Crystals owed are added to
    // the profile and saved before result is called.
    void                CashRestoration(RestoreResult result);
    void                OnSendTarvoleRewardCheck();
    // Calls the pending restore callback once.
    void                CashRestorationResult(const RewardRestoreReply& reply);

    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    void                RegisterNativeReceivers();
    void                ShowReviewPrompt();
    void                SaveReviewCount() const;
    void                OnRewardReply(const platform::HttpResult& result);

    bool                initDone = false;
    std::int32_t        maxRestoreCrystals = kDefaultMaxRestore;
};

}  // namespace game
