#include "platform/sdk/FakeRewardedVideoAd.h"

namespace platform {

void FakeRewardedVideoAd::Initialize(InitializationHandler onComplete) {
    ++initializations;
    if (onComplete) {
        onComplete(InitializationStatus{{"FakeRewardedVideoAd", AdapterStatus{true, "fake"}}});
    }
}

void FakeRewardedVideoAd::Subscribe(Events subscriber) {
    events = std::move(subscriber);
}

void FakeRewardedVideoAd::LoadAd(const Request& request, std::string_view adUnitId) {
    (void)request;
    ++loadRequests;
    lastAdUnitId = std::string(adUnitId);
    loading = true;
}

void FakeRewardedVideoAd::Show() {
    ++showRequests;
    if (!loaded) {
        return;
    }
    loaded = false;
    showing = true;
    if (hangNextShow) {
        hangNextShow = false;
        return;
    }
    Raise(events.opening);
    Raise(events.started);
}

void FakeRewardedVideoAd::OpenLate() {
    if (!showing) {
        return;
    }
    Raise(events.opening);
    Raise(events.started);
}

void FakeRewardedVideoAd::Load() {
    loading = false;
    loaded = true;
    Raise(events.loaded);
}

void FakeRewardedVideoAd::Fail(std::string message) {
    loading = false;
    loaded = false;
    Raise(events.failedToLoad, message);
}

void FakeRewardedVideoAd::Reward(std::string type, double amount) {
    Raise(events.rewarded, type, amount);
}

void FakeRewardedVideoAd::Close() {
    showing = false;
    Raise(events.closed);
}

void FakeRewardedVideoAd::LeaveApplication() {
    Raise(events.leavingApplication);
}

}  // namespace platform
