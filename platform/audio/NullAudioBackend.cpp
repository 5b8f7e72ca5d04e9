/*
 * Keeps two separate books: a bounded history of starts, and a map of voices that later calls
 * change by id. Stopping a voice leaves its record alone, and dropping an old record leaves its
 * voice alone. Calls with an unknown id do nothing.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/time/Time.h"

namespace platform {

AudioVoiceId NullAudioBackend::Play(const AudioClip& clip, const AudioVoiceParams& params) {
    // Ids count up from 1 and are not reused after a Stop.
    const AudioVoiceId id = nextVoice++;
    // Room is made before the push, so the history never exceeds the limit: start 1025 drops the
    // first.
    if (records.size() == kRecordLimit) {
        records.pop_front();
    }
    records.push_back({clip.Name(), params.volume, params.pitch, params.loop, params.oneShot, Time::UnscaledTime()});
    voices[id] = {clip.Name(), params.volume, params.pitch, false};
    return id;
}

void NullAudioBackend::Stop(AudioVoiceId voice) {
    voices.erase(voice);
}

void NullAudioBackend::SetPaused(AudioVoiceId voice, bool paused) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.paused = paused;
    }
}

void NullAudioBackend::SetVolume(AudioVoiceId voice, float volume) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.volume = volume;
    }
}

void NullAudioBackend::SetPitch(AudioVoiceId voice, float pitch) {
    if (const auto found = voices.find(voice); found != voices.end()) {
        found->second.pitch = pitch;
    }
}

const NullAudioBackend::Voice* NullAudioBackend::FindVoice(AudioVoiceId voice) const {
    const auto found = voices.find(voice);
    // Points into the map: later changes show through it, and it stays valid until that voice is
    // stopped.
    return found != voices.end() ? &found->second : nullptr;
}

}  // namespace platform
