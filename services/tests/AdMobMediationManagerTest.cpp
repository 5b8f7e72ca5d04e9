/*
 * Checks how the rewarded-video manager loads, shows, times out and answers requests. Most rules
 * are rows of a table: AdScenario plays each row's steps against a fake SDK, then compares the
 * answers, the number of shows and the close calls with the row. Single tests cover what a script
 * cannot express, such as a handler that asks again or the manager's own fields. The last test
 * leaves the fixture and runs the manager with the local SDK in an engine of its own. In the
 * fixture one load is already running when a test begins, so load counts start at 1.
 */
#include "services/tests/AdsFixture.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/LocalRewardedVideoAd.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

// What a scenario does, one step at a time: the game's requests, the SDK's answers (through the
// fake), the clock, and checks on the way.
enum class Act {
    Request,        // a screen asks for a video
    Load,           // the SDK: the pending load has a video
    Fail,           // the SDK: the load failed ("No fill")
    Reward,         // the SDK: the viewer earned the reward
    Close,          // the SDK: the video was closed
    Hang,           // the SDK: the next show is taken and does not open
    OpenLate,       // the SDK: the show it took opens after all
    Offline,        // the network goes away
    StopGame,       // time scale 0
    Wait,           // real seconds pass, frame by frame
    ExpectLoads,    // so many loads were asked of the SDK so far
    ExpectAnswers,  // so many answers were given so far
};

// Only Wait and the two Expect acts read value; the others ignore it, so {A::Load} can leave it
// out.
struct Step {
    Act                 act;
    double              value = 0.0;          // seconds to wait, or the count to expect
};

struct AdCase {
    const char*         why;
    std::vector<Step>   steps;
    // Each answer holds the request's index, the result and the message. Indexes count the Request
    // steps from 0, so {1, ...} answers the second request.
    std::vector<Answer> answers;
    int                 shows;                // videos the SDK was told to show
    // A row that leaves this out still checks something: that no close handler ran.
    std::vector<int>    closes = {};          // requests whose close handler ran
};

// GoogleTest finds this function through the argument's namespace and prints a failing row as its
// sentence instead of raw bytes.
void PrintTo(const AdCase& c, std::ostream* out) {
    *out << c.why;
}

// Compared character for character with the manager's message, so it holds only while waitingTime
// is 5.
const std::string kTimeOut = "Waiting TimeOut 5Sec";

// AdsFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AdScenario : public AdsFixture, public ::testing::WithParamInterface<AdCase> {
protected:
    void                Run(const Step& step) {
                            switch (step.act) {
                            case Act::Request: Request(); break;
                            case Act::Load: ads->Load(); break;
                            case Act::Fail: ads->Fail("No fill"); break;
                            case Act::Reward: ads->Reward(); break;
                            case Act::Close: ads->Close(); break;
                            case Act::Hang: ads->Hang(); break;
                            case Act::OpenLate: ads->OpenLate(); break;
                            case Act::Offline: network->SetReachable(false); break;
                            case Act::StopGame: platform::Time::SetTimeScale(0.0f); break;
                            case Act::Wait: Wait(step.value); break;
                            case Act::ExpectLoads:
                                EXPECT_EQ(ads->LoadRequests(), static_cast<int>(step.value)) << "loads so far";
                                break;
                            case Act::ExpectAnswers:
                                EXPECT_EQ(answers.size(), static_cast<std::size_t>(step.value)) << "answers so far";
                                break;
                            }
                        }
};

TEST_P(AdScenario, EveryRequestEndsInExactlyOneResult) {
    const AdCase& c = GetParam();
    for (std::size_t index = 0; index < c.steps.size(); ++index) {
        // Run is shared by all rows, so a failure inside it is traceable only through the row's
        // sentence and step index added here.
        SCOPED_TRACE(::testing::Message() << c.why << ", step " << index);
        Run(c.steps[index]);
    }
    // The whole list is compared, so an extra answer or a wrong order fails just as a missing
    // answer does.
    EXPECT_EQ(answers, c.answers) << c.why;
    EXPECT_EQ(ads->ShowRequests(), c.shows) << c.why;
    EXPECT_EQ(closes, c.closes) << c.why;
}

using A = Act;

