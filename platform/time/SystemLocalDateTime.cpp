/*
 * Gives local wall-clock time in ticks since the start of year one, by adding the Unix epoch, the
 * time elapsed since it and the zone offset.
 */
#include "platform/time/SystemLocalDateTime.h"

#include <chrono>
#include <ctime>

namespace platform {

std::int64_t SystemLocalDateTime::NowTicks() const {
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    // Needed only for tm_gmtoff, the seconds east of UTC: 7200 at UTC+2.
    localtime_r(&seconds, &local);
    const std::int64_t unixTicks = duration_cast<duration<std::int64_t, std::ratio<1, kTicksPerSecond>>>(
                                       now.time_since_epoch()).count();
    return Ticks(1970, 1, 1, 0, 0, 0) + unixTicks + static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
}

}  // namespace platform
