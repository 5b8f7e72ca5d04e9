#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// The device's local date and time in 100-nanosecond ticks since 1 January of year 1, the unit
// the profile keeps the reward box's collection time in. The player may set this clock to
// anything, backwards too; tests install one they set by hand.
class LocalDateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;

    virtual             ~LocalDateTime() = default;

    virtual std::int64_t NowTicks() const = 0;

    // The installed clock; the system's local time until another is installed.
    static LocalDateTime& Current();
    // Replaces the current clock; none puts the system's back.
    static void         Install(std::unique_ptr<LocalDateTime> clock);

    // The ticks of a local date and time on the proleptic Gregorian calendar.
    static std::int64_t Ticks(int year, int month, int day, int hour, int minute, int second);
};

}  // namespace platform
