// The native services' older receivers, reached by message name as the phone's side would.
#include "foundation/ui/RegisterFoundationUiComponents.h"
#include "foundation/ui/UILoading.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "services/tests/InstallFake.h"
#include "services/tests/NativeFixture.h"

#include <optional>
#include <string>
#include <utility>

namespace game::testing {
namespace {

// Records what the receivers call back with and lets a test switch the network on and off.
struct NativeReceiversTest : NativeFixture {
    platform::FakeNetworkReachability* network = nullptr;
    std::vector<std::pair<bool, std::string>> heard;

    void SetUp() override {
        // The components and the network fake have to be in place before the base SetUp, which
        // starts the app and its services.
        RegisterFoundationUiComponents();   // the spinner
        network = InstallFake<platform::NetworkReachability, platform::FakeNetworkReachability>();
        NativeFixture::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the engine goes while the network fake is still installed.
        NativeFixture::TearDown();
        platform::NetworkReachability::Install(nullptr);
    }
    NativeStoreReceivers::Result Heard() {
        // Appends each call instead of keeping the last, so the size of heard shows a missing or
        // repeated answer. It captures the fixture, so it must not be called after the test ends.
        return [this](bool success, const std::string& text) { heard.emplace_back(success, text); };
    }
    void Tell(const char* receiver, const std::string& text) { native().GetGameObject().SendMessage(receiver, text); }
};

TEST_F(NativeReceiversTest, TheStoresStartIsAnsweredOnceByItsResult) {
    native().legacyStore.InAppInit(Heard(), {"crystal_100", "crystal_500"});
    EXPECT_TRUE(heard.empty()) << "online: the answer waits for the native side";
    // Result "0" means success. The items array is passed on as compact JSON, so the space after
    // "id": is gone in the expected text.
    Tell("InAppInitResult", R"({"Result": "0", "items": [{"id": "crystal_100"}]})");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].first);
    EXPECT_EQ(heard[0].second, R"([{"id":"crystal_100"}])");
    Tell("InAppInitResult", R"({"Result": "0"})");
    EXPECT_EQ(heard.size(), 1u) << "once";

    // The second start registers a callback too, yet the count stays at 1 after another good
    // result.
    native().legacyStore.InAppInit(Heard(), {});
    Tell("InAppInitResult", R"({"Result": "0"})");
    EXPECT_EQ(heard.size(), 1u) << "only the first start acts";
}

TEST_F(NativeReceiversTest, AStoreStartOfflineOrRefusedFails) {
    // Offline, the failure arrives inside InAppInit itself, before any message is sent.
    network->SetReachable(false);
    native().legacyStore.InAppInit(Heard(), {});
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(false, std::string()));

    // The first start of the shared receivers is already spent, so a new object is needed. It is
    // called directly because Tell reaches only the one on the services' game object.
    NativeStoreReceivers fresh;
    network->SetReachable(true);
    fresh.InAppInit(Heard(), {});
    fresh.InAppInitResult(R"({"Result": "3"})");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], std::make_pair(false, std::string()));
}

TEST_F(NativeReceiversTest, APurchaseEndsByItsCodeOrItsConsumption) {
    struct Case { const char* code; const char* consumed; bool success; const char* text; const char* why; };
    // A null consumed marks a purchase that ends at its code. Code 0 goes on to the consumption,
    // whose own Result decides: 0 succeeds, 7 fails with "Failed". Code -1 fails with the same
    // text, -1005 without it.
    const Case cases[] = {
        {"0", R"({"Result": 0})", true, "", "paid and consumed"},
        {"0", R"({"Result": 7})", false, "Failed", "paid, not consumed"},
        {"-1005", nullptr, false, "", "cancelled by the player"},
        {"-1", nullptr, false, "Failed", "any other failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The rows share one receiver and one list, so the earlier answer has to go before the
        // count is checked.
        heard.clear();
        native().legacyStore.InAppBuyItem("crystal_100", Heard());
        Tell("InAppBuyItemResult", c.code);
        if (c.consumed != nullptr) {
            // A paid purchase is not reported yet; the answer comes only with InAppConsumeResult,
            // which also takes the spinner away.
            EXPECT_TRUE(heard.empty());
            EXPECT_TRUE(UILoading::uiLoading) << "the spinner covers the consumption";
            Tell("InAppConsumeResult", c.consumed);
            EXPECT_FALSE(UILoading::uiLoading);
        }
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], std::make_pair(c.success, std::string(c.text)));
    }
}

TEST_F(NativeReceiversTest, TheItemListIsLoggedAndTheReviewAnswerKept) {
    // Hides the fixture's member of the same name for the rest of this test.
    const platform::LogCapture log;
    Tell("InAppItemList", R"({"Title": "Crystals", "Type": "inapp", "Price": "$0.99"})");
    EXPECT_TRUE(log.Contains("InAppItemList - Crystals, inapp, $0.99"));
    // The answer arrives as the text "-2" and is stored as 2, without its sign.
    Tell("UseanAppReviewResult", "-2");
    EXPECT_EQ(GameDataMgr::playerData.reviewState, 2);
}

TEST_F(NativeReceiversTest, TheBannerKeepsItsStateAndTheOlderVideoRunsOutOfTime) {
    HexolithNative& services = native();
    services.GetGameObject().SendMessage("RequestBanner");
    EXPECT_TRUE(services.legacyAds.isBannerCreated);
    EXPECT_FALSE(services.legacyAds.isBannerShown) << "made, then hidden";
    services.GetGameObject().SendMessage("ShowSmartBanner");
    EXPECT_TRUE(services.legacyAds.isBannerShown);
    services.GetGameObject().SendMessage("HideBanner");
    EXPECT_FALSE(services.legacyAds.isBannerShown);

    std::optional<std::pair<AdsResult, std::string>> result;
    // The callback writes to the local result, which stays empty until the wait ends. The limit is
    // 5 seconds: nothing has come after 4.5, and after 4.5 + 1.0 = 5.5 the load has failed.
    services.legacyAds.ShowRewardBasedVideo(services, services.waitingTime,
                                            [&](AdsResult r, const std::string& text) { result.emplace(r, text); }, {});
    engine->RunFor(4.5);
    EXPECT_FALSE(result) << "still waiting for a load";
    engine->RunFor(1.0);
    ASSERT_TRUE(result) << "no video object ever answers";
    EXPECT_EQ(result->first, AdsResult::LoadFail);
    EXPECT_EQ(result->second, "Waiting TimeOut 5Sec");
    EXPECT_FALSE(services.legacyAds.CheckLoadReward());
}

}  // namespace
}  // namespace game::testing
