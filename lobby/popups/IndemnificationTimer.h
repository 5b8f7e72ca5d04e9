#pragma once

#include <cstdint>
#include <string>

namespace game {

// The wait between two reward boxes on the local clock. It counts the whole time left, so the
// box opens once that is 0, and it never asks for more than one interval: a clock set back
// before the last collection restarts the wait instead of stretching it.
class IndemnificationTimer {
public:
                        IndemnificationTimer() = delete;

    // The lobby's delay between boxes, in ticks.
    static std::int64_t IntervalTicks();
    // Ticks left until the next box may be opened: 0 when it may, or when none was ever taken
    // (a take time of 0, or a negative one no clock can give).
    static std::int64_t RemainingTicks(std::int64_t takeTicks, std::int64_t nowTicks);
    static bool         IsAvailable(std::int64_t takeTicks, std::int64_t nowTicks);
    // A take time later than now means the clock went back: now becomes the take time, so the
    // wait is one interval from here. True when it moved.
    static bool         MendTakeTime(std::int64_t& takeTicks, std::int64_t nowTicks);
    // "mm:ss" of the whole seconds left.
    static std::string  CountdownText(std::int64_t remainingTicks);
};

}  // namespace game
