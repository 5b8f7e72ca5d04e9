/*
 * Checks the ten-minute wait between two collections as plain arithmetic on tick counts, with the
 * take time and the current time both passed in. The time left decides whether collecting is open
 * and, while it is not, supplies the countdown text. A separate test covers the repair of a stored
 * take time that lies ahead of the clock.
 */
#include "lobby/popups/IndemnificationTimer.h"
#include "platform/time/FakeLocalDateTime.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using Timer = IndemnificationTimer;

std::int64_t At(int hour, int minute, int second, int tenths = 0) {
    return platform::FakeLocalDateTime::At(hour, minute, second, tenths);
}

struct TimerCase {
    const char*         why;
    std::int64_t        takeTicks;
    std::int64_t        nowTicks;
    bool                available;
    const char*         countdown;   // shown while not available
};

class IndemnificationTimerCases : public ::testing::TestWithParam<TimerCase> {};

TEST_P(IndemnificationTimerCases, CountsTheWholeTimeLeftAndOpensAtZero) {
    const TimerCase& c = GetParam();
    const std::int64_t remaining = Timer::RemainingTicks(c.takeTicks, c.nowTicks);
    EXPECT_EQ(Timer::IsAvailable(c.takeTicks, c.nowTicks), c.available) << c.why;
    // With the clock behind the take time the plain difference grows past the interval: taken at
    // 12:00 and read at 11:00 it is 70 minutes, which has to be capped at ten.
    EXPECT_LE(remaining, Timer::IntervalTicks()) << c.why;
    if (!c.available) {
        EXPECT_EQ(Timer::CountdownText(remaining), c.countdown) << c.why;
    }
}

// Seconds are cut, not rounded: half a second after collecting, 599.5 s are left and show as
// 09:59; with 0.5 s left the text is 00:00 but collecting stays closed. Take times of zero or
// below count as never collected. A second is 10,000,000 ticks, so a day needs the 64-bit LL
// product.
INSTANTIATE_TEST_SUITE_P(
    Cases, IndemnificationTimerCases,
    ::testing::Values(TimerCase{"never collected", 0, At(12, 0, 0), true, ""},
                      TimerCase{"a take time no clock gives", -5, At(12, 0, 0), true, ""},
                      TimerCase{"collected this instant", At(12, 0, 0), At(12, 0, 0), false, "10:00"},
                      TimerCase{"within the first second", At(12, 0, 0), At(12, 0, 0, 5), false, "09:59"},
                      TimerCase{"lobby reopened at 12:05:30", At(12, 0, 0), At(12, 5, 30), false, "04:30"},
                      TimerCase{"whole minutes left still wait", At(12, 0, 0), At(12, 9, 0), false, "01:00"},
                      TimerCase{"under a second left still waits", At(12, 0, 0), At(12, 9, 59, 5), false, "00:00"},
                      TimerCase{"at 12:10", At(12, 0, 0), At(12, 10, 0), true, ""},
                      TimerCase{"hours later", At(12, 0, 0), At(18, 0, 0), true, ""},
                      TimerCase{"clock an hour behind the take time", At(12, 0, 0), At(11, 0, 0), false, "10:00"},
                      TimerCase{"clock set back so exactly an hour is left", At(12, 0, 0), At(11, 10, 0), false,
                                "10:00"},
                      TimerCase{"clock a day behind", At(12, 0, 0), At(12, 0, 0) - 24LL * 3600 * 10'000'000, false,
                                "10:00"}));

TEST(IndemnificationTimer, AClockSetBackMovesTheTakeTimeToNow) {
    std::int64_t take = At(12, 0, 0);
    EXPECT_TRUE(Timer::MendTakeTime(take, At(11, 0, 0)));
    EXPECT_EQ(take, At(11, 0, 0));
    // The take time is now 11:00, which is not ahead of 11:05, so the five minutes already waited
    // are kept.
    EXPECT_FALSE(Timer::MendTakeTime(take, At(11, 5, 0))) << "a clock running forward changes nothing";
    EXPECT_EQ(take, At(11, 0, 0));
    // Zero stands for never collected and must not be turned into a real take time.
    std::int64_t never = 0;
    EXPECT_FALSE(Timer::MendTakeTime(never, At(11, 0, 0)));
    EXPECT_EQ(never, 0);
}

}  // namespace
}  // namespace game::testing
