#pragma once

#include "platform/sdk/RewardedVideoAd.h"

#include <string>

namespace platform {

// For tests: the SDK does what the test commands, at once. A load waits for Load or Fail; a
// show of a loaded video opens it at once (opening, started) and then waits for Reward and
// Close. Hang makes the next show be taken and never open. Counts what the game asked for.
class FakeRewardedVideoAd : public RewardedVideoAd {
public:
    void                Initialize(InitializationHandler onComplete) override;
    void                Subscribe(Events subscriber) override;
    void                LoadAd(const Request& request, std::string_view adUnitId) override;
    bool                IsLoaded() const override { return loaded; }
    void                Show() override;
    void                DeliverEvents() override {}

    // Commands: the SDK's answers.
    void                Load();
    void                Fail(std::string message);
    void                Reward(std::string type = "Reward", double amount = 1.0);
    void                Close();
    void                LeaveApplication();
    void                Hang() { hangNextShow = true; }
    // The show that Hang held opens now, late.
    void                OpenLate();

    // What the game asked for.
    int                 Initializations() const { return initializations; }
    int                 LoadRequests() const { return loadRequests; }
    int                 ShowRequests() const { return showRequests; }
    bool                IsLoading() const { return loading; }
    bool                IsShowing() const { return showing; }
    bool                HasSubscriber() const { return static_cast<bool>(events.loaded); }
    const std::string&  LastAdUnitId() const { return lastAdUnitId; }

private:
    Events              events;
    std::string         lastAdUnitId;
    int                 initializations = 0;
    int                 loadRequests = 0;
    int                 showRequests = 0;
    bool                loading = false;
    bool                loaded = false;
    bool                showing = false;
    bool                hangNextShow = false;
};

}  // namespace platform
