/*
 * Passes the two global volumes to and from the current AudioSystem, which holds the values;
 * nothing is stored here. Setters go through SystemFor, which warns when there is no system, while
 * getters quietly fall back to 1.
 */
#include "platform/audio/AudioSettings.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

namespace platform {
namespace {

// May return null after logging, so callers must test the result.
AudioSystem* SystemFor(const char* what) {
    AudioSystem* system = AudioSystem::Current();
    if (system == nullptr) {
        Log::Warningf("{} volume set without an AudioSystem; ignored", what);
    }
    return system;
}

}  // namespace

float AudioSettings::EffectsVolume() {
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? system->EffectsVolume() : 1.0f;
}

void AudioSettings::SetEffectsVolume(float value) {
    if (AudioSystem* system = SystemFor("Effects")) {
        system->SetEffectsVolume(value);
    }
}

float AudioSettings::MusicVolume() {
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? system->MusicVolume() : 1.0f;
}

void AudioSettings::SetMusicVolume(float value) {
    if (AudioSystem* system = SystemFor("Music")) {
        system->SetMusicVolume(value);
    }
}

}  // namespace platform
