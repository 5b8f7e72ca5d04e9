/*
 * Runs SingletonComponent and Timer against a real engine. The singleton tests load scenes and
 * clear the cached reference to see when Instance() reuses, finds or creates its component. The
 * timer tests advance the engine's clock by frames or seconds and then poll; a poll that answers
 * true also restarts the period, so the order of polls matters.
 */
#include "foundation/util/SingletonComponent.h"
#include "foundation/util/Timer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class TestMgr : public SingletonComponent<TestMgr> {
public:
    int awakeCount = 0;

protected:
    // Counts its calls, so a test can tell that creation woke the component, and did so once.
    void Awake() override { ++awakeCount; }
};

struct SingletonTest : ::testing::Test {
    // A member, so every test starts with its own engine and the Lobby scene loaded by SetUp.
    platform::Engine engine;
    void SetUp() override {
        engine.Scenes().Add(2, "Lobby", nullptr);
        engine.Scenes().Add(4, "Ingame", nullptr);
        engine.LoadSceneImmediate(2);
    }
};

TEST_F(SingletonTest, InstanceCreatesOneObjectNamedAfterTheTypeAndAwakesItAtOnce) {
    TestMgr& first = TestMgr::Instance();
    // No frame has run yet, so Awake must have been called inside Instance().
    EXPECT_EQ(first.awakeCount, 1);
    EXPECT_EQ(first.Name(), "TestMgr");
    EXPECT_EQ(&TestMgr::Instance(), &first);
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 1u);
}

TEST_F(SingletonTest, InstanceAdoptsAnExistingComponent) {
    // Clears the cached reference, so Instance() has to find the component placed in the scene.
    TestMgr::_instance.Reset();
    platform::GameObject& holder = engine.ActiveScene().CreateObject("Managers");
    TestMgr& placed = holder.AddComponent<TestMgr>();
    EXPECT_EQ(&TestMgr::Instance(), &placed);
    EXPECT_EQ(engine.ActiveScene().ObjectCount(), 1u);
}

TEST_F(SingletonTest, SceneChangeDropsTheInstanceAndTheNextCallMakesANewOne) {
    // A Ref turns false once its object is destroyed; a plain pointer could not be tested after
    // the scene change.
    const platform::Ref<TestMgr> before(TestMgr::Instance());
    engine.LoadSceneImmediate(4);
    EXPECT_FALSE(before);
    EXPECT_FALSE(TestMgr::_instance);
    TestMgr& after = TestMgr::Instance();
    EXPECT_EQ(&after.GetGameObject().GetScene(), &engine.ActiveScene());
}

TEST_F(SingletonTest, ManagerKeptAcrossLoadsIsFoundInThePersistentScene) {
    platform::Object::DontDestroyOnLoad(&TestMgr::Instance());
    TestMgr* kept = TestMgr::_instance.Get();
    // Without this the cached reference would answer, and the search of the persistent scene would
    // go untested.
    TestMgr::_instance.Reset();
    engine.LoadSceneImmediate(4);
    EXPECT_EQ(&TestMgr::Instance(), kept);
}

struct TimerTest : ::testing::Test {
    // Ten frames a second makes each frame 0.1 seconds, so a period of 2 seconds ends on frames
    // 20, 40 and 60.
    platform::Engine engine{platform::EngineSettings{.frameRate = 10.0f}};
};

TEST_F(TimerTest, PolledEveryFrameReportsOneTimeUpPerPeriod) {
    Timer timer(2.0f, false);
    timer.Start();
    std::vector<int> timeupFrames;
    for (int frame = 1; frame <= 60; ++frame) {
        engine.RunFrame();
        if (timer.timeup()) {
            timeupFrames.push_back(frame);
        }
    }
    EXPECT_EQ(timeupFrames, (std::vector<int>{20, 40, 60}));
}

TEST_F(TimerTest, RealTimeTimerRunsWhileGameTimeIsStopped) {
    Timer gameTimer(1.0f, false);
    Timer realTimer(1.0f, true);
    gameTimer.Start();
    realTimer.Start();
    platform::Time::SetTimeScale(0.0f);
    engine.RunFor(1.5);
    EXPECT_FALSE(gameTimer.timeup());
    EXPECT_FLOAT_EQ(gameTimer.time(), 0.0f);
    EXPECT_FLOAT_EQ(realTimer.time(), 1.0f) << "clamped to the length";
    EXPECT_TRUE(realTimer.timeup());
}

TEST_F(TimerTest, SetTimeUpMakesTheNextPollTrueAndNeverStartedCountsFromZero) {
    engine.RunFor(0.5);
    Timer timer(5.0f, false);
    EXPECT_NEAR(timer.time(), 0.5f, 1e-4f) << "never started: counts from clock reading 0";
    timer.Start();
    EXPECT_FALSE(timer.timeup());
    timer.SetTimeUp();
    EXPECT_TRUE(timer.timeup());
    EXPECT_FALSE(timer.timeup()) << "the true answer restarted it";
}

TEST_F(TimerTest, SetTimerChangesThePeriodWithoutRestarting) {
    Timer timer(10.0f, false);
    timer.Start();
    engine.RunFor(1.0);
    // One second has already passed. It is short of the old 10 but beyond the new 0.5, so the next
    // poll is true.
    timer.SetTimer(0.5f);
    EXPECT_TRUE(timer.timeup());
}

}  // namespace
}  // namespace game
