/*
 * Drives the Animation component with clips built in code and checks the value of "alpha", the
 * playing flag and the state time after each step. The fixture tests share an engine at ten frames
 * a second with automatic play switched off, so a clip moves only when a test runs frames or calls
 * Advance with a number of seconds. The wrap table and the startup tests build their own engine
 * and leave automatic play as it is. The last test reads a clip from JSON and needs no engine.
 */
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A one-second clip whose "alpha" rises from 0 to 1.
std::shared_ptr<const AnimationClip> Fade(const char* name, float from, float to, WrapMode mode = WrapMode::Default) {
    // The clip lasts one second, so when alpha runs from 0 to 1 its value equals the elapsed
    // seconds and the tests can compare the two directly.
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, mode);
    clip->AddCurve("alpha", AnimationCurve({{0.0f, from}, {1.0f, to}}));
    return clip;
}

struct AnimationFixture : ::testing::Test {
    // Members initialise in the order they are declared: panel needs engine, and animation needs
    // panel. At this rate one frame is worth 0.1 s.
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    GameObject& panel = engine.ActiveScene().CreateObject("Panel");
    Animation& animation = panel.AddComponent<Animation>();

    void SetUp() override {
        // Otherwise the first frame would start a clip without a Play call, as the
        // AnimationStartup test shows.
        animation.SetPlayAutomatically(false);
        animation.AddClip(Fade("Show", 0.0f, 1.0f));
        animation.AddClip(Fade("Hide", 1.0f, 0.0f));
    }
};

TEST_F(AnimationFixture, PlayDrivesTheCurveAndOnceStopsAtTheEndKeepingTheLastValue) {
    ASSERT_TRUE(animation.Play("Show"));
    engine.RunFrames(4);
    EXPECT_NEAR(animation.GetValue("alpha"), 0.4f, 1e-5f);
    EXPECT_TRUE(animation.IsPlaying("Show"));
    // Eleven frames make 1.1 s, which is past the end at 1.0 s.
    engine.RunFrames(7);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.GetValue("alpha"), 1.0f);
    EXPECT_FLOAT_EQ(animation.GetState("Show")->time, 0.0f) << "a finished clip rewinds";
}

TEST_F(AnimationFixture, PlayStopsTheOtherClipAndDoesNotRewindAPlayingOne) {
    animation.Play("Show");
    animation.Advance(0.5f);
    // Playing a clip that already runs leaves its time at 0.5.
    animation.Play("Show");
    EXPECT_FLOAT_EQ(animation.GetState("Show")->time, 0.5f);
    animation.Play("Hide");
    EXPECT_FALSE(animation.IsPlaying("Show"));
    EXPECT_TRUE(animation.IsPlaying("Hide"));
}

struct WrapCase {
    const char* why;
    WrapMode    mode;
    float       elapsed;
    float       alpha;
    bool        playing;
};

class WrapTable : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTable, TimePastTheEndFollowsTheWrapMode) {
    const WrapCase& row = GetParam();
    Engine engine;
    Animation& animation = engine.ActiveScene().CreateObject("Panel").AddComponent<Animation>();
    animation.AddClip(Fade("Pulse", 0.0f, 1.0f, row.mode));
    animation.Play("Pulse");
    // No frame is run here, so each row shows the result of one single step.
    animation.Advance(row.elapsed);
    EXPECT_NEAR(animation.GetValue("alpha"), row.alpha, 1e-4f) << row.why;
    EXPECT_EQ(animation.IsPlaying(), row.playing) << row.why;
}

// With a one-second clip, ping-pong has a period of two seconds: 1.25 folds back to 2 - 1.25 =
// 0.75, and 2.25 wraps to 0.25 on the way out again.
INSTANTIATE_TEST_SUITE_P(Wrap, WrapTable, ::testing::Values(
    WrapCase{"once ends on the last key", WrapMode::Once, 1.25f, 1.0f, false},
    WrapCase{"loop starts over", WrapMode::Loop, 1.25f, 0.25f, true},
    WrapCase{"ping-pong comes back", WrapMode::PingPong, 1.25f, 0.75f, true},
    WrapCase{"ping-pong goes out again on the second lap", WrapMode::PingPong, 2.25f, 0.25f, true},
    WrapCase{"clamp forever holds the end and keeps playing", WrapMode::ClampForever, 3.0f, 1.0f, true},
    WrapCase{"default clip mode is once", WrapMode::Default, 1.5f, 1.0f, false}));

