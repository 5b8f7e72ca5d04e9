#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/PeakLimiter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Mixes the sounding voices into stereo: each voice resampled by its pitch (0 freezes it), its
// volume changes and stops ramped over a few milliseconds so nothing clicks, the sum under a
// look-ahead limiter with headroom to spare. Copies of one clip started together (a shotgun's
// pellets hitting five enemies) do not pile up: each further copy is quieter, and past a few
// it is not started. Not thread-safe: a device thread and the game share it under a lock.
class SoundMixer {
public:
    static constexpr int kMaxVoices = 48;
    static constexpr float kCeiling = 0.891f;            // -1 dBFS
    static constexpr float kMaxPitch = 3.0f;
    static constexpr float kTogetherSeconds = 0.03f;     // copies started this close are together
    static constexpr int kMaxTogether = 3;

    using Samples = std::shared_ptr<const std::vector<float>>;

    explicit            SoundMixer(int sampleRate);

    // 0 when the voice is not started (too many copies at once).
    AudioVoiceId        Play(const std::string& clipName, Samples samples, const AudioVoiceParams& params);
    void                Stop(AudioVoiceId voice);
    void                SetPaused(AudioVoiceId voice, bool paused);
    void                SetVolume(AudioVoiceId voice, float volume);
    void                SetPitch(AudioVoiceId voice, float pitch);

    // Fills interleaved stereo frames, -1..1.
    void                Mix(float* out, int frames);

    struct VoiceState {
        AudioVoiceId    voice = 0;
        std::string     clip;
        float           volume = 0.0f;
        float           pitch = 1.0f;
        bool            paused = false;
    };
    // Every voice still there, fading ones excepted.
    std::vector<VoiceState> Voices() const;
    int                 VoiceCount() const { return static_cast<int>(voices.size()); }
    // The limiter's gain on the last frame mixed.
    float               LimiterGain() const { return limiter.Gain(); }

private:
    struct Voice {
        AudioVoiceId    id = 0;
        std::string     clip;
        Samples         samples;
        double          position = 0.0;
        std::int64_t    startedAt = 0;          // the mixer's frame clock
        float           volume = 1.0f;          // as asked
        float           scale = 1.0f;           // for copies started together
        float           gain = 0.0f;            // as heard now, ramping to volume × scale
        float           pitch = 1.0f;
        float           lastPitch = 1.0f;       // keeps a voice moving while it fades
        bool            loop = false;
        bool            paused = false;
        bool            stopping = false;
    };

    Voice*              Find(AudioVoiceId voice);
    float               TogetherScale(const Samples& samples) const;
    void                MakeRoom();
    // False once the voice is over.
    bool                MixVoice(Voice& voice, float* out, int frames);

    int                 sampleRate;
    std::vector<Voice>  voices;
    std::vector<float>  scratch;
    PeakLimiter         limiter;
    std::int64_t        clock = 0;
    float               rampCoefficient;
    AudioVoiceId        nextVoice = 1;
};

}  // namespace platform
