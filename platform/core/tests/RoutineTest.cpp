/*
 * Checks coroutines that components start and the engine resumes frame by frame. Runner's routines
 * write lines to a journal around their waits, and the tests run a set number of frames or seconds
 * and look at which lines have appeared. A routine belongs to the component that started it:
 * disabling, deactivating or destroying that component ends it. The fixture runs at 10 frames a
 * second, so a frame is 0.1 s. Two further components cover a routine that stops itself and
 * predicates that capture a lot.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class Runner : public Component {
public:
    std::vector<std::string> journal;

    // The label is taken by value because parameters are copied into the coroutine frame; a
    // reference could dangle after the first wait.
    Routine Countdown(std::string label, float seconds) {
        journal.push_back(label + ":begin");
        co_await WaitForSeconds{seconds};
        journal.push_back(label + ":end");
    }
    Routine RealCountdown(std::string label, float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        journal.push_back(label + ":end");
    }
    Routine Frames() {
        co_await NextFrame{};
        journal.push_back("frame:" + std::to_string(Time::FrameCount()));
        co_await NextFrame{};
        journal.push_back("frame:" + std::to_string(Time::FrameCount()));
    }
    Routine Nested() {
        journal.push_back("outer:begin");
        // The inner routine begins during this expression, and the outer one goes on only when the
        // inner has ended.
        co_await Countdown("inner", 0.1f);
        journal.push_back("outer:end");
    }
    Routine UntilFlag() {
        co_await WaitUntil{[this] { return flag; }};
        journal.push_back("flag");
    }
    Routine EndOfFrameThenLate() {
        co_await EndOfFrame{};
        journal.push_back("eof");
    }
    bool flag = false;

protected:
    void LateUpdate() override { journal.push_back("late"); }
};

struct RoutineTest : ::testing::Test {
    Engine engine{EngineSettings{.frameRate = 10.0f}};
    // Object needs engine and runner needs object, so these members must stay in this order.
    GameObject& object = engine.ActiveScene().CreateObject("R");
    Runner& runner = object.AddComponent<Runner>();
    bool Has(const std::string& line) const {
        return std::find(runner.journal.begin(), runner.journal.end(), line) != runner.journal.end();
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    runner.StartCoroutine(runner.Countdown("a", 1.0f));
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"a:begin"}));
}

TEST_F(RoutineTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealTimeWaitRuns) {
    runner.StartCoroutine(runner.Countdown("scaled", 0.5f));
    runner.StartCoroutine(runner.RealCountdown("real", 0.5f));
    Time::SetTimeScale(0.0f);
    // One second of real time outlasts the real wait, but at scale 0 no game time passes. The
    // scaled wait still has its full 0.5 s left, which the 0.6 s below covers.
    engine.RunFor(1.0);
    EXPECT_TRUE(Has("real:end"));
    EXPECT_FALSE(Has("scaled:end"));

    Time::SetTimeScale(1.0f);
    engine.RunFor(0.6);
    EXPECT_TRUE(Has("scaled:end"));
}

TEST_F(RoutineTest, WaitEndsOnTheFirstFrameAtOrPastItsTime) {
    // Two frames reach 0.2 s and the third reaches 0.3 s. The wait must end there even though
    // three float steps of 0.1 need not add up to exactly 0.3f.
    runner.StartCoroutine(runner.Countdown("a", 0.3f));
    engine.RunFrames(2);
    EXPECT_FALSE(Has("a:end"));
    engine.RunFrames(1);
    EXPECT_TRUE(Has("a:end"));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    engine.RunFrame();  // frame 1
    // Started after frame 1, so its two waits end in frames 2 and 3, one in each.
    runner.StartCoroutine(runner.Frames());
    engine.RunFrames(2);
    EXPECT_TRUE(Has("frame:2"));
    EXPECT_TRUE(Has("frame:3"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
    runner.StartCoroutine(runner.Nested());
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"outer:begin", "inner:begin"}));
    engine.RunFor(0.25);
    // LateUpdate adds a line in each frame, which would spoil the comparison of the whole journal.
    std::erase(runner.journal, "late");
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"outer:begin", "inner:begin", "inner:end", "outer:end"}));
}

TEST_F(RoutineTest, WaitUntilPolledEachFrame) {
    runner.StartCoroutine(runner.UntilFlag());
    engine.RunFrames(3);
    EXPECT_FALSE(Has("flag"));
    runner.flag = true;
    engine.RunFrame();
    EXPECT_TRUE(Has("flag"));
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdate) {
    engine.RunFrame();
    runner.journal.clear();
    runner.StartCoroutine(runner.EndOfFrameThenLate());
    engine.RunFrame();
    EXPECT_EQ(runner.journal, (std::vector<std::string>{"late", "eof"}));
}

TEST_F(RoutineTest, StoppedByHandleByStopAllAndWithTheComponent) {
    // Each block starts a wait of 0.1 s, ends it in a different way and then runs 0.5 s, long
    // enough for a surviving routine to write its end line.
    const RoutineId byHandle = runner.StartCoroutine(runner.Countdown("handle", 0.1f));
    runner.StopCoroutine(byHandle);
    engine.RunFor(0.5);
    EXPECT_FALSE(Has("handle:end"));

    runner.StartCoroutine(runner.Countdown("all", 0.1f));
    runner.StopAllCoroutines();
    engine.RunFor(0.5);
    EXPECT_FALSE(Has("all:end"));

    runner.StartCoroutine(runner.Countdown("disabled", 0.1f));
    runner.SetEnabled(false);
    // Enabling again does not bring the routine back; disabling ended it for good. The same holds
    // for the object below.
    runner.SetEnabled(true);
    engine.RunFor(0.5);
    EXPECT_FALSE(Has("disabled:end"));

    runner.StartCoroutine(runner.Countdown("deactivated", 0.1f));
    object.SetActive(false);
    object.SetActive(true);
    engine.RunFor(0.5);
    EXPECT_FALSE(Has("deactivated:end"));
    // Also catches a stopped routine that writes nothing but is still kept in the list.
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyedComponentsRoutinesNeverResume) {
    runner.StartCoroutine(runner.Countdown("a", 0.2f));
    // Takes effect at the end of the first frame, 0.1 s in, before the wait of 0.2 s is over.
    Object::Destroy(&object);
    engine.RunFor(0.5);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, InactiveComponentCannotStartARoutine) {
    object.SetActive(false);
    // The refused start returns an id that tests false. The empty journal shows that merely
    // calling Countdown does not run its body, not even the first line.
    EXPECT_FALSE(runner.StartCoroutine(runner.Countdown("a", 0.1f)));
    EXPECT_TRUE(runner.journal.empty());
}

class SelfStopper : public Component {
public:
    int steps = 0;
    Routine Run() {
        ++steps;
        co_await NextFrame{};
        ++steps;
        GetGameObject().SetActive(false);  // stops this very routine; it must end at its next wait
        ++steps;
        co_await NextFrame{};
        ++steps;
    }
};

TEST(RoutineSelfStop, RoutineThatDeactivatesItsObjectEndsCleanly) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("S");
    SelfStopper& stopper = object.AddComponent<SelfStopper>();
    stopper.StartCoroutine(stopper.Run());
    engine.RunFrames(5);
    // One step before the first wait and two after it: SetActive does not cut the running body
    // short. The fourth would need a resume from the second wait.
    EXPECT_EQ(stopper.steps, 3);
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

class ManyCaptures : public Component {
public:
    int a = 0;
    int b = 0;
    int c = 0;
    bool done = false;
    Routine Run() {
        int* first = &a;
        int* second = &b;
        int* third = &c;
        // Three pointers are past std::function's small buffer: the predicate lives on the heap.
        co_await WaitUntil{[first, second, third] { return *first + *second + *third >= 3; }};
        const std::string label(64, 'x');
        // The predicate owns a copy of the string. As a const local, named cannot be moved from
        // when awaited, and it stays in the coroutine frame during the wait.
        const WaitUntil named([this, label] { return label.size() == 64 && a > 5; });
        co_await named;
        done = true;
    }
};

TEST(RoutineWaits, PredicatesThatCaptureMuchAreOwnedOnce) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("W");
    ManyCaptures& waiter = object.AddComponent<ManyCaptures>();
    waiter.StartCoroutine(waiter.Run());
    engine.RunFrames(2);
    // The sum of 3 satisfies the first predicate, but the second wants a above 5, so the routine
    // moves on by one wait and stops there.
    waiter.a = waiter.b = waiter.c = 1;
    engine.RunFrames(2);
    EXPECT_FALSE(waiter.done);
    waiter.a = 6;
    engine.RunFrames(2);
    EXPECT_TRUE(waiter.done);
}

}  // namespace
}  // namespace platform
