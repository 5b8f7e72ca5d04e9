/*
 * Turns elapsed time into whole frames, mixes them onto the end of the recording and notes the
 * limiter's gain after each block.
 */
#include "platform/audio/OfflineAudioBackend.h"

#include "platform/audio/SoundSynth.h"

#include <cmath>

namespace platform {

void OfflineAudioBackend::Advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) {
        return;
    }
    // The fraction carries over, so rounding never drifts: two steps of 100.5 frames mix 100, then
    // 101.
    owedFrames += static_cast<double>(seconds) * SoundSynth::kSampleRate;
    const auto frames = static_cast<int>(std::floor(owedFrames));
    if (frames <= 0) {
        return;
    }
    owedFrames -= frames;
    // An index rather than a pointer, since resize may move the buffer.
    const std::size_t at = recording.size();
    recording.resize(at + 2 * static_cast<std::size_t>(frames));
    MixFrames(recording.data() + at, frames);
    limiterGains.push_back(LimiterGain());
}

void OfflineAudioBackend::ClearRecording() {
    recording.clear();
    limiterGains.clear();
}

}  // namespace platform
