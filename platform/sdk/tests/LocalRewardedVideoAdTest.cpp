#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "platform/sdk/LocalRewardedVideoAd.h"
#include "platform/sdk/RewardedVideoAd.h"

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Steps the real-time reading the local SDK goes by, and writes down its events as text.
class LocalAdsFixture : public ::testing::Test {
protected:
    void                SetUp() override {
                            Time::Bind(&time);
                            settings.Set(LocalRewardedVideoAd::kLoadSecondsSetting, "1");
                            settings.Set(LocalRewardedVideoAd::kVideoSecondsSetting, "5");
                            RewardedVideoAd::Events events;
                            events.loaded = [this] { seen.push_back("loaded"); };
                            events.failedToLoad = [this](const std::string& message) { seen.push_back("failed:" + message); };
                            events.opening = [this] { seen.push_back("opening"); };
                            events.started = [this] { seen.push_back("started"); };
                            events.rewarded = [this](const std::string& type, double amount) {
                                seen.push_back("rewarded:" + type + ":" + std::to_string(static_cast<int>(amount)));
                            };
                            events.closed = [this] { seen.push_back("closed"); };
                            ads.Subscribe(std::move(events));
                        }
    void                TearDown() override {
                            Time::Bind(nullptr);
                            NetworkReachability::Install(nullptr);
                        }
    // Moves real time on in tenths, delivering after each step as the ad manager's frames do.
    void                Wait(double seconds) {
                            for (double waited = 0.0; waited < seconds - 1e-9; waited += 0.1) {
                                time.realtimeSinceStartup += 0.1;
                                ads.DeliverEvents();
                            }
                        }
    std::vector<std::string> Take() { return std::exchange(seen, {}); }

    TimeState           time;
    Settings            settings;
    LocalRewardedVideoAd ads{settings};
    std::vector<std::string> seen;
};

using Events = std::vector<std::string>;

TEST_F(LocalAdsFixture, RewardOutcomeLoadsAfterTheDelayAndPaysAtTheCountdownsEnd) {
    ads.LoadAd({}, "unit");
    Wait(0.9);
    EXPECT_EQ(Take(), Events{});
    EXPECT_FALSE(ads.IsLoaded());
    Wait(0.2);
    EXPECT_EQ(Take(), Events{"loaded"});
    ASSERT_TRUE(ads.IsLoaded());

    ads.Show();
    Wait(0.1);
    EXPECT_EQ(Take(), (Events{"opening", "started"}));
    EXPECT_TRUE(ads.GetPlaceholder().showing);
    Wait(4.7);
    EXPECT_EQ(Take(), Events{});
    EXPECT_NEAR(ads.GetPlaceholder().secondsLeft, 0.2f, 0.01f);
    Wait(0.3);
    EXPECT_EQ(Take(), (Events{"rewarded:Reward:1", "closed"}));
    EXPECT_FALSE(ads.GetPlaceholder().showing);
    EXPECT_FALSE(ads.IsLoaded());
}

struct OutcomeCase {
    const char*         why;
    const char*         outcome;
    double              waitAfterShow;
    Events              expected;             // from the load on
};

class LocalAdsOutcome : public LocalAdsFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(LocalAdsOutcome, ViewerDoesWhatTheSettingSays) {
    const OutcomeCase& c = GetParam();
    settings.Set(LocalRewardedVideoAd::kOutcomeSetting, c.outcome);
    const LogCapture log;
    ads.LoadAd({}, "unit");
    Wait(1.1);
    ads.Show();
    Wait(c.waitAfterShow);
    EXPECT_EQ(Take(), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalAdsOutcome, ::testing::Values(
    OutcomeCase{"closed half way, no reward", "close", 2.6, {"loaded", "opening", "started", "closed"}},
    OutcomeCase{"the load fails; nothing to show", "fail", 10.0, {"failed:No fill"}},
    OutcomeCase{"the load never answers", "hang", 100.0, {}},
    OutcomeCase{"letter case does not matter", "CLOSE", 2.6, {"loaded", "opening", "started", "closed"}},
    OutcomeCase{"a broken setting watches to the end", "sometimes", 5.1,
                {"loaded", "opening", "started", "rewarded:Reward:1", "closed"}}));

TEST_F(LocalAdsFixture, APlayerAtTheScreenClosesTheVideoAndIsPaidOnlyAfterTheCountdown) {
    ads.SetPlayerAtScreen(true);
    ads.LoadAd({}, "unit");
    Wait(1.1);
    ads.Show();
    Wait(6.0);
    EXPECT_EQ(Take(), (Events{"loaded", "opening", "started", "rewarded:Reward:1"}));
    EXPECT_TRUE(ads.GetPlaceholder().showing);
    EXPECT_TRUE(ads.GetPlaceholder().rewardEarned);
    ads.ClosePlaceholder();
    Wait(0.1);
    EXPECT_EQ(Take(), Events{"closed"});

    ads.LoadAd({}, "unit");
    Wait(1.1);
    ads.Show();
    Wait(2.0);
    ads.ClosePlaceholder();
    Wait(0.1);
    EXPECT_EQ(Take(), (Events{"loaded", "opening", "started", "closed"}));
}

TEST_F(LocalAdsFixture, OfflineLoadFailsAndAShowWithoutAVideoDoesNothing) {
    auto offline = std::make_unique<FakeNetworkReachability>();
    offline->SetReachable(false);
    NetworkReachability::Install(std::move(offline));
    const LogCapture log;
    ads.Show();
    ads.LoadAd({}, "unit");
    Wait(0.1);
    EXPECT_EQ(Take(), Events{"failed:Network unreachable"});
    EXPECT_TRUE(log.Contains("no video is loaded"));
}

TEST_F(LocalAdsFixture, NegativeDelayIsLoggedAndTheDefaultUsed) {
    settings.Set(LocalRewardedVideoAd::kLoadSecondsSetting, "-3");
    const LogCapture log;
    ads.LoadAd({}, "unit");
    Wait(0.5);
    EXPECT_EQ(Take(), Events{});
    Wait(0.6);
    EXPECT_EQ(Take(), Events{"loaded"});
    EXPECT_TRUE(log.Contains("ads.loadSeconds"));
}

TEST_F(LocalAdsFixture, HandlerThatLoadsAgainGetsItsEventOnALaterDelivery) {
    settings.Set(LocalRewardedVideoAd::kOutcomeSetting, "fail");
    settings.Set(LocalRewardedVideoAd::kLoadSecondsSetting, "0");
    int failures = 0;
    RewardedVideoAd::Events events;
    events.failedToLoad = [&](const std::string&) {
        ++failures;
        ads.LoadAd({}, "unit");
    };
    ads.Subscribe(std::move(events));
    ads.LoadAd({}, "unit");
    ads.DeliverEvents();
    EXPECT_EQ(failures, 1);
    ads.DeliverEvents();
    EXPECT_EQ(failures, 2);
}

TEST(RewardedVideoAd, CurrentIsLocalUntilAFakeIsInstalled) {
    EXPECT_NE(dynamic_cast<LocalRewardedVideoAd*>(&RewardedVideoAd::Current()), nullptr);
    RewardedVideoAd::Install(std::make_unique<FakeRewardedVideoAd>());
    EXPECT_NE(dynamic_cast<FakeRewardedVideoAd*>(&RewardedVideoAd::Current()), nullptr);
    RewardedVideoAd::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalRewardedVideoAd*>(&RewardedVideoAd::Current()), nullptr);
}

}  // namespace
}  // namespace platform
