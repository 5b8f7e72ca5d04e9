/*
 * Checks how real frame lengths become clamped, scaled and fixed deltas, and that a negative scale
 * ends up as zero. Each test unbinds its local state at the end, because Time keeps a plain
 * pointer to it.
 */
#include "platform/time/Time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TimeState, FrameDeltaIsClampedScaledAndReadAsFixedInsideAStep) {
    TimeState state;
    Time::Bind(&state);
    struct Case { double realDelta; float scale; float expectedDelta; float expectedUnscaled; const char* why; };
    const Case cases[] = {
        {0.016, 1.0f, 0.016f, 0.016f, "plain frame"},
        {0.016, 0.5f, 0.008f, 0.016f, "slow motion scales game time only"},
        {0.016, 0.0f, 0.0f, 0.016f, "paused game keeps real time running"},
        {2.0, 1.0f, 1.0f / 3.0f, 1.0f / 3.0f, "a stall is clamped to the maximum delta"},
    };
    for (const Case& c : cases) {
        // Must come before BeginFrame, which applies the scale; a later change would not show in
        // DeltaTime until the next frame.
        Time::SetTimeScale(c.scale);
        state.BeginFrame(c.realDelta, 0.0);
        EXPECT_FLOAT_EQ(Time::DeltaTime(), c.expectedDelta) << c.why;
        EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), c.expectedUnscaled) << c.why;
    }
    state.BeginFixedStep();
    // The last case left the frame delta at 1/3, so reading the fixed delta here proves the
    // switch.
    EXPECT_FLOAT_EQ(Time::DeltaTime(), state.fixedDeltaTime);
    state.EndFixedStep();
    Time::Bind(nullptr);
}

TEST(TimeState, NegativeTimeScaleIsRefused) {
    TimeState state;
    Time::Bind(&state);
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    Time::Bind(nullptr);
}

}  // namespace
}  // namespace platform
