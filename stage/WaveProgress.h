#pragma once

#include <string>

namespace game {

// The wave's progress as the HUD shows it: kills since the wave began against the kills the
// wave still needed then, as a bar value and a "done/needed" label.
class WaveProgress {
public:
    int                 maxRemainWaveCnt = 0;
    int                 postRemainWaveCurrentCnt = 0;

    // The director's cumulative kill target and its kill count when the wave began.
    void                SetRemainWaveInfo(int maxCount, int currentCount);
    // The bar's value for the kill count, 0 to 1. A wave that needs no kills reads as full.
    float               Value(int currentCount) const;
    // "3/20".
    std::string         Label(int currentCount) const;
};

}  // namespace game
