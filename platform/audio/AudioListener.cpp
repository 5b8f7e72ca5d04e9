/*
 * Forwards the static listener volume to the current AudioSystem; without one, reads give 1 and
 * writes are dropped with a warning, so callers need no check.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"

namespace platform {

float AudioListener::Volume() {
    const AudioSystem* system = AudioSystem::Current();
    return system != nullptr ? system->ListenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float value) {
    AudioSystem* system = AudioSystem::Current();
    if (system == nullptr) {
        Log::Warning("Listener volume set without an AudioSystem; ignored");
        return;
    }
    system->SetListenerVolume(value);
}

}  // namespace platform
