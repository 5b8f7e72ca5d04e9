#pragma once

#include "platform/audio/AudioBackend.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace platform {

// Plays nothing and remembers what started (clip, volume, time) and which voices are still
// sounding, for tests and headless runs. Only the latest kRecordLimit starts are kept, so a long
// headless session does not grow with every sound it ever played.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kRecordLimit = 1024;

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

    // The latest starts, oldest first.
    const std::deque<Record>& Records() const { return records; }
    const std::map<AudioVoiceId, Voice>& Voices() const { return voices; }
    // The sounding voice, or null once stopped.
    const Voice*        FindVoice(AudioVoiceId voice) const;
    void                ClearRecords() { records.clear(); }

private:
    std::deque<Record>  records;
    std::map<AudioVoiceId, Voice> voices;
    AudioVoiceId        nextVoice = 1;
};

}  // namespace platform
