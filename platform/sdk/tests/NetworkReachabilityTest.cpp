#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/LocalNetworkReachability.h"
#include "platform/sdk/NetworkReachability.h"

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct ReachableCase {
    const char*         why;
    const char*         setting;              // null: not set
    bool                reachable;
};

class LocalReachability : public ::testing::TestWithParam<ReachableCase> {};

TEST_P(LocalReachability, FollowsTheSetting) {
    const ReachableCase& c = GetParam();
    Settings settings;
    if (c.setting != nullptr) {
        settings.Set(LocalNetworkReachability::kReachableSetting, c.setting);
    }
    const LogCapture log;
    const LocalNetworkReachability local(settings);
    EXPECT_EQ(local.IsReachable(), c.reachable) << c.why;
    EXPECT_EQ(local.InternetReachability(),
              c.reachable ? Reachability::ReachableViaLocalAreaNetwork : Reachability::NotReachable) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalReachability, ::testing::Values(
    ReachableCase{"a desktop is online unless told", nullptr, true},
    ReachableCase{"switched off", "false", false},
    ReachableCase{"switched off as a number", "0", false},
    ReachableCase{"switched on", "yes", true},
    ReachableCase{"a broken value keeps the default", "offline", true}));

TEST(LocalNetworkReachability, ReadsTheSettingAtEveryQuestion) {
    Settings settings;
    const LocalNetworkReachability local(settings);
    EXPECT_TRUE(local.IsReachable());
    settings.Set(LocalNetworkReachability::kReachableSetting, "false");
    EXPECT_FALSE(local.IsReachable());
}

TEST(NetworkReachability, CurrentIsLocalUntilAFakeIsInstalled) {
    EXPECT_NE(dynamic_cast<LocalNetworkReachability*>(&NetworkReachability::Current()), nullptr);
    auto fake = std::make_unique<FakeNetworkReachability>();
    FakeNetworkReachability& scripted = *fake;
    NetworkReachability::Install(std::move(fake));
    EXPECT_TRUE(NetworkReachability::Current().IsReachable());
    scripted.SetReachability(Reachability::ReachableViaCarrierDataNetwork);
    EXPECT_TRUE(NetworkReachability::Current().IsReachable());
    scripted.SetReachable(false);
    EXPECT_FALSE(NetworkReachability::Current().IsReachable());
    EXPECT_EQ(scripted.Queries(), 3);
    NetworkReachability::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalNetworkReachability*>(&NetworkReachability::Current()), nullptr);
}

}  // namespace
}  // namespace platform
