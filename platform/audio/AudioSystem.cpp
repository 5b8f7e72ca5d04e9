/*
 * Holds the global volumes and hands the backend its time each frame. The setters share one check,
 * so the stored volumes stay in 0..1 and VolumeFactor's product does too.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

void SetVolume(float& target, float value, const char* which) {
    // Tested before the clamp, whose comparisons would let NaN through.
    if (std::isnan(value)) {
        Log::Errorf("{} volume is not a number; kept at {}", which, target);
        return;
    }
    target = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> audioBackend) : backend(std::move(audioBackend)) {
    if (!backend) {
        // Backend() and Render() dereference the pointer unchecked, so it must never stay null.
        backend = std::make_unique<NullAudioBackend>();
    }
}

AudioSystem* AudioSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetEffectsVolume(float value) { SetVolume(effectsVolume, value, "Effects"); }
void AudioSystem::SetMusicVolume(float value) { SetVolume(musicVolume, value, "Music"); }
void AudioSystem::SetListenerVolume(float value) { SetVolume(listenerVolume, value, "Listener"); }

void AudioSystem::Render() {
    backend->Advance(Time::UnscaledDeltaTime());
}

float AudioSystem::VolumeFactor(AudioCategory category) const {
    // Every category but Music counts as effects: at music 0.5 and listener 0.5, Music gives 0.25.
    return (category == AudioCategory::Music ? musicVolume : effectsVolume) * listenerVolume;
}

}  // namespace platform
