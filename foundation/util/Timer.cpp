#include "foundation/util/Timer.h"

#include "platform/time/Time.h"

#include <algorithm>

namespace game {

Timer::Timer(bool realTime) : isRealTime(realTime) {}

Timer::Timer(float timerLength, bool realTime) : length(timerLength), isRealTime(realTime) {}

double Timer::systemTime() const {
    return isRealTime ? platform::Time::RealtimeAsDouble() : platform::Time::TimeAsDouble();
}

void Timer::Start() {
    _time = systemTime();
}

float Timer::time() const {
    return std::clamp(static_cast<float>(systemTime() - _time), 0.0f, std::max(length, 0.0f));
}

bool Timer::timeup() {
    // Compared in double so a period that is a whole number of frames ends on its frame.
    const double elapsed = systemTime() - _time;
    if (elapsed + 1e-6 >= static_cast<double>(length)) {
        Start();
        return true;
    }
    return false;
}

void Timer::SetTimeUp() {
    _time = systemTime() - length;
}

}  // namespace game