INSTANTIATE_TEST_SUITE_P(Cases, AdScenario, ::testing::Values(
    AdCase{"already loaded: shown at once, reward then close pays",
           {{A::Load}, {A::Request}, {A::Reward}, {A::Close}},
           {{0, AdsResult::Rewarded, ""}}, 1},
    AdCase{"idle request starts a load; it loads within 5 s and is shown from the loaded event",
           {{A::Fail}, {A::ExpectLoads, 1}, {A::Request}, {A::ExpectLoads, 2}, {A::Wait, 3.0}, {A::Load},
            {A::Wait, 3.0}, {A::Reward}, {A::Close}},
           {{0, AdsResult::Rewarded, ""}}, 1},
    AdCase{"a load that does not answer in 5 s times out; the late video is not shown",
           {{A::Request}, {A::Wait, 4.9}, {A::ExpectAnswers, 0}, {A::Wait, 0.2}, {A::ExpectAnswers, 1},
            {A::Load}, {A::Wait, 1.0}},
           {{0, AdsResult::LoadFail, kTimeOut}}, 0},
    AdCase{"the time-out runs on real time while the game is stopped",
           {{A::StopGame}, {A::Request}, {A::Wait, 5.2}},
           {{0, AdsResult::LoadFail, kTimeOut}}, 0},
    AdCase{"an SDK failure ends the request with its message and loads again at once",
           {{A::Request}, {A::Fail}, {A::ExpectLoads, 2}, {A::Wait, 6.0}},
           {{0, AdsResult::LoadFail, "No fill"}}, 0},
    AdCase{"closed before the reward",
           {{A::Load}, {A::Request}, {A::Close}},
           {{0, AdsResult::Closed, ""}}, 1},
    AdCase{"rewarded, then closed",
           {{A::Load}, {A::Request}, {A::Wait, 2.0}, {A::Reward}, {A::Wait, 2.0}, {A::Close}},
           {{0, AdsResult::Rewarded, ""}}, 1},
    AdCase{"two requests: the second replaces the first, and only it is answered",
           {{A::Request}, {A::Wait, 3.0}, {A::Request}, {A::Wait, 3.0}, {A::ExpectAnswers, 0}, {A::Load},
            {A::Reward}, {A::Close}},
           {{1, AdsResult::Rewarded, ""}}, 1},
    AdCase{"the replaced request's wait does not time the second one out",
           {{A::Request}, {A::Wait, 4.0}, {A::Request}, {A::Wait, 4.0}, {A::ExpectAnswers, 0}, {A::Wait, 1.2}},
           {{1, AdsResult::LoadFail, kTimeOut}}, 0},
    AdCase{"a second request while the video plays takes it over",
           {{A::Load}, {A::Request}, {A::Request}, {A::Reward}, {A::Close}},
           {{1, AdsResult::Rewarded, ""}}, 1},
    AdCase{"after a close at time scale 0 the reload comes 1 s of real time later",
           {{A::Load}, {A::StopGame}, {A::Request}, {A::Close}, {A::ExpectLoads, 1}, {A::Wait, 0.9},
            {A::ExpectLoads, 1}, {A::Wait, 0.2}, {A::ExpectLoads, 2}},
           {{0, AdsResult::Closed, ""}}, 1},
    AdCase{"a reward after the close is dropped: no second answer, no video nobody asked for",
           {{A::Load}, {A::Request}, {A::Close}, {A::Reward}, {A::Wait, 1.1}, {A::ExpectLoads, 2}, {A::Load},
            {A::Wait, 1.0}},
           {{0, AdsResult::Closed, ""}}, 1},
    AdCase{"a reward from an old video does not pay the next request's unwatched one",
           {{A::Load}, {A::Request}, {A::Close}, {A::Reward}, {A::Wait, 1.1}, {A::Request}, {A::Load}, {A::Close}},
           {{0, AdsResult::Closed, ""}, {1, AdsResult::Closed, ""}}, 2},
    AdCase{"a show the SDK never opens ends as a time-out, and loading starts again",
           {{A::Load}, {A::Hang}, {A::Request}, {A::Wait, 4.9}, {A::ExpectAnswers, 0}, {A::Wait, 0.2},
            {A::ExpectLoads, 2}},
           {{0, AdsResult::LoadFail, kTimeOut}}, 1},
    AdCase{"a video that opens after the wait and is watched still pays its request",
           {{A::Load}, {A::Hang}, {A::Request}, {A::Wait, 5.2}, {A::ExpectAnswers, 1}, {A::OpenLate}, {A::Wait, 20.0},
            {A::Reward}, {A::Close}},
           {{0, AdsResult::LoadFail, kTimeOut}, {0, AdsResult::Rewarded, ""}}, 1},
    AdCase{"a late video closed before its reward says nothing more",
           {{A::Load}, {A::Hang}, {A::Request}, {A::Wait, 5.2}, {A::OpenLate}, {A::Close}, {A::Reward}},
           {{0, AdsResult::LoadFail, kTimeOut}}, 1},
    AdCase{"a newer request takes a late video over",
           {{A::Load}, {A::Hang}, {A::Request}, {A::Wait, 5.2}, {A::Request}, {A::OpenLate}, {A::Reward}, {A::Close}},
           {{0, AdsResult::LoadFail, kTimeOut}, {1, AdsResult::Rewarded, ""}}, 1},
    AdCase{"offline: only the close handler runs",
           {{A::Load}, {A::Offline}, {A::Request}, {A::Wait, 6.0}},
           {}, 0, {0}}));

