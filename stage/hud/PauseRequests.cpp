/*
 * Counts the holds, so only the steps from zero to one and back touch the time scale.
 */
#include "stage/hud/PauseRequests.h"

#include "foundation/util/CustomMathf.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace game {

void PauseRequests::Hold() {
    if (count == 0) {
        // Read before time stops; read afterwards, the last release would restore 0.
        savedTimeScale = platform::Time::TimeScale();
        CustomMathf::SetTimeScale(0.0f);
    }
    ++count;
}

void PauseRequests::Release() {
    if (count == 0) {
        platform::Log::Warning("PauseRequests: release without a hold; ignored");
        return;
    }
    --count;
    if (count == 0) {
        CustomMathf::SetTimeScale(savedTimeScale);
    }
}

}  // namespace game
