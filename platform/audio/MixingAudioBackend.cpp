/*
 * Puts a lock around a SoundMixer and feeds it samples from a SoundBank. Play fetches the samples
 * first and locks only to start the voice; the other voice calls lock for their whole length. The
 * bank is used outside the lock, so Play and Prepare rely on not running at the same time as each
 * other.
 */
#include "platform/audio/MixingAudioBackend.h"

#include "platform/audio/SoundSynth.h"

namespace platform {

// Scoped lock: Unlock runs on every way out, after the return value is built, so Voices() finishes
// its copy while still locked.
class MixingAudioBackend::Guard {
public:
    explicit            Guard(const MixingAudioBackend& backend) : backend(backend) { backend.Lock(); }
                        ~Guard() { backend.Unlock(); }
                        Guard(const Guard&) = delete;
    Guard&              operator=(const Guard&) = delete;

private:
    const MixingAudioBackend& backend;
};

MixingAudioBackend::MixingAudioBackend() : mixer(SoundSynth::kSampleRate) {}

AudioVoiceId MixingAudioBackend::Play(const AudioClip& clip, const AudioVoiceParams& params) {
    // Made before the lock, so the device never waits on a synthesis.
    SoundMixer::Samples samples = bank.Get(clip.Name(), clip.Length());
    const Guard guard(*this);
    return mixer.Play(clip.Name(), std::move(samples), params);
}

void MixingAudioBackend::Stop(AudioVoiceId voice) {
    const Guard guard(*this);
    mixer.Stop(voice);
}

void MixingAudioBackend::SetPaused(AudioVoiceId voice, bool paused) {
    const Guard guard(*this);
    mixer.SetPaused(voice, paused);
}

void MixingAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    const Guard guard(*this);
    mixer.SetVolume(voice, volume);
}

void MixingAudioBackend::SetPitch(AudioVoiceId voice, float pitch) {
    const Guard guard(*this);
    mixer.SetPitch(voice, pitch);
}

void MixingAudioBackend::Prepare(const std::vector<AudioClip>& clips) {
    for (const AudioClip& clip : clips) {
        // The result is dropped on purpose: the bank keeps the samples, and a repeated name costs
        // only a lookup.
        bank.Get(clip.Name(), clip.Length());
    }
}

std::vector<SoundMixer::VoiceState> MixingAudioBackend::Voices() const {
    const Guard guard(*this);
    return mixer.Voices();
}

}  // namespace platform