TEST_F(AdsFixture, AVideoAlreadyLoadedIsShownWithoutWaiting) {
    ads->Load();
    Wait(1.0);
    Request();
    EXPECT_EQ(ads->ShowRequests(), 1);
    // A timer still at 0 shows that no wait was begun, and no frame runs between the request and
    // these checks, so the show happened inside the call.
    EXPECT_EQ(manager().timer, 0.0f);
    EXPECT_TRUE(manager().isPlayReward);
}

TEST_F(AdsFixture, AHandlerThatAsksAgainGetsAFullWaitOfItsOwn) {
    // Counts the requests made, so each handler can report which one it belongs to.
    int asked = 0;
    std::vector<Answer> seen;
    // Declared as a std::function so that the lambda can call itself by reference; ask must
    // therefore outlive the handlers, which it does as a local of the test.
    std::function<void()> ask = [&] {
        const int index = asked++;
        manager().ShowRewardBasedVideo(
            [&, index](AdsResult result, const std::string& message) {
                seen.push_back(Answer{index, result, message});
                // Only the first answer asks again; otherwise the time-out of the second request
                // would start a third.
                if (index == 0) {
                    ask();
                }
            },
            nullptr);
    };
    ask();
    // The failure answers request 0, whose handler makes request 1 before Fail returns. The
    // manager must not clear that new request while finishing the old one.
    ads->Fail("No fill");
    ASSERT_EQ(seen.size(), 1u);
    Wait(4.9);
    // At 4.9 s request 1 is still waiting, and at 5.1 s it has timed out, so its wait began in
    // full at the failure.
    EXPECT_EQ(seen.size(), 1u);
    Wait(0.2);
    EXPECT_EQ(seen, (std::vector<Answer>{{0, AdsResult::LoadFail, "No fill"}, {1, AdsResult::LoadFail, kTimeOut}}));
}

TEST_F(AdsFixture, InitializeOnceSubscribesAndLoadsLaterCallsOnlyResetTheWait) {
    EXPECT_TRUE(manager().isInitialized);
    EXPECT_TRUE(ads->HasSubscriber());
    EXPECT_EQ(ads->Initializations(), 1);
    EXPECT_EQ(ads->LoadRequests(), 1);
    EXPECT_EQ(ads->LastAdUnitId(), manager().strAdRewardedUnitID);
    EXPECT_TRUE(manager().strAdMiddleBannerUnitID.empty());
    EXPECT_TRUE(manager().isRewardVideoLoadStart);
    // Any value other than 5 would do; it makes the reset by the second Initialize visible.
    manager().waitingTime = 9;
    manager().Initialize();
    EXPECT_EQ(manager().waitingTime, 5);
    EXPECT_EQ(ads->Initializations(), 1);
    EXPECT_EQ(ads->LoadRequests(), 1) << "a load is running";
    EXPECT_EQ(manager().TimeOutText(), "Waiting TimeOut 5Sec");
}

