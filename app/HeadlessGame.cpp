#include "app/HeadlessGame.h"

#include "app/GameComponents.h"
#include "app/GameScenes.h"
#include "combat/input/ScriptedStickInput.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/sdk/LocalProcess.h"

namespace game {

HeadlessGame::HeadlessGame(std::uint32_t seed, float frameRate, std::unique_ptr<platform::AudioBackend> audio) {
    GameDataMgr::ResetAll();
    engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = frameRate, .seed = seed});
    platform::EngineServices::AddStandardSystems(*engine, std::move(audio));
    RegisterGameComponents();
    RegisterGameScenes(engine->Scenes());
    // Ending the app stops the frame loop, so everything is torn down and saved in order.
    platform::Engine* const running = engine.get();
    platform::Process::Install(std::make_unique<platform::LocalProcess>([running] { running->RequestQuit(); }));
    engine->LoadSceneImmediate(static_cast<int>(BootScene()));
    engine->AddSystem(std::make_unique<ScriptedStickInput>());
}

HeadlessGame::~HeadlessGame() {
    engine->SendApplicationQuit();
    // Dropped while the platform's asset cache still exists: its destructor asks that cache
    // to unload, which it cannot do among the process's exit handlers.
    ResourceMgr::DestroyInstance();
    platform::Process::Install(nullptr);
}

}  // namespace game
