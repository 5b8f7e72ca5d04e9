/*
 * Ties each audio component type to its name, so it must run before anything looks those names up.
 */
#include "platform/audio/RegisterAudioComponents.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace platform {

void RegisterAudioComponents() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace platform