TEST_F(AdsFixture, LoadStateFollowsTheSdkAndCheckLoadRewardNeedsTheNetwork) {
    EXPECT_FALSE(manager().CheckLoadReward());
    ads->Load();
    EXPECT_TRUE(manager().CheckLoadReward());
    manager().LoadRewarded();
    // LoadRewarded asks nothing of the SDK while a video is held, so the count stays at the first
    // load.
    EXPECT_EQ(ads->LoadRequests(), 1) << "already loaded";
    network->SetReachable(false);
    // The video is still loaded here; the missing network alone turns the answer to false.
    EXPECT_FALSE(manager().CheckLoadReward());
}

TEST_F(AdsFixture, AFailureWithNoRequestWaitsForTheNextLoadRequest) {
    ads->Fail("No fill");
    Wait(3.0);
    // Without a waiting request a failure does not reload by itself, unlike the table's row where
    // a request is waiting and the second load comes at once.
    EXPECT_EQ(ads->LoadRequests(), 1);
    manager().LoadRewarded();
    EXPECT_EQ(ads->LoadRequests(), 2);
}

TEST_F(AdsFixture, TheManagerLivesOutsideTheScene) {
    EXPECT_EQ(manager().GetGameObject().Name(), "AdMobMediationManager");
    // Addresses are compared, so it must be the very same scene, and below the very same manager
    // rather than a second one.
    EXPECT_EQ(&manager().GetGameObject().GetScene(), &engine->PersistentScene());
    EXPECT_EQ(&AdMobMediationManager::Instance(), &manager());
}

TEST_F(AdsFixture, InterstitialCallsItsHandlerOnceHalfASecondLater) {
    int calls = 0;
    manager().ShowInterstitial([&] { ++calls; });
    // No frame passes between the two calls, so the first handler is still pending when this empty
    // one takes its place.
    manager().ShowInterstitial();
    Wait(1.0);
    EXPECT_EQ(calls, 0) << "the second call replaced the handler with none";
    manager().ShowInterstitial([&] { ++calls; });
    // 0.4 s falls short of the half second and the next 0.2 s passes it; the final 2 s show that
    // the handler does not run again.
    Wait(0.4);
    EXPECT_EQ(calls, 0);
    Wait(0.2);
    EXPECT_EQ(calls, 1);
    Wait(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("CloseInterstitial"));
}

TEST_F(AdsFixture, RewardSettleWaitIsHalfASecondOfRealTime) {
    // Only the length of the wait is checked; no time passes in this test.
    const platform::WaitForSecondsRealtime wait = AdMobMediationManager::RewardSettleWait();
    EXPECT_FLOAT_EQ(wait.seconds, 0.5f);
}

// The headless local SDK, pumped by the manager's frames: a load after 1 s, a 5 s video.
TEST(AdMobMediationManagerLocal, HeadlessVideoLoadsPlaysAndPays) {
    const platform::LogCapture log;
    platform::Settings settings;
    // Installed before Initialize, so that the manager subscribes to this SDK and not to the
    // fixture's fake.
    platform::RewardedVideoAd::Install(std::make_unique<platform::LocalRewardedVideoAd>(settings));
    {
        // The inner block destroys the engine before the SDK is replaced below, so no manager
        // frame can run against an SDK that is gone.
        platform::Engine engine{platform::EngineSettings{.frameRate = 30.0f}};
        AdMobMediationManager& manager = AdMobMediationManager::Instance();
        manager.Initialize();
        std::vector<AdsResult> results;
        manager.ShowRewardBasedVideo([&](AdsResult result, const std::string&) { results.push_back(result); },
                                     nullptr);
        // The limit of 1.5 s leaves half a second beyond the 1 s load, and the 6 s below leave one
        // second beyond the 5 s video.
        EXPECT_TRUE(engine.RunUntil([&] { return manager.isPlayReward; }, 1.5));
        EXPECT_TRUE(engine.RunUntil([&] { return !results.empty(); }, 6.0));
        EXPECT_EQ(results, std::vector<AdsResult>{AdsResult::Rewarded});
        // The reload starts 1 s after the close and takes 1 s more, so the next video is due after
        // about 2 s, within the 2.5 s allowed.
        EXPECT_TRUE(engine.RunUntil([&] { return manager.CheckLoadReward(); }, 2.5)) << "the next video is ready";
    }
    // The SDK is taken out while settings, which it was built with, still exists, and later tests
    // do not inherit it.
    platform::RewardedVideoAd::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
