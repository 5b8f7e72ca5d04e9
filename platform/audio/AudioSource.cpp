/*
 * Runs one main voice and a fixed set of one-shot voices, each with its own timeline. Play and
 * PlayOneShot go through StartVoice, which asks the backend for a sound; Update then moves the
 * timelines on, ends finished voices through EndVoice and sends changed levels. The timelines
 * decide when a sound is over, so playback state works even without an AudioSystem. The paused
 * flag is shared by all voices and halts Update entirely.
 */
#include "platform/audio/AudioSource.h"

#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr std::array<EnumName<AudioCategory>, 2> kCategoryNames{{
    {"Effect", AudioCategory::Effect},
    {"Music", AudioCategory::Music},
}};

}  // namespace

void AudioSource::ReadFields(const FieldReader& fields) {
    std::string clipName;
    fields.Read("clip", clipName);
    if (!clipName.empty()) {
        SetClip(clipName);
    }
    fields.Read("category", category, kCategoryNames);
    float givenVolume = volume;
    fields.Read("volume", givenVolume);
    // Goes through the setter so that template values are clamped as well.
    SetVolume(givenVolume);
    fields.Read("pitch", pitch);
    fields.Read("loop", loop);
    fields.Read("mute", mute);
    fields.Read("playOnAwake", playOnAwake);
    fields.Read("spatialBlend", spatialBlend);
}

bool AudioSource::SetClip(std::string_view clipName) {
    AudioSystem* system = AudioSystem::Current();
    std::shared_ptr<const AudioClip> found = system != nullptr ? system->Clips().Find(clipName) : nullptr;
    if (!found) {
        // Only the missing system is logged here, since Find reports unknown names itself. Either
        // way the previous clip stays.
        if (system == nullptr) {
            Log::Errorf("AudioSource on '{}': no AudioSystem to find clip '{}'", Name(), clipName);
        }
        return false;
    }
    clip = std::move(found);
    return true;
}

void AudioSource::SetVolume(float value) {
    // NaN would pass through clamp unchanged, so it is caught first and the old volume kept.
    volume = std::isnan(value) ? volume : std::clamp(value, 0.0f, 1.0f);
}

float AudioSource::EffectiveVolume() const {
    if (mute) {
        return 0.0f;
    }
    const AudioSystem* system = AudioSystem::Current();
    return volume * (system != nullptr ? system->VolumeFactor(category) : 1.0f);
}

// The call may end the voice it is given: slots are only marked inactive, never removed, so the
// loop stays valid.
template <typename Call>
void AudioSource::ForEachActiveVoice(Call call) {
    if (main.active) {
        call(main);
    }
    for (Voice& voice : oneShots) {
        if (voice.active) {
            call(voice);
        }
    }
}

void AudioSource::StartVoice(Voice& voice, std::shared_ptr<const AudioClip> voiceClip, float volumeScale, bool voiceLoop,
                             bool oneShot) {
    // Stops whatever the slot still plays; otherwise its id would be overwritten and that sound
    // could no longer be stopped.
    EndVoice(voice);
    voice.clip = std::move(voiceClip);
    voice.position = 0.0f;
    voice.volumeScale = volumeScale;
    voice.loop = voiceLoop;
    voice.startFrame = Time::FrameCount();
    voice.active = true;
    if (AudioSystem* system = AudioSystem::Current()) {
        // Without a system the id stays 0, and the voice runs silently to its end.
        voice.id = system->Backend().Play(*voice.clip, {EffectiveVolume() * volumeScale, pitch, voiceLoop, oneShot});
    }
}

void AudioSource::EndVoice(Voice& voice) {
    if (voice.active && voice.id != 0) {
        if (AudioSystem* system = AudioSystem::Current()) {
            system->Backend().Stop(voice.id);
        }
    }
    voice.active = false;
    voice.id = 0;
    voice.position = 0.0f;
}

