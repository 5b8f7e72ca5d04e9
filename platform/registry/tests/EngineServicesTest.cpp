/*
 * Checks that the standard systems are added once per engine and that component names are
 * registered. The engine tests build a bare Engine rather than using the template fixture, so they
 * control which systems exist beforehand. Identity is checked by address, since a second set of
 * systems would otherwise look the same.
 */
#include "platform/anim/AnimatorControllerRegistry.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/nav/NavigationWorld.h"
#include "platform/registry/EngineServices.h"
#include "platform/registry/RegisterPlatformComponents.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(EngineServices, AddsEachStandardSystemOnceAndKeepsTheGivenBackend) {
    Engine engine;
    auto given = std::make_unique<NullAudioBackend>();
    // The raw pointer is taken before ownership moves into the call, so it can be compared with
    // the backend in use.
    AudioBackend* backend = given.get();
    const EngineServices::Systems first = EngineServices::AddStandardSystems(engine, std::move(given));
    EXPECT_EQ(&first.audio.Backend(), backend);
    EXPECT_EQ(engine.GetSystem<AudioSystem>(), &first.audio);
    EXPECT_EQ(engine.GetSystem<AnimatorControllerRegistry>(), &first.animatorControllers);
    EXPECT_EQ(engine.GetSystem<NavigationWorld>(), &first.navigation);

    LogCapture log;
    // The second backend has nowhere to go: the existing AudioSystem keeps the first one and a
    // warning is logged.
    const EngineServices::Systems again = EngineServices::AddStandardSystems(engine, std::make_unique<NullAudioBackend>());
    EXPECT_TRUE(log.Contains("backend given is not used"));
    EXPECT_EQ(&again.audio, &first.audio) << "a second call adds nothing";
    EXPECT_EQ(&again.audio.Backend(), backend);
    EXPECT_EQ(&again.navigation, &first.navigation);
    EXPECT_EQ(&again.animatorControllers, &first.animatorControllers);
}

TEST(EngineServices, WithoutABackendSoundGoesToTheNullBackend) {
    Engine engine;
    const EngineServices::Systems systems = EngineServices::AddStandardSystems(engine);
    // Casting the address gives null on a type mismatch, where casting a reference would throw.
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&systems.audio.Backend()), nullptr);
}

TEST(RegisterPlatformComponents, NamesEveryDataVisiblePlatformComponent) {
    RegisterPlatformComponents();
    for (const char* name : {"Animator", "Animation", "MeshRenderer", "SkinnedMeshRenderer", "Light", "LineRenderer",
                             "TrailRenderer", "Projector", "ParticleSystem", "Camera", "AudioSource", "AudioListener",
                             "NavMeshAgent", "NavMeshSurface"}) {
        // Streaming the name shows which entry of the list is missing.
        EXPECT_TRUE(ComponentRegistry::Has(name)) << name;
    }
}

}  // namespace
}  // namespace platform
