#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioCategory.h"
#include "platform/audio/AudioClipRegistry.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

#include <memory>

namespace platform {

class AudioSource;

// The engine's sound service: the backend, the clips by name and the global volumes. Without
// one in the engine, AudioSources keep their timelines but make no sound.
class AudioSystem : public EngineSystem {
public:
    // A NullAudioBackend when none is given.
    explicit            AudioSystem(std::unique_ptr<AudioBackend> backend = nullptr);

    // The current engine's audio system, or null.
    static AudioSystem* Current();

    AudioBackend&       Backend() { return *backend; }
    AudioClipRegistry&  Clips() { return clips; }

    // Volumes in 0..1; out-of-range values are clamped, non-numbers ignored with a log line.
    float               EffectsVolume() const { return effectsVolume; }
    void                SetEffectsVolume(float value);
    float               MusicVolume() const { return musicVolume; }
    void                SetMusicVolume(float value);
    float               ListenerVolume() const { return listenerVolume; }
    void                SetListenerVolume(float value);
    // Category volume times listener volume.
    float               VolumeFactor(AudioCategory category) const;

    // The source UISoundPlayer plays through, kept across calls.
    Ref<AudioSource>&   UISource() { return uiSource; }

    // Once a frame, after the sources have had their say: the backend's clock follows the game's.
    void                Render() override;

private:
    std::unique_ptr<AudioBackend> backend;
    AudioClipRegistry   clips;
    float               effectsVolume = 1.0f;
    float               musicVolume = 1.0f;
    float               listenerVolume = 1.0f;
    Ref<AudioSource>    uiSource;
};

}  // namespace platform
