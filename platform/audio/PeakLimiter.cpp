/*
 * Delays the sound by a ring buffer while the gain reacts to the undelayed input. Envelope, gain
 * and buffer carry over between calls, so a stream may be cut into blocks of any size.
 */
#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

PeakLimiter::PeakLimiter(float limit, float lookAheadSeconds, float releaseSeconds, int sampleRate)
    : ceiling(limit),
      delay(2 * std::max<std::size_t>(1, static_cast<std::size_t>(lookAheadSeconds * static_cast<float>(sampleRate))), 0.0f) {
    const float lookAhead = static_cast<float>(delay.size() / 2);
    // Down to within 1 % of the wanted gain before the peak leaves the look-ahead.
    attackCoefficient = 1.0f - std::exp(-4.6f / lookAhead);
    releaseCoefficient = 1.0f - std::exp(-1.0f / (releaseSeconds * static_cast<float>(sampleRate)));
    // The peak level is held over the look-ahead before it may fall.
    holdCoefficient = std::exp(-1.0f / (lookAhead * 2.0f));
}

void PeakLimiter::Process(float* samples, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        float& left = samples[2 * frame];
        float& right = samples[2 * frame + 1];
        // One peak for both channels gives them one gain, which keeps the stereo balance.
        const float peak = std::max(std::fabs(left), std::fabs(right));
        envelope = std::max(peak, envelope * holdCoefficient);
        // With a ceiling of 0.891, an envelope of 1.782 asks for a gain of 0.5.
        const float wanted = envelope > ceiling ? ceiling / envelope : 1.0f;
        gain += (wanted - gain) * (wanted < gain ? attackCoefficient : releaseCoefficient);
        // The slot holds the oldest frame, so it must be read before the new one replaces it. The
        // buffer starts as zeros, so the output opens with a look-ahead's worth of silence.
        const float delayedLeft = delay[delayAt];
        const float delayedRight = delay[delayAt + 1];
        delay[delayAt] = left;
        delay[delayAt + 1] = right;
        delayAt = (delayAt + 2) % delay.size();
        left = std::clamp(delayedLeft * gain, -ceiling, ceiling);
        right = std::clamp(delayedRight * gain, -ceiling, ceiling);
    }
}

}  // namespace platform