void AudioSource::Play() {
    if (!clip) {
        return;
    }
    // Needed first, because Update does nothing while paused and the new voice would never
    // advance. Paused one-shots resume as well.
    UnPause();
    StartVoice(main, clip, 1.0f, loop, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warningf("AudioSource on '{}': PlayOneShot without a clip", Name());
        return;
    }
    // A free slot, or else the one-shot furthest along makes room.
    Voice* slot = &oneShots.front();
    for (Voice& voice : oneShots) {
        if (!voice.active) {
            slot = &voice;
            break;
        }
        // Compares seconds played, not seconds left: among busy slots at 0.2, 1.5 and 0.9, the one
        // at 1.5 is replaced.
        if (voice.position > slot->position) {
            slot = &voice;
        }
    }
    StartVoice(*slot, std::move(oneShot), volumeScale, false, true);
}

void AudioSource::Pause() {
    if (paused) {
        return;
    }
    paused = true;
    AudioSystem* system = AudioSystem::Current();
    ForEachActiveVoice([system](Voice& voice) {
        if (system != nullptr && voice.id != 0) {
            system->Backend().SetPaused(voice.id, true);
        }
    });
}

void AudioSource::UnPause() {
    if (!paused) {
        return;
    }
    paused = false;
    AudioSystem* system = AudioSystem::Current();
    ForEachActiveVoice([system](Voice& voice) {
        if (system != nullptr && voice.id != 0) {
            system->Backend().SetPaused(voice.id, false);
        }
    });
}

void AudioSource::Stop() {
    paused = false;
    ForEachActiveVoice([this](Voice& voice) { EndVoice(voice); });
}

bool AudioSource::IsPlaying() const {
    if (paused) {
        return false;
    }
    return main.active || std::any_of(oneShots.begin(), oneShots.end(), [](const Voice& voice) { return voice.active; });
}

// Applies on every enable, not just the first. As OnDisable stops everything, the clip starts over
// and does not resume.
void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::AdvanceVoice(Voice& voice, float seconds) {
    // Otherwise a clip shorter than this frame's step could end in the very frame it started.
    if (voice.startFrame == Time::FrameCount()) {
        return;
    }
    voice.position += seconds;
    const float length = voice.clip->Length();
    if (voice.position < length) {
        return;
    }
    // A loop keeps its overshoot: at length 0.6, position 1.3 becomes 0.1. A zero-length clip ends
    // even when looping, since fmod by 0 gives NaN.
    if (voice.loop && length > 0.0f) {
        voice.position = std::fmod(voice.position, length);
        return;
    }
    EndVoice(voice);
}

void AudioSource::ApplyLevels() {
    const float heard = EffectiveVolume();
    // Spares the backend calls while nothing changed; new voices already got their levels in
    // StartVoice.
    if (heard == appliedVolume && pitch == appliedPitch) {
        return;
    }
    appliedVolume = heard;
    appliedPitch = pitch;
    AudioSystem* system = AudioSystem::Current();
    if (system == nullptr) {
        return;
    }
    ForEachActiveVoice([system, heard, this](Voice& voice) {
        if (voice.id != 0) {
            system->Backend().SetVolume(voice.id, heard * voice.volumeScale);
            system->Backend().SetPitch(voice.id, pitch);
        }
    });
}

void AudioSource::Update() {
    if (paused) {
        return;
    }
    // Timelines only run forward: pitch -2 advances at 2, pitch 5 at 3, and pitch 0 stands still.
    // The backend still receives the pitch as set.
    const float pace = std::isfinite(pitch) ? std::min(std::fabs(pitch), kMaxPitch) : 1.0f;
    const float seconds = Time::UnscaledDeltaTime() * pace;
    ForEachActiveVoice([this, seconds](Voice& voice) { AdvanceVoice(voice, seconds); });
    // Comes after advancing, so voices that have just ended are left out.
    ApplyLevels();
}

}  // namespace platform
