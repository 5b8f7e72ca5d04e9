#pragma once

#include "platform/time/LocalDateTime.h"

#include <cstdint>

namespace platform {

// A local clock the test sets by hand, on one day.
class FakeLocalDateTime final : public LocalDateTime {
public:
    static constexpr int kYear = 2027, kMonth = 1, kDay = 2;

    std::int64_t        now = At(12, 0, 0);

    std::int64_t        NowTicks() const override { return now; }

    // A time of the fake's day, with tenths of a second.
    static std::int64_t At(int hour, int minute, int second, int tenths = 0) {
        return Ticks(kYear, kMonth, kDay, hour, minute, second) + tenths * (kTicksPerSecond / 10);
    }
};

}  // namespace platform
