/*
 * Runs tweens through an engine with a fixed frame rate and checks the values they write, when
 * they finish and how they react to time scale, delay and direction. Begin attaches a tween to an
 * object, the engine's frames advance it, and the result is read from the transform, the widget or
 * the tween itself. The easing curves are tested apart from this, as plain functions of a factor
 * from 0 to 1. The time scale is global, so the test that stops it also sets it back to 1.
 */
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/Ease.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenColor.h"
#include "platform/ui/TweenFloat.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/TweenRotation.h"
#include "platform/ui/TweenScale.h"
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct TweenTest : ::testing::Test {
    Engine engine{EngineSettings{.frameRate = 50.0f}};
    GameObject& object = engine.ActiveScene().CreateObject("Tweened");
};

TEST(EaseTest, CurvesRunFromZeroToOneWithTheirShape) {
    struct Case { EaseMethod method; float half; const char* why; };
    // The middle value tells the shapes apart: about 0.293 for the slow start, 0.707 for the slow
    // end and 1 - 0.25 = 0.75 for the quadratic curve.
    const Case cases[] = {
        {EaseMethod::Linear, 0.5f, "straight"},
        {EaseMethod::EaseIn, 1.0f - Mathf::Cos(Mathf::kPI * 0.25f), "slow start"},
        {EaseMethod::EaseOut, Mathf::Sin(Mathf::kPI * 0.25f), "slow end"},
        {EaseMethod::EaseInOut, 0.5f, "symmetric"},
        {EaseMethod::EaseOutQuad, 0.75f, "1 - (1 - t)^2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_FLOAT_EQ(Ease::Evaluate(c.method, 0.0f), 0.0f);
        EXPECT_NEAR(Ease::Evaluate(c.method, 1.0f), 1.0f, 1e-6f);
        EXPECT_NEAR(Ease::Evaluate(c.method, 0.5f), c.half, 1e-6f);
        EXPECT_NEAR(Ease::Evaluate(c.method, 2.0f), 1.0f, 1e-6f);   // clamped
    }
}

TEST_F(TweenTest, EveryTweenEndsOnItsToValueAndFinishesOnce) {
    // TweenAlpha works on the object's widget, so the widget has to be there before the tween
    // begins.
    object.AddComponent<Widget>();
    int finished = 0;
    const auto count = [&finished] { ++finished; };
    TweenPosition::Begin(object, 0.5f, Vector3(10, 20, 0)).onFinished.Add(count);
    TweenScale::Begin(object, 0.5f, Vector3(2, 2, 2)).onFinished.Add(count);
    TweenRotation::Begin(object, 0.5f, Vector3(0, 0, 90)).onFinished.Add(count);
    TweenAlpha::Begin(object, 0.5f, 0.25f).onFinished.Add(count);
    // A float tween is given both ends, since no property of the object could supply the starting
    // value as it does for the others.
    TweenFloat& number = TweenFloat::Begin(object, 0.5f, 3.0f, 7.0f);
    number.onFinished.Add(count);

    // Twice the duration, so that a tween finishing a second time would raise the count above
    // five.
    engine.RunFor(1.0);

    EXPECT_EQ(finished, 5);
    EXPECT_TRUE(Vector3::Approximately(object.GetTransform().LocalPosition(), Vector3(10, 20, 0)));
    EXPECT_TRUE(Vector3::Approximately(object.GetTransform().LocalScale(), Vector3(2, 2, 2)));
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(object.GetComponent<Widget>()->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(number.Value(), 7.0f);
    // A finished tween switches itself off and keeps its last value.
    EXPECT_FALSE(number.Enabled());
}

TEST_F(TweenTest, ScaledTweensStopWithGameTimeAndRealTimeTweensDoNot) {
    TweenPosition& scaled = TweenPosition::Begin(object, 1.0f, Vector3(100, 0, 0));
    // Both tweens write a local position, so they need an object each to be told apart.
    GameObject& other = engine.ActiveScene().CreateObject("Real");
    TweenPosition& real = TweenPosition::Begin(other, 1.0f, Vector3(100, 0, 0));
    real.ignoreTimeScale = true;
    int scaledDone = 0;
    int realDone = 0;
    scaled.onFinished.Add([&] { ++scaledDone; });
    real.onFinished.Add([&] { ++realDone; });

    Time::SetTimeScale(0.0f);
    // With a time scale of zero the engine still runs its frames and real time goes on, which is
    // what the second tween follows.
    engine.RunFor(2.0);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(other.GetTransform().LocalPosition(), Vector3(100, 0, 0));
    EXPECT_EQ(realDone, 1);

    Time::SetTimeScale(1.0f);
    // A little more than the duration leaves room for the last frame to pass the end.
    engine.RunFor(1.1);
    EXPECT_EQ(scaledDone, 1);
    EXPECT_EQ(object.GetTransform().LocalPosition(), Vector3(100, 0, 0));
}

TEST_F(TweenTest, DelayReverseAndResetToBeginning) {
    Widget& widget = object.AddComponent<Widget>();
    TweenColor& tween = TweenColor::Begin(object, 0.2f, Color::Black());
    // The change runs from 0.5 to 0.7 seconds. The first check at 0.4 falls before it, the second
    // at 0.8 after it.
    tween.delay = 0.5f;
    engine.RunFor(0.4);
    EXPECT_EQ(widget.color, Color::White());   // still waiting
    engine.RunFor(0.4);
    EXPECT_EQ(widget.color, Color::Black());

    int finished = 0;
    // Added after the forward run has ended, so the count below covers the reverse run alone.
    tween.onFinished.Add([&finished] { ++finished; });
    tween.delay = 0.0f;
    // Wakes the finished tween and runs it back to the colour it began with. Reaching the start
    // counts as finishing too.
    tween.PlayReverse();
    engine.RunFor(0.3);
    EXPECT_EQ(widget.color, Color::White());
    EXPECT_EQ(finished, 1);

    tween.PlayForward();
    // The starting colour is written at once, without waiting for a frame, and the tween stays
    // ready to run on.
    tween.ResetToBeginning();
    EXPECT_EQ(widget.color, Color::White());
    EXPECT_FLOAT_EQ(tween.TweenFactor(), 0.0f);
    engine.RunFrames(2);
    EXPECT_GT(tween.TweenFactor(), 0.0f);
}

TEST_F(TweenTest, PingPongTurnsAtEachEndAndNeverFinishes) {
    TweenFloat& tween = TweenFloat::Begin(object, 0.5f, 0.0f, 1.0f);
    tween.style = Tweener::Style::PingPong;
    int finished = 0;
    tween.onFinished.Add([&finished] { ++finished; });
    engine.RunFor(0.7);
    EXPECT_FALSE(tween.IsForward());
    // The first 0.5 seconds go up to 1 and the remaining 0.2 come down by 0.2 / 0.5 = 0.4, which
    // leaves 0.6. One frame is worth 0.04, so the tolerance allows for being a frame off.
    EXPECT_NEAR(tween.Value(), 0.6f, 0.05f);
    engine.RunFor(3.0);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(tween.Enabled());
}

}  // namespace
}  // namespace platform
