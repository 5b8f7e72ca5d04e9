#pragma once

#include "platform/audio/AudioClip.h"

#include <cstdint>

namespace platform {

using AudioVoiceId = std::uint32_t;             // 0: no voice

struct AudioVoiceParams {
    float               volume = 1.0f;          // final volume, all global volumes applied
    float               pitch = 1.0f;
    bool                loop = false;
    bool                oneShot = false;
};

// Where sounds are actually made. AudioSources keep their own timelines and tell the backend
// to start, stop, pause and re-level voices; a backend never calls back.
class AudioBackend {
public:
    virtual             ~AudioBackend() = default;
    virtual AudioVoiceId Play(const AudioClip& clip, const AudioVoiceParams& params) = 0;
    virtual void        Stop(AudioVoiceId voice) = 0;
    virtual void        SetPaused(AudioVoiceId voice, bool paused) = 0;
    virtual void        SetVolume(AudioVoiceId voice, float volume) = 0;
    virtual void        SetPitch(AudioVoiceId voice, float pitch) = 0;
    // The game's unscaled clock moved on by this much; a backend that keeps time of its own
    // (a sound card) has nothing to do.
    virtual void        Advance(float seconds) { (void)seconds; }
};

}  // namespace platform
