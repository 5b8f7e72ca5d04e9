#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// Plays nothing and remembers everything: what started (clip, volume, time) and which voices
// are still sounding, for tests and headless runs.
class NullAudioBackend : public AudioBackend {
public:
    struct Record {
        std::string     clipName;
        float           volume = 0.0f;
        float           pitch = 0.0f;
        bool            loop = false;
        bool            oneShot = false;
        float           time = 0.0f;            // unscaled game time when it started
    };
    struct Voice {
        std::string     clipName;
        float           volume = 0.0f;
        float           pitch = 0.0f;
        bool            paused = false;
    };

    AudioVoiceId        Play(const AudioClip& clip, const AudioVoiceParams& params) override;
    void                Stop(AudioVoiceId voice) override;
    void                SetPaused(AudioVoiceId voice, bool paused) override;
    void                SetVolume(AudioVoiceId voice, float volume) override;
    void                SetPitch(AudioVoiceId voice, float pitch) override;

    const std::vector<Record>& Records() const { return records; }
    const std::map<AudioVoiceId, Voice>& Voices() const { return voices; }
    // The sounding voice, or null once stopped.
    const Voice*        FindVoice(AudioVoiceId voice) const;
    void                ClearRecords() { records.clear(); }

private:
    std::vector<Record> records;
    std::map<AudioVoiceId, Voice> voices;
    AudioVoiceId        nextVoice = 1;
};

}  // namespace platform
