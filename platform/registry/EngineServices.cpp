/*
 * Sets up the services an engine run depends on, reusing whichever ones the engine already holds,
 * so a second call on the same engine returns references to the same systems.
 */
#include "platform/registry/EngineServices.h"

#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/registry/StaticColliderGeometry.h"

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
    // Has to run before AddIfMissing, because after that call an AudioSystem is present in either
    // case.
    if (audioBackend && engine.GetSystem<AudioSystem>() != nullptr) {
        Log::Warning("The engine already has an AudioSystem; the audio backend given is not used");
    }
    // The backend is forwarded, so it is only consumed when an AudioSystem is built here;
    // otherwise it is destroyed with the parameter.
    AudioSystem& audio = AddIfMissing<AudioSystem>(engine, std::move(audioBackend));
    AnimatorControllerRegistry& animatorControllers = AddIfMissing<AnimatorControllerRegistry>(engine);
    NavigationWorld& navigation = AddIfMissing<NavigationWorld>(engine);
    // A collector installed earlier is kept.
    if (!navigation.HasGeometryCollector()) {
        navigation.SetGeometryCollector(CollectStaticColliderGeometry);
    }
    PhysicsWorld& physics = AddIfMissing<PhysicsWorld>(engine);
    return Systems{audio, animatorControllers, navigation, physics};
}

}  // namespace platform
