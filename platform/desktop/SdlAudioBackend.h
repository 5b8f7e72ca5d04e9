#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Sound through SDL2_mixer, every clip synthesised by SoundSynth from its name on first use
// and kept. Pitch is not applied (the mixer has no resampling per channel).
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // A silent NullAudioBackend, with a log line, when no audio device opens.
    static std::unique_ptr<AudioBackend> Create();
                        ~SdlAudioBackend() override;

    AudioVoiceId        Play(const AudioClip& clip, const AudioVoiceParams& params) override;
    void                Stop(AudioVoiceId voice) override;
    void                SetPaused(AudioVoiceId voice, bool paused) override;
    void                SetVolume(AudioVoiceId voice, float volume) override;
    void                SetPitch(AudioVoiceId voice, float pitch) override;

    // Synthesises the clips now, so the first shot does not wait for it.
    void                Prepare(const std::vector<std::string>& clipNames);
    int                 PreparedCount() const { return static_cast<int>(sounds.size()); }

    // What the mixer is doing with each voice that is still there.
    struct VoiceState {
        AudioVoiceId    voice = 0;
        std::string     clip;
        float           volume = 0.0f;
        bool            paused = false;
    };
    std::vector<VoiceState> Voices() const;

private:
    struct Sound;

                        SdlAudioBackend();
    Sound&              SoundFor(std::string_view name, float length);
    int                 ChannelOf(AudioVoiceId voice) const;

    std::map<std::string, std::unique_ptr<Sound>, std::less<>> sounds;
    std::vector<AudioVoiceId> channelVoices;    // which voice each mixer channel plays
    std::vector<std::string> channelClips;      // and of which clip
    AudioVoiceId        nextVoice = 1;
};

}  // namespace platform
