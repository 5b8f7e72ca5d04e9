/*
 * Turns the director's running kill totals into progress for the current wave by subtracting the
 * count stored at its start.
 */
#include "stage/WaveProgress.h"

#include "platform/math/Mathf.h"

#include <fmt/format.h>

namespace game {

void WaveProgress::SetRemainWaveInfo(int maxCount, int currentCount) {
    maxRemainWaveCnt = maxCount - currentCount;
    postRemainWaveCurrentCnt = currentCount;
}

float WaveProgress::Value(int currentCount) const {
    if (maxRemainWaveCnt <= 0) {
        return 1.0f;
    }
    // With a target of 50 and 30 kills at the start, 20 are needed; at 33 kills this gives 3 / 20
    // = 0.15.
    return platform::Mathf::Clamp01(static_cast<float>(currentCount - postRemainWaveCurrentCnt) /
                                    static_cast<float>(maxRemainWaveCnt));
}

std::string WaveProgress::Label(int currentCount) const {
    return fmt::format("{}/{}", currentCount - postRemainWaveCurrentCnt, maxRemainWaveCnt);
}

}  // namespace game
