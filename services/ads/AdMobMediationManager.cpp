/*
 * Drives rewarded videos as a state machine fed from two sides: the SDK's events and coroutines
 * that limit the waiting. A request stores its callbacks, makes sure a load is under way and
 * starts a timed wait; whichever comes first, the loaded event or the wait, plays the video or
 * fails the request. The flags for loading, loaded and playing decide what may start next, while
 * the request and video serials let a coroutine that wakes late see that its subject has been
 * replaced. Closing a video delivers the result and schedules the next load.
 */
#include "services/ads/AdMobMediationManager.h"

#include "foundation/common/Common.h"
#include "platform/base/Log.h"
#include "platform/core/Ref.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <utility>

namespace game {
namespace {

bool IsReachable() {
    return platform::NetworkReachability::Current().IsReachable();
}

platform::RewardedVideoAd& Sdk() {
    return platform::RewardedVideoAd::Current();
}

}  // namespace

void AdMobMediationManager::Awake() {
    // One manager for the whole process.
    platform::Object::DontDestroyOnLoad(this);
}

void AdMobMediationManager::Update() {
    Sdk().DeliverEvents();
}

void AdMobMediationManager::Initialize() {
    timer = 0.0f;
    waitingTime = kDefaultWaitingTime;
    if (!isInitialized) {
        platform::Log::Info("INITIALIZING AD SYSTEM");
        Sdk().Initialize([](const platform::RewardedVideoAd::InitializationStatus& status) {
            // The adapters' states are not used; the first video load shows whether ads work.
            for (const auto& adapter : status) {
                (void)adapter;
            }
        });
        // Must be set before the load at the end of this method, because LoadRewarded refuses to
        // start without it. The unit ids are read in this block only, so later setting changes are
        // not picked up.
        isInitialized = true;
        isPlayReward = false;
        const platform::Settings& settings = platform::Settings::Current();
        strAdSmallBannerUnitID = settings.GetString(kSmallBannerUnitSetting, "local-small-banner");
        strAdMiddleBannerUnitID.clear();
        strAdInterstitialUnitID = settings.GetString(kInterstitialUnitSetting, "local-interstitial");
        strAdRewardedUnitID = settings.GetString(kRewardedUnitSetting, "local-rewarded");
        Common::hideBannerAd = [] {
            if (AdMobMediationManager* manager = _instance.Get()) {
                manager->HideBanner();
            }
        };
        SubscribeVideoEvents();
    }
    LoadRewarded();
}

void AdMobMediationManager::SubscribeVideoEvents() {
    // The SDK outlives scenes and engines; a handler finds the manager gone rather than dangling.
    const platform::Ref<AdMobMediationManager> self(this);
    platform::RewardedVideoAd::Events events;
    events.loaded = [self] {
        if (self) self->HandleRewardBasedVideoLoaded();
    };
    events.failedToLoad = [self](const std::string& message) {
        if (self) self->HandleRewardBasedVideoFailedToLoad(message);
    };
    events.opening = [self] {
        if (self) self->HandleRewardBasedVideoOpened();
    };
    events.started = [self] {
        if (self) self->HandleRewardBasedVideoStarted();
    };
    events.rewarded = [self](const std::string& type, double amount) {
        if (self) self->HandleRewardBasedVideoRewarded(type, amount);
    };
    events.closed = [self] {
        if (self) self->HandleRewardBasedVideoClosed();
    };
    events.leavingApplication = [self] {
        if (self) self->HandleRewardBasedVideoLeftApplication();
    };
    Sdk().Subscribe(std::move(events));
}

void AdMobMediationManager::LoadRewarded() {
    // Returning here leaves the flags untouched, so a call made offline can simply be repeated
    // later.
    if (!IsReachable() || isPlayReward || isRewardVideoLoadStart || isRewardVideoLoadLoaded) {
        return;
    }
    if (!isInitialized) {
        // Marking a load that was never asked for would block every later one.
        platform::Log::Warning("Rewarded video load skipped: the ad system is not initialised");
        return;
    }
    // Set before the SDK is called, so an answer that arrives during the call is not overwritten.
    isRewardVideoLoadStart = true;
    isRewardVideoLoadLoaded = false;
    Sdk().LoadAd(CreateAdRequest(), strAdRewardedUnitID);
}

bool AdMobMediationManager::CheckLoadReward() const {
    return IsReachable() && isRewardVideoLoadLoaded;
}

void AdMobMediationManager::ShowRewardBasedVideo(ResultCallback onResult, CloseCallback onClose) {
    // Offline, an earlier pending request keeps its callbacks and its wait.
    if (!IsReachable()) {
        if (onClose) {
            onClose();
        }
        return;
    }
    // An empty handler still makes a pending request, so the request runs its course.
    resultCallback = onResult ? std::move(onResult) : [](AdsResult, const std::string&) {};
    closeCallback = std::move(onClose);
    ++requestSerial;
    // The replaced request's wait must not time out this one.
    StopCoroutine(std::exchange(showRoutine, {}));
    // Does nothing when a video is already loaded or loading; the routine started next handles
    // both cases.
    LoadRewarded();
    showRoutine = StartCoroutine(ShowRoutine(requestSerial));
}

// A video that is already loaded skips the loop and plays at once. If another video is on screen,
// the routine ends without a result and the request takes that video's result when it closes.
platform::Routine AdMobMediationManager::ShowRoutine(std::uint64_t request) {
    timer = 0.0f;
    while (isRewardVideoLoadStart && !isPlayReward) {
        // A failed load ends the request and starts another load, which sets the loading flag
        // again. Without this check the loop would go on waiting for a request that is already
        // answered.
        if (!IsPending(request)) {
            co_return;
        }
        timer += platform::Time::UnscaledDeltaTime();
        // The comparison is strict and the first pass already adds a frame. With a 5 second limit
        // and frames of 0.5 seconds, the tenth pass reaches 5.0 and waits on; the eleventh reaches
        // 5.5 and fails.
        if (timer > static_cast<float>(waitingTime)) {
            FailRequest(TimeOutText());
            co_return;
        }
        co_await platform::EndOfFrame{};
    }
    if (!IsPending(request)) {
        co_return;
    }
    if (isRewardVideoLoadLoaded && !isRewardVideoLoadStart && !isPlayReward) {
        PlayVideo();
    } else if (!isPlayReward) {
        // Reached when no load is running and none is ready, for instance before initialisation;
        // the request then fails without waiting.
        FailRequest(TimeOutText());
    }
}

void AdMobMediationManager::PlayVideo() {
    // The state is reset before Show, so events raised by the SDK during that call meet the new
    // video's flags.
    isPlayReward = true;
    isVideoOpened = false;
    lateVideoCallback = nullptr;
    isVideoWatchCompleted = false;  // a reward belongs to the video it came with
    ++videoSerial;
    StartCoroutine(WatchOpening(videoSerial));
    Sdk().Show();
}

platform::Routine AdMobMediationManager::WatchOpening(std::uint64_t video) {
    co_await platform::WaitForSecondsRealtime{static_cast<float>(waitingTime)};
    // The serial rejects a wake-up for an older video: if video 3 has closed and video 4 is
    // showing, the watcher of 3 must not end 4.
    if (video != videoSerial || !isPlayReward || isVideoOpened) {
        co_return;
    }
    platform::Log::Warning("The rewarded video never opened; its request ends as a load failure");
    // All three flags have to be cleared, since LoadRewarded refuses to start while one of them is
    // set.
    isPlayReward = false;
    isRewardVideoLoadStart = false;
    isRewardVideoLoadLoaded = false;
    // The callback is copied before FailRequest, which empties resultCallback.
    if (resultCallback) {
        // Kept in case the video opens after all: its reward is then still this request's.
        lateVideoCallback = resultCallback;
        lateVideo = video;
        FailRequest(TimeOutText());
    } else {
        LoadRewarded();
    }
}

void AdMobMediationManager::Deliver(AdsResult result, std::string_view message) {
    // Taking the callback out means a second delivery finds none, so a request cannot be answered
    // twice.
    const ResultCallback callback = std::exchange(resultCallback, nullptr);
    closeCallback = nullptr;
    if (callback) {
        callback(result, std::string(message));
    }
}

void AdMobMediationManager::FailRequest(std::string_view message) {
    Deliver(AdsResult::LoadFail, message);
    // If the result handler has already asked for another video, its load is running and this call
    // does nothing.
    LoadRewarded();
}

std::string AdMobMediationManager::TimeOutText() const {
    return fmt::format("Waiting TimeOut {}Sec", waitingTime);
}

void AdMobMediationManager::HandleRewardBasedVideoLoaded() {
    platform::Log::Info("HandleRewardBasedVideoLoaded event received");
    isRewardVideoLoadStart = false;
    isRewardVideoLoadLoaded = true;
    // With nobody waiting, the video just stays ready for the next request.
    if (resultCallback && !isPlayReward) {
        PlayVideo();
    }
}

void AdMobMediationManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    platform::Log::Infof("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
    isRewardVideoLoadStart = false;
    isRewardVideoLoadLoaded = false;
    // Only a waiting request leads to a new load here. If a background load fails, loading rests
    // until something calls LoadRewarded again.
    if (resultCallback && !isPlayReward) {
        FailRequest(message);
    }
}

void AdMobMediationManager::HandleRewardBasedVideoOpened() {
    platform::Log::Info("HandleRewardBasedVideoOpened event received");
    // Both serials start at 0, so the test against 0 keeps an opened event before the first video
    // from matching.
    if (!isPlayReward && lateVideo == videoSerial && videoSerial != 0) {
        // The video given up on takes the screen after all; the viewer is watching it now.
        platform::Log::Warning("The rewarded video opened after its request ended; its reward still counts");
        isPlayReward = true;
        isVideoWatchCompleted = false;
        lateVideo = 0;
        if (resultCallback) {
            lateVideoCallback = nullptr;   // a newer request is waiting: the video is its
        }
    }
    isVideoOpened = true;
}

void AdMobMediationManager::HandleRewardBasedVideoStarted() {
    platform::Log::Info("HandleRewardBasedVideoStarted event received");
}

void AdMobMediationManager::HandleRewardBasedVideoRewarded(const std::string& type, double amount) {
    if (!isPlayReward) {
        platform::Log::Warningf("Rewarded video reward ({} {}) after its video closed is dropped", amount, type);
        return;
    }
    platform::Log::Info("HandleRewardBasedVideoRewarded event received");
    // Only noted here; the result goes out when the video closes.
    isVideoWatchCompleted = true;
}

void AdMobMediationManager::HandleRewardBasedVideoClosed() {
    if (!isPlayReward) {
        platform::Log::Warning("Rewarded video close without a shown video is ignored");
        return;
    }
    platform::Log::Info("HandleRewardBasedVideoClosed event received");
    // Cleared before the result is delivered, so a handler that asks again at once can start a
    // load.
    isPlayReward = false;
    isRewardVideoLoadStart = false;
    isRewardVideoLoadLoaded = false;
    if (resultCallback) {
        // A reward event followed by the close gives Rewarded; a close alone gives Closed.
        Deliver(isVideoWatchCompleted ? AdsResult::Rewarded : AdsResult::Closed, {});
    } else if (const ResultCallback late = std::exchange(lateVideoCallback, nullptr); late && isVideoWatchCompleted) {
        // Its request already heard LoadFail; only a reward is worth a second word.
        late(AdsResult::Rewarded, {});
    }
    lateVideoCallback = nullptr;
    StartCoroutine(ReloadAfterClose());
}

void AdMobMediationManager::HandleRewardBasedVideoLeftApplication() {
    platform::Log::Info("HandleRewardBasedVideoLeftApplication event received");
}

platform::Routine AdMobMediationManager::ReloadAfterClose() {
    // A request made during this delay may start the load itself, and the call below then returns
    // early.
    co_await platform::WaitForSecondsRealtime{kReloadDelay};
    LoadRewarded();
}

void AdMobMediationManager::ShowInterstitial(CloseCallback onClose) {
    interstitialCloseCallback = std::move(onClose);
    StartCoroutine(CloseInterstitialRoutine());
}

platform::Routine AdMobMediationManager::CloseInterstitialRoutine() {
    platform::Log::Info("CloseInterstitial");
    co_await platform::WaitForSeconds{kInterstitialDelay};
    // Emptied before the call, so the handler may store a new callback by asking again.
    if (const CloseCallback callback = std::exchange(interstitialCloseCallback, nullptr)) {
        callback();
    }
}

}  // namespace game
