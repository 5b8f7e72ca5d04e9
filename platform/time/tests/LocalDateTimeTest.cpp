/*
 * Checks the tick count against known dates, and that the current clock can be replaced by a fake
 * and restored.
 */
#include "platform/time/FakeLocalDateTime.h"
#include "platform/time/LocalDateTime.h"
#include "platform/time/SystemLocalDateTime.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

TEST(LocalDateTimeTicks, CountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(LocalDateTime::Ticks(1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(LocalDateTime::Ticks(1970, 1, 1, 0, 0, 0), 621355968000000000) << "the Unix epoch";
    // Two days rather than one, because 29 February lies between the dates; the equal times of day
    // cancel out.
    EXPECT_EQ(LocalDateTime::Ticks(2000, 3, 1, 0, 0, 1) - LocalDateTime::Ticks(2000, 2, 28, 0, 0, 1),
              2 * 24 * 3600 * LocalDateTime::kTicksPerSecond) << "2000 was a leap year";
}

TEST(LocalDateTimeClock, AnInstalledClockAnswersUntilTheSystemsIsPutBack) {
    auto fake = std::make_unique<FakeLocalDateTime>();
    // Install takes over the unique_ptr, so this plain pointer is the way to set the fake's time
    // afterwards.
    FakeLocalDateTime* clock = fake.get();
    LocalDateTime::Install(std::move(fake));
    clock->now = FakeLocalDateTime::At(23, 59, 59);
    EXPECT_EQ(LocalDateTime::Current().NowTicks(), FakeLocalDateTime::At(23, 59, 59));

    // Also keeps the fake clock from reaching later tests in the same process.
    LocalDateTime::Install(nullptr);
    EXPECT_NE(dynamic_cast<SystemLocalDateTime*>(&LocalDateTime::Current()), nullptr);
    EXPECT_GT(LocalDateTime::Current().NowTicks(), LocalDateTime::Ticks(2020, 1, 1, 0, 0, 0)) << "the system's clock";
}

}  // namespace
}  // namespace platform
