#pragma once

#include "platform/time/Routine.h"
#include "services/ads/AdsResult.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Component;
}

namespace game {

// The native services' older ad code, before AdMobMediationManager: a banner and an interstitial
// that this platform has no way to show, and a rewarded video whose SDK object the live flows
// never create. So the banner calls only keep their state, and a video request always ends as a
// load failure once its wait runs out.
class NativeAdReceivers {
public:
    using ResultCallback = std::function<void(AdsResult result, const std::string& message)>;
    using CloseCallback = std::function<void()>;

    static constexpr std::string_view kBannerUnitSetting = "hexolithNative.bannerUnitId";
    static constexpr std::string_view kInterstitialUnitSetting = "hexolithNative.interstitialUnitId";
    static constexpr std::string_view kRewardedUnitSetting = "hexolithNative.rewardedUnitId";

    std::string         bannerUnitId;
    std::string         interstitialUnitId;
    std::string         rewardedUnitId;
    bool                isBannerCreated = false;
    bool                isBannerShown = false;
    bool                isInterstitialLoaded = false;
    bool                isPlayReward = false;
    bool                isRewardVideoLoadStart = false;
    bool                isRewardVideoLoadLoaded = false;
    ResultCallback      resultCallback;
    CloseCallback       closeCallback;

    // The unit ids from the settings.
    void                ReadUnitIds();

    // A bottom banner and an interstitial, made and loaded; the banner then hidden.
    void                RequestBanner();
    void                HideBanner();
    void                ShowMediumBanner();
    void                ShowSmartBanner();
    void                ShowInterstitialAd();

    bool                CheckLoadReward() const;
    void                LoadRewarded();
    // The owner runs the wait, of waitingTime seconds of game time, as a routine of its own.
    void                ShowRewardBasedVideo(platform::Component& owner, std::int32_t waitingTime, ResultCallback onResult,
                                             CloseCallback onClose);

private:
    platform::Routine   ShowRoutine(std::int32_t waitingTime);
    void                Deliver(AdsResult result, const std::string& message);
};

}  // namespace game
