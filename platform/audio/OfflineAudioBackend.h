#pragma once

#include "platform/audio/MixingAudioBackend.h"

#include <vector>

namespace platform {

// The real mix without a sound card: every frame of the game mixes as many samples as its
// unscaled time lasted and keeps them, so a test can listen to a scripted fight afterwards.
class OfflineAudioBackend final : public MixingAudioBackend {
public:
    void                Advance(float seconds) override;

    // Interleaved stereo frames at SoundSynth::kSampleRate, everything mixed so far.
    const std::vector<float>& Recording() const { return recording; }
    // The limiter's gain at each mixed frame's end, one value per game frame.
    const std::vector<float>& LimiterGains() const { return limiterGains; }
    void                ClearRecording();

private:
    std::vector<float>  recording;
    std::vector<float>  limiterGains;
    double              owedFrames = 0.0;
};

}  // namespace platform
