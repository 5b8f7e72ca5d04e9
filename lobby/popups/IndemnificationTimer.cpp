/*
 * Derives the reward box wait from two tick values, the last take time and now. A caller first
 * passes its take time through MendTakeTime, then asks RemainingTicks, from which availability and
 * the countdown text both follow. No state is kept here; the interval is read again on each
 * calculation.
 */
#include "lobby/popups/IndemnificationTimer.h"

#include "foundation/profile/GameDataMgr.h"
#include "platform/text/TextFormat.h"
#include "platform/time/LocalDateTime.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::LocalDateTime;

std::int64_t IndemnificationTimer::IntervalTicks() {
    const double minutes = GameDataMgr::GetIndemnificationTiemLobby();
    return static_cast<std::int64_t>(std::llround(minutes * static_cast<double>(LocalDateTime::kTicksPerMinute)));
}

std::int64_t IndemnificationTimer::RemainingTicks(std::int64_t takeTicks, std::int64_t nowTicks) {
    if (takeTicks <= 0) {
        return 0;
    }
    const std::int64_t interval = IntervalTicks();
    if (nowTicks < takeTicks) {
        return interval;
    }
    const std::int64_t elapsed = nowTicks - takeTicks;
    return elapsed >= interval ? 0 : interval - elapsed;
}

bool IndemnificationTimer::IsAvailable(std::int64_t takeTicks, std::int64_t nowTicks) {
    return RemainingTicks(takeTicks, nowTicks) == 0;
}

bool IndemnificationTimer::MendTakeTime(std::int64_t& takeTicks, std::int64_t nowTicks) {
    if (takeTicks <= nowTicks) {
        return false;
    }
    takeTicks = nowTicks;
    return true;
}

std::string IndemnificationTimer::CountdownText(std::int64_t remainingTicks) {
    // Partial seconds are dropped: 95.9 seconds shows "01:35", and the last fraction shows "00:00"
    // shortly before the box opens. Minutes do not wrap into hours, so 3700 seconds shows "61:40".
    const std::int64_t seconds = std::max<std::int64_t>(remainingTicks, 0) / LocalDateTime::kTicksPerSecond;
    return platform::TextFormat::Format("{0:D2}:{1:D2}", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
}

}  // namespace game
