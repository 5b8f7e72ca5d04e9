#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineScheduler.h"
#include "services/ads/AdsResult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// The one live path to video ads: keeps one rewarded video loaded in the background, shows it
// when a screen asks, and tells that screen how it ended. A persistent singleton; the logo
// scene initialises it once per process. The banner and interstitial entry points show nothing.
//
// Every request ends in exactly one result (or, offline, in its close handler), and a request
// that a newer one replaced gets nothing. Waits for the SDK run on real time, so a stopped game
// (time scale 0) cannot keep a request open: a load must answer within waitingTime seconds, and
// a video the SDK took must open within as long. Such a request hears LoadFail, but the SDK cannot
// be stopped: if its video opens late after all and is watched to the reward, the request hears
// Rewarded too (unless a newer request took the video over), so nobody watches for nothing. A
// reward the SDK reports after its video closed is dropped: its request has had its answer, and
// nobody asked for another video.
class AdMobMediationManager : public SingletonComponent<AdMobMediationManager> {
public:
    using ResultCallback = std::function<void(AdsResult result, const std::string& message)>;
    using CloseCallback = std::function<void()>;

    static constexpr int kDefaultWaitingTime = 5;            // seconds
    static constexpr float kReloadDelay = 1.0f;              // real seconds after a close
    static constexpr float kInterstitialDelay = 0.5f;
    // What a screen waits, on real time, between a video's result and granting it.
    static constexpr float kRewardSettleTime = 0.5f;
    static constexpr std::string_view kSmallBannerUnitSetting = "ads.smallBannerUnitId";
    static constexpr std::string_view kInterstitialUnitSetting = "ads.interstitialUnitId";
    static constexpr std::string_view kRewardedUnitSetting = "ads.rewardedUnitId";

    // Fields of the video state machine.
    bool                isInitialized = false;
    float               timer = 0.0f;                        // real seconds a show request waited for its load
    std::int32_t        waitingTime = kDefaultWaitingTime;
    ResultCallback      resultCallback;                      // the pending request's; none when idle
    CloseCallback       closeCallback;
    bool                isPlayReward = false;                // a video is being shown
    bool                isVideoWatchCompleted = false;       // the shown video earned its reward
    bool                isVideoOpened = false;               // the shown video took the screen
    bool                isRewardVideoLoadStart = false;      // loading
    bool                isRewardVideoLoadLoaded = false;     // loaded and ready
    std::string         strAdSmallBannerUnitID;
    std::string         strAdMiddleBannerUnitID;             // stays empty
    std::string         strAdInterstitialUnitID;
    std::string         strAdRewardedUnitID;

    // Safe to call again: later calls reset the wait and only ask for a load.
    void                Initialize();
    // Starts a background load unless offline, showing, loading or loaded.
    void                LoadRewarded();
    // Online and a video is loaded.
    bool                CheckLoadReward() const;
    // Shows a video and ends in one result; offline, only onClose runs. Replaces an unfinished
    // request's callbacks.
    void                ShowRewardBasedVideo(ResultCallback onResult, CloseCallback onClose);
    // Shows nothing; onClose (if any) runs once 0.5 s of game time later.
    void                ShowInterstitial(CloseCallback onClose = nullptr);
    void                ShowBanner() {}
    void                HideBanner() {}
    void                DestroyBanner() {}
    void                LoadBanner() {}
    void                LoadInterstitial() {}
    platform::RewardedVideoAd::Request CreateAdRequest() const { return {}; }

    // The screens' wait between a result and its reward; real time, so it also ends while the
    // game is stopped.
    static platform::WaitForSecondsRealtime RewardSettleWait() { return {kRewardSettleTime}; }
    // "Waiting TimeOut 5Sec" with the default wait.
    std::string         TimeOutText() const;

protected:
    void                Awake() override;
    void                Update() override;

private:
    // The SDK's events.
    void                HandleRewardBasedVideoLoaded();
    void                HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void                HandleRewardBasedVideoOpened();
    void                HandleRewardBasedVideoStarted();
    void                HandleRewardBasedVideoRewarded(const std::string& type, double amount);
    void                HandleRewardBasedVideoClosed();
    void                HandleRewardBasedVideoLeftApplication();
    void                SubscribeVideoEvents();

    bool                IsPending(std::uint64_t request) const { return request == requestSerial && resultCallback; }
    void                PlayVideo();
    // Ends the pending request: both callbacks are forgotten before the result handler runs, so
    // it may ask again at once.
    void                Deliver(AdsResult result, std::string_view message);
    void                FailRequest(std::string_view message);
    platform::Routine   ShowRoutine(std::uint64_t request);
    platform::Routine   WatchOpening(std::uint64_t video);
    platform::Routine   ReloadAfterClose();
    platform::Routine   CloseInterstitialRoutine();

    CloseCallback       interstitialCloseCallback;
    ResultCallback      lateVideoCallback;                   // a request that gave up on its video's opening
    std::uint64_t       lateVideo = 0;                       // that video
    std::uint64_t       requestSerial = 0;
    std::uint64_t       videoSerial = 0;
    platform::RoutineId showRoutine;
};

}  // namespace game
