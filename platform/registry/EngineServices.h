#pragma once

#include "platform/audio/AudioBackend.h"

#include <memory>

namespace platform {

class AnimatorControllerRegistry;
class AudioSystem;
class Engine;
class NavigationWorld;
class PhysicsWorld;

// The platform systems every run needs, added in one call by the app and by tests.
class EngineServices {
public:
    struct Systems {
        AudioSystem&    audio;
        AnimatorControllerRegistry& animatorControllers;
        NavigationWorld& navigation;
        PhysicsWorld&   physics;
    };

    // Adds what the engine lacks: the AudioSystem (on the given backend, a NullAudioBackend
    // when none; ignored when the engine already has an AudioSystem), the
    // AnimatorControllerRegistry, the NavigationWorld (fed from the static colliders) and the
    // PhysicsWorld. Returns the engine's systems.
    static Systems      AddStandardSystems(Engine& engine, std::unique_ptr<AudioBackend> audioBackend = nullptr);
};

}  // namespace platform