TEST_F(AnimationFixture, CrossFadeBlendsAndStopsTheOldClipWhenFaded) {
    animation.Play("Show");
    animation.Advance(1.0f);   // Show ended at alpha 1
    // Show has ended and would have nothing left to blend. Under ClampForever it keeps playing at
    // its last value, so the fade has a source.
    animation.SetWrapMode(WrapMode::ClampForever);
    animation.Play("Show");
    animation.Advance(1.0f);   // held at 1
    ASSERT_TRUE(animation.CrossFade("Hide", 0.5f));
    animation.Advance(0.25f);  // Show weight 0.5 at 1.0, Hide weight 0.5 at 0.75
    // 0.5 x 1.0 + 0.5 x 0.75 = 0.875.
    EXPECT_NEAR(animation.GetValue("alpha"), 0.875f, 1e-4f);
    EXPECT_TRUE(animation.IsPlaying("Show"));
    // The half-second fade is now complete, so alpha is Hide's alone: after 0.5 s it has fallen
    // from 1 to 0.5.
    animation.Advance(0.25f);
    EXPECT_FALSE(animation.IsPlaying("Show"));
    EXPECT_TRUE(animation.IsPlaying("Hide"));
    EXPECT_NEAR(animation.GetValue("alpha"), 0.5f, 1e-4f);
}

TEST_F(AnimationFixture, SampleWritesTheValueAtTheStateTimeWithoutAdvancing) {
    AnimationState* show = animation.GetState("Show");
    // Set by hand in place of Play, so that Sample has an active state to read.
    show->enabled = true;
    show->time = 0.3f;
    animation.Sample();
    EXPECT_NEAR(animation.GetValue("alpha"), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(show->time, 0.3f);
}

TEST_F(AnimationFixture, SpeedScalesTheClipAndStopRewinds) {
    animation.Play("Show");
    animation.GetState("Show")->speed = 2.0f;
    // 0.25 s at double speed moves the clip by 0.5 s.
    animation.Advance(0.25f);
    EXPECT_NEAR(animation.GetValue("alpha"), 0.5f, 1e-5f);
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(animation.GetState("Show")->time, 0.0f);
}

TEST(AnimationStartup, PlaysTheFirstClipAutomaticallyAtStart) {
    Engine engine;
    Animation& animation = engine.ActiveScene().CreateObject("Panel").AddComponent<Animation>();
    animation.AddClip(Fade("Show", 0.0f, 1.0f));
    engine.RunFrame();
    EXPECT_TRUE(animation.IsPlaying("Show"));
}

TEST(AnimationStartup, UnknownClipIsLoggedAndRefused) {
    Engine engine;
    Animation& animation = engine.ActiveScene().CreateObject("Panel").AddComponent<Animation>();
    LogCapture log;
    EXPECT_FALSE(animation.Play("Nope"));
    EXPECT_FALSE(animation.CrossFade("Nope", 0.2f));
    EXPECT_TRUE(log.Contains("Nope"));
}

TEST(AnimationClipJson, ReadsCurvesAndSkipsBrokenKeys) {
    LogCapture log;
    // Two entries are bad, the key whose time is a text and the curve without a property, and each
    // costs one log line.
    const auto clip = AnimationClip::FromJson(R"({"name": "AbilitySelection_Show", "length": 0.3, "wrapMode": "Loop",
        "curves": [{"property": "alpha", "keys": [[0, 0], [0.3, 1], ["x", 2]]}, {"keys": []}]})");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "AbilitySelection_Show");
    EXPECT_FLOAT_EQ(clip->Length(), 0.3f);
    EXPECT_EQ(clip->GetWrapMode(), WrapMode::Loop);
    ASSERT_EQ(clip->Bindings().size(), 1u);
    EXPECT_EQ(clip->Bindings()[0].curve.Keys().size(), 2u);
    EXPECT_NEAR(clip->Bindings()[0].curve.Evaluate(0.15f), 0.5f, 1e-5f);
    EXPECT_EQ(log.Lines().size(), 2u);
    // Valid JSON, but not an object. It comes after the line count so that it cannot change that
    // count.
    EXPECT_EQ(AnimationClip::FromJson("[1]"), nullptr);
}

}  // namespace
}  // namespace platform
