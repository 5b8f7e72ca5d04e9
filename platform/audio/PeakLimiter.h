#pragma once

#include <vector>

namespace platform {

// Keeps the mix under a ceiling without audible clipping: it looks a little ahead, so the gain
// is already down when a peak arrives, and lets go slowly afterwards. The output is delayed by
// the look-ahead. Whatever still pokes above the ceiling is clamped to it.
class PeakLimiter {
public:
                        PeakLimiter(float ceiling, float lookAheadSeconds, float releaseSeconds, int sampleRate);

    // Interleaved stereo, in place.
    void                Process(float* samples, int frames);
    // The gain applied to the last frame: 1 while nothing is being held down.
    float               Gain() const { return gain; }

private:
    float               ceiling;
    std::vector<float>  delay;                  // look-ahead, interleaved
    std::size_t         delayAt = 0;
    float               envelope = 0.0f;
    float               gain = 1.0f;
    float               attackCoefficient;
    float               releaseCoefficient;
    float               holdCoefficient;
};

}  // namespace platform
