/*
 * Forwards access to the current local clock to a shared service slot and converts calendar dates
 * to ticks.
 */
#include "platform/time/LocalDateTime.h"

#include "platform/base/ServiceSlot.h"
#include "platform/time/SystemLocalDateTime.h"

#include <chrono>

namespace platform {

using LocalDateTimeSlot = ServiceSlot<LocalDateTime, SystemLocalDateTime>;

LocalDateTime& LocalDateTime::Current() {
    return LocalDateTimeSlot::Current();
}

void LocalDateTime::Install(std::unique_ptr<LocalDateTime> clock) {
    LocalDateTimeSlot::Install(std::move(clock));
}

std::int64_t LocalDateTime::Ticks(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    // Day zero of the count: 1 January of year 1 at midnight gives 0 ticks, and the next midnight
    // 864,000,000,000.
    constexpr sys_days kYearOne = std::chrono::year(1) / January / 1;
    const sys_days date = std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                          std::chrono::day(static_cast<unsigned>(day));
    // The 64-bit day count keeps the arithmetic below in 64 bits, where an int would overflow.
    const std::int64_t days = (date - kYearOne).count();
    const std::int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * kTicksPerSecond;
}

}  // namespace platform
