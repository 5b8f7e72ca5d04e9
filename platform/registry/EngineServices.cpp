#include "platform/registry/EngineServices.h"

#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationWorld.h"

namespace platform {
namespace {

template <typename T, typename... Args>
T& AddIfMissing(Engine& engine, Args&&... args) {
    if (T* existing = engine.GetSystem<T>()) {
        return *existing;
    }
    return engine.AddSystem(std::make_unique<T>(std::forward<Args>(args)...));
}

}  // namespace

EngineServices::Systems EngineServices::AddStandardSystems(Engine& engine, std::unique_ptr<AudioBackend> audioBackend) {
    if (audioBackend && engine.GetSystem<AudioSystem>() != nullptr) {
        Log::Warning("The engine already has an AudioSystem; the audio backend given is not used");
    }
    AudioSystem& audio = AddIfMissing<AudioSystem>(engine, std::move(audioBackend));
    AnimatorControllerRegistry& animatorControllers = AddIfMissing<AnimatorControllerRegistry>(engine);
    NavigationWorld& navigation = AddIfMissing<NavigationWorld>(engine);
    // Physics: its world is added here (added with the physics hookup).
    return Systems{audio, animatorControllers, navigation};
}

}  // namespace platform
