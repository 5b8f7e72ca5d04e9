#pragma once

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "services/ads/AdMobMediationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game::testing {

// One answer a request got.
struct Answer {
    int                 request = 0;          // 0 for the first request of a test
    AdsResult           result = AdsResult::LoadFail;
    std::string         message;

    bool                operator==(const Answer&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Answer& answer) {
    return out << "{request " << answer.request << ", result " << static_cast<int>(answer.result) << ", \""
               << answer.message << "\"}";
}

// A headless engine at 30 frames a second with the fake ads SDK and network installed and the
// ad manager initialised (so its first load is already asked for).
class AdsFixture : public ::testing::Test {
protected:
    void                SetUp() override {
                            auto sdk = std::make_unique<platform::FakeRewardedVideoAd>();
                            ads = sdk.get();
                            platform::RewardedVideoAd::Install(std::move(sdk));
                            auto reachability = std::make_unique<platform::FakeNetworkReachability>();
                            network = reachability.get();
                            platform::NetworkReachability::Install(std::move(reachability));
                            manager().Initialize();
                        }
    void                TearDown() override {
                            engine.reset();
                            platform::RewardedVideoAd::Install(nullptr);
                            platform::NetworkReachability::Install(nullptr);
                        }

    AdMobMediationManager& manager() { return AdMobMediationManager::Instance(); }

    // A new request whose answers and close-handler calls are written down under its number.
    void                Request() {
                            const int index = requests++;
                            manager().ShowRewardBasedVideo(
                                [this, index](AdsResult result, const std::string& message) {
                                    answers.push_back(Answer{index, result, message});
                                },
                                [this, index] { closes.push_back(index); });
                        }
    void                Wait(double seconds) { engine->RunFor(seconds); }

    const platform::LogCapture log;
    std::unique_ptr<platform::Engine> engine =
        std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 30.0f});
    platform::FakeRewardedVideoAd* ads = nullptr;
    platform::FakeNetworkReachability* network = nullptr;
    std::vector<Answer> answers;
    std::vector<int>    closes;
    int                 requests = 0;
};

}  // namespace game::testing
