/*
 * Pins down the scalar math helpers: rounding, angle wrapping, interpolation, the damped spring
 * and powers of two. Most tests run a table of inputs with expected results and stream the input
 * into the failure message, so a broken row can be told apart. The spring tests feed each result
 * and the velocity back into the next call, because SmoothDamp keeps its state in those two
 * values.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(Mathf, RoundSendsExactHalvesToTheEvenNeighbour) {
    // Ties alternate in direction, 2.5 down to 2 but 3.5 up to 4, which rules out rounding halves
    // away from zero. The rows 2.4 and 2.6 check that other values still go to the nearest
    // integer.
    const struct { float in; float out; } cases[] = {
        {0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, 0.0f}, {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}, {10.5f, 10.0f}, {0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // A result of -0 for -0.5 also passes, since -0 and 0 compare equal.
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, FloorAndCeilToIntGoTowardTheirSide) {
    // A plain cast would truncate -1.5 to -1, so this row tells a real floor from a truncation.
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::FloorToInt(2.99f), 2);
    EXPECT_EQ(Mathf::CeilToInt(2.01f), 3);
    // Garbage in (a corrupt value) saturates instead of being undefined.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-Mathf::kInfinity), std::numeric_limits<int>::min());
}

TEST(Mathf, DeltaAngleIsTheShortestWayRound) {
    // The expected range is above -180 up to and including 180: 190 becomes 190 - 360 = -170,
    // while an exact half turn stays +180. Full turns drop out, so -720 to 30 is just 30.
    const struct { float current; float target; float delta; } cases[] = {
        {0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 190, -170},
        {-720, 30, 30}, {45, 45 + 360 * 3, 0}, {170, -170, 20},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-3f) << c.current << " -> " << c.target;
    }
}

TEST(Mathf, MoveTowardsAngleTakesTheShortPathAndLandsOnTarget) {
    const struct { float current; float target; float maxDelta; float out; } cases[] = {
        {350, 10, 5, 355},      // crosses 360 forward
        {10, 350, 5, 5},        // crosses 0 backward
        {350, 10, 30, 10},      // within reach: exactly the target, not 370
        {0, 90, 900, 90},       // big step never overshoots
        {0, -90, 45, -45},
        {720, 0, 10, 0},        // same angle: the target itself
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::MoveTowardsAngle(c.current, c.target, c.maxDelta), c.out, 1e-3f)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, LerpAngleWrapsButLerpClamps) {
    // The result is not wrapped: 350 plus half of the 20 degree delta is 360, not 0. In the next
    // row the short way from 0 to 270 is -90, and half of it is -45.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-3f);
    EXPECT_NEAR(Mathf::LerpAngle(0, 270, 0.5f), -45.0f, 1e-3f);
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1.0f), 0.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 1.5f), 15.0f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 9), 1.0f);
    // An empty range has no position inside it; 0 is returned where the plain formula would divide
    // by zero.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0.0f);
}

TEST(Mathf, RepeatAndPingPong) {
    // PingPong has a period of twice the length: t 4 with length 3 is 1 past the peak, so it is
    // back at 2. The negative row wraps upwards, -1 to 2, instead of keeping its sign.
    const struct { float t; float length; float repeat; float pingPong; } cases[] = {
        {0, 3, 0, 0}, {1, 3, 1, 1}, {3, 3, 0, 3}, {4, 3, 1, 2}, {6, 3, 0, 0}, {7.5f, 3, 1.5f, 1.5f},
        {-1, 3, 2, 1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f) << c.t;
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f) << c.t;
    }
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
    // The last two rows matter most: the second to last takes steps of twice its smooth time,
    // where a naive spring integration would overshoot.
    const struct { float from; float to; float smoothTime; float dt; } cases[] = {
        {0, 10, 0.2f, 1.0f / 60}, {10, -5, 0.3f, 1.0f / 30}, {0, 1, 0.05f, 0.1f}, {0, 100, 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        float value = c.from;
        // Lives outside the frame loop, because each call reads the velocity left by the one
        // before.
        float velocity = 0;
        for (int frame = 0; frame < 600; ++frame) {
            value = Mathf::SmoothDamp(value, c.to, velocity, c.smoothTime, Mathf::kInfinity, c.dt);
            if (c.to > c.from) {
                // ASSERT leaves the test at the first bad frame, so one overshoot does not report
                // hundreds of failures.
                ASSERT_LE(value, c.to) << "frame " << frame;
            } else {
                ASSERT_GE(value, c.to) << "frame " << frame;
            }
        }
        EXPECT_NEAR(value, c.to, 1e-3f);
    }
}

TEST(Mathf, SmoothDampStopsOnTheTargetInsteadOfFlyingPastIt) {
    // Each start velocity would carry the value past its target in one 0.1 step: 50 covers 5 units
    // where only 1 is left.
    const struct { float from; float to; float velocity; } cases[] = {
        {0, 1, 50}, {0, -1, -50}, {3, 3.5f, 40},
    };
    for (const auto& c : cases) {
        float velocity = c.velocity;
        EXPECT_EQ(Mathf::SmoothDamp(c.from, c.to, velocity, 0.2f, Mathf::kInfinity, 0.1f), c.to) << c.from;
        // The velocity must be cleared with the stop, or the next call would start by pushing past
        // the target.
        EXPECT_EQ(velocity, 0.0f) << c.from;
    }
}

TEST(Mathf, SmoothDampFollowsTheCriticallyDampedStep) {
    // One step by hand: omega 10, x 1/6, change -10, temp (0 + 10 * -10) / 60.
    float velocity = 0;
    const float value = Mathf::SmoothDamp(0, 10, velocity, 0.2f, Mathf::kInfinity, 1.0f / 60);
    const float x = 10.0f / 60;
    // The polynomial approximates e to the power x, so decay is close to e to the power -x: about
    // 0.847 for x 1/6.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float temp = -100.0f / 60;
    // With these numbers the value is 10 - 11.667 * 0.847, about 0.12: a slow start, since the
    // velocity was 0.
    EXPECT_NEAR(value, 10 + (-10 + temp) * decay, 1e-4f);
    EXPECT_NEAR(velocity, -10 * temp * decay, 1e-3f);
}

TEST(Mathf, SmoothDampKeepsToMaxSpeedAndStandsStillWithoutTime) {
    float velocity = 0;
    float value = 0;
    for (int i = 0; i < 60; ++i) {
        const float next = Mathf::SmoothDamp(value, 1000, velocity, 0.1f, 5, 1.0f / 60);
        // Speed 5 allows 5 / 60 per frame, with a little slack for rounding. Sixty frames cover
        // about 5 units, so the target at 1000 stays far off and the limit keeps mattering.
        EXPECT_LE(next - value, 5.0f / 60 + 1e-4f);
        value = next;
    }
    velocity = 3;
    // With no time passed both the value and the stored velocity must survive, so a paused frame
    // does not disturb the motion.
    EXPECT_EQ(Mathf::SmoothDamp(4, 8, velocity, 0.2f, Mathf::kInfinity, 0), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(Mathf, SmoothDampAngleGoesTheShortWay) {
    float velocity = 0;
    float angle = 350;
    for (int i = 0; i < 300; ++i) {
        angle = Mathf::SmoothDampAngle(angle, 10, velocity, 0.1f, Mathf::kInfinity, 1.0f / 60);
        // The angle runs on from 350 to 370, the same direction as 10, without wrapping. Going the
        // long way down would break this lower bound at once.
        ASSERT_GE(angle, 349.9f);
        ASSERT_LE(angle, 370.0f);
    }
    EXPECT_NEAR(angle, 370.0f, 1e-2f);
}

TEST(Mathf, SmallHelpers) {
    // Zero counts as positive, so Sign never yields 0 here.
    EXPECT_EQ(Mathf::Sign(0), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(2.0f), 1.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // An empty list has no largest element; the agreed result is 0.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(Mathf::Abs(-4), 4);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
    // 1 + 1e-7 rounds to the very next float above 1, the smallest difference that can be tested
    // there.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Checked at compile time, so it also requires Clamp and Lerp to stay constexpr.
    static_assert(Mathf::Clamp(2, 0, 1) == 1 && Mathf::Lerp(0.0f, 4.0f, 0.25f) == 1.0f);
}

TEST(Mathf, PowersOfTwo) {
    // Zero and negative inputs are not powers and give 0. A power maps to itself, 65 goes up to
    // 128, and 1 << 30 is the largest power an int can hold.
    const struct { int in; bool isPower; int next; } cases[] = {
        {0, false, 0}, {1, true, 1}, {2, true, 2}, {3, false, 4}, {64, true, 64}, {65, false, 128},
        {-4, false, 0}, {1 << 30, true, 1 << 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
    }
}

}  // namespace
}  // namespace platform
