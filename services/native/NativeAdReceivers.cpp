/*
 * Keeps the state of a banner, an interstitial and a rewarded video without showing any of them.
 * The banner and interstitial calls only set or read flags and write to the log.
 * ShowRewardBasedVideo stores the callbacks, marks a load as started and lets a coroutine on the
 * owner wait; Deliver then reports the outcome and clears both callbacks.
 */
#include "services/native/NativeAdReceivers.h"

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <utility>

namespace game {

void NativeAdReceivers::ReadUnitIds() {
    const platform::Settings& settings = platform::Settings::Current();
    bannerUnitId = settings.GetString(kBannerUnitSetting, "local-native-banner");
    interstitialUnitId = settings.GetString(kInterstitialUnitSetting, "local-native-interstitial");
    rewardedUnitId = settings.GetString(kRewardedUnitSetting, "local-native-rewarded");
}

void NativeAdReceivers::RequestBanner() {
    platform::Log::Infof("HexolithNative: banner {} and interstitial {} requested; this platform shows neither",
                         bannerUnitId, interstitialUnitId);
    isBannerCreated = true;
    isInterstitialLoaded = true;
    HideBanner();
}

void NativeAdReceivers::HideBanner() {
    isBannerShown = false;
}

void NativeAdReceivers::ShowMediumBanner() {
    // Before RequestBanner has run there is no banner, so asking for one leaves it hidden.
    isBannerShown = isBannerCreated;
}

void NativeAdReceivers::ShowSmartBanner() {
    isBannerShown = isBannerCreated;
}

void NativeAdReceivers::ShowInterstitialAd() {
    if (isInterstitialLoaded) {
        platform::Log::Info("HexolithNative: the interstitial would show here");
    }
}

bool NativeAdReceivers::CheckLoadReward() const {
    return platform::NetworkReachability::Current().IsReachable() && isRewardVideoLoadLoaded;
}

// Does nothing while offline, playing, loading or already loaded, so repeated calls do not start a
// second load.
void NativeAdReceivers::LoadRewarded() {
    if (!platform::NetworkReachability::Current().IsReachable() || isPlayReward || isRewardVideoLoadStart ||
        isRewardVideoLoadLoaded) {
        return;
    }
    // The state says loading, as the older code did; without its video object nothing is asked.
    isRewardVideoLoadStart = true;
}

// Offline only onClose is called; onResult hears nothing and the stored callbacks stay as they
// were. Online, a new request replaces the callbacks of an earlier one.
void NativeAdReceivers::ShowRewardBasedVideo(platform::Component& owner, std::int32_t waitingTime, ResultCallback onResult,
                                             CloseCallback onClose) {
    if (!platform::NetworkReachability::Current().IsReachable()) {
        if (onClose) {
            onClose();
        }
        return;
    }
    resultCallback = std::move(onResult);
    closeCallback = std::move(onClose);
    // Has to come before LoadRewarded, which refuses to start while this flag is set.
    isPlayReward = false;
    LoadRewarded();
    owner.StartCoroutine(ShowRoutine(waitingTime));
}

platform::Routine NativeAdReceivers::ShowRoutine(std::int32_t waitingTime) {
    // No video object ever answers, so the load never ends and the wait runs out.
    float timer = 0.0f;
    // The limit itself still waits: with 5 seconds and frames of 0.5, the tenth frame reaches 5.0
    // and the eleventh ends the loop. A waitingTime of 0 still waits one frame.
    while (isRewardVideoLoadStart && !isPlayReward && timer <= static_cast<float>(waitingTime)) {
        timer += platform::Time::DeltaTime();
        co_await platform::EndOfFrame{};
    }
    if (resultCallback && !isPlayReward) {
        Deliver(AdsResult::LoadFail, fmt::format("Waiting TimeOut {}Sec", waitingTime));
        LoadRewarded();
    }
}

void NativeAdReceivers::Deliver(AdsResult result, const std::string& message) {
    // Taken out before it is called, so the callback may ask for another video without its new
    // callbacks being wiped here.
    const ResultCallback callback = std::exchange(resultCallback, nullptr);
    closeCallback = nullptr;
    if (callback) {
        callback(result, message);
    }
}

}  // namespace game
