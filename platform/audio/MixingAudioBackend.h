#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundMixer.h"

#include <string>
#include <vector>

namespace platform {

// Sound made here: every clip synthesised from its name and length on first use (SoundBank)
// and mixed with pitch, ramps and a limiter (SoundMixer). Where the mixed frames go is the
// subclass's business: a sound card, or a recording.
class MixingAudioBackend : public AudioBackend {
public:
    AudioVoiceId        Play(const AudioClip& clip, const AudioVoiceParams& params) override;
    void                Stop(AudioVoiceId voice) override;
    void                SetPaused(AudioVoiceId voice, bool paused) override;
    void                SetVolume(AudioVoiceId voice, float volume) override;
    void                SetPitch(AudioVoiceId voice, float pitch) override;

    // Synthesises the clips now, so the first shot does not wait for it.
    void                Prepare(const std::vector<AudioClip>& clips);
    int                 PreparedCount() const { return bank.Count(); }
    std::vector<SoundMixer::VoiceState> Voices() const;

protected:
                        MixingAudioBackend();
    // Held around every use of the mixer, for a device that mixes on a thread of its own.
    virtual void        Lock() const {}
    virtual void        Unlock() const {}
    // Mixes frames; the caller holds the lock.
    void                MixFrames(float* out, int frames) { mixer.Mix(out, frames); }
    float               LimiterGain() const { return mixer.LimiterGain(); }

private:
    class Guard;

    SoundBank           bank;
    SoundMixer          mixer;
};

}  // namespace platform
