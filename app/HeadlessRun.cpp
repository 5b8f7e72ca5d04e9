#include "app/HeadlessRun.h"

#include "app/Autopilot.h"
#include "app/GameComponents.h"
#include "app/GameScenes.h"
#include "combat/input/ScriptedStickInput.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/registry/EngineServices.h"
#include "platform/sdk/LocalProcess.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>

namespace game {

HeadlessSummary RunHeadless(const HeadlessOptions& options) {
    HeadlessSummary summary;
    summary.seed = options.seed;
    const auto wallStart = std::chrono::steady_clock::now();
    platform::Log::Sink previous = platform::Log::SetSink([&summary](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) {
            ++summary.errors;
        }
        fmt::print(stderr, "[{}] {}\n", level == platform::LogLevel::Error ? "error" : "log", text);
    });
    {
        // Each run starts as a fresh process would, with the profile read from its folder.
        GameDataMgr::ResetAll();
        platform::Engine engine(platform::EngineSettings{.frameRate = options.frameRate, .seed = options.seed});
        platform::EngineServices::AddStandardSystems(engine);
        RegisterGameComponents();
        RegisterGameScenes(engine.Scenes());
        // Ending the app stops the frame loop, so everything is torn down and saved in order.
        platform::Process::Install(std::make_unique<platform::LocalProcess>([&engine] { engine.RequestQuit(); }));
        engine.LoadSceneImmediate(static_cast<int>(BootScene()));
        engine.AddSystem(std::make_unique<ScriptedStickInput>());
        Autopilot pilot(options.seed);
        while (engine.GetTime().unscaledTime < options.seconds - 1e-9 && !engine.QuitRequested() && !pilot.IsDone()) {
            engine.RunFrame();
            pilot.Step(engine);
            ++summary.frames;
        }
        summary.autopilot = pilot.Report();
        summary.run = pilot.Run();
        summary.simulatedSeconds = engine.GetTime().unscaledTime;
        summary.scenesLoaded = engine.ScenesLoaded();
        summary.finalScene = engine.ActiveScene().Name();
        summary.objects = engine.ActiveScene().ObjectCount() + engine.PersistentScene().ObjectCount();
        engine.SendApplicationQuit();
        // Dropped while the platform's asset cache still exists: its destructor asks that cache
        // to unload, which it cannot do among the process's exit handlers.
        ResourceMgr::DestroyInstance();
        platform::Process::Install(nullptr);
    }
    platform::Log::SetSink(std::move(previous));
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

std::string FormatRun(const HeadlessSummary& summary) {
    std::string text = fmt::format("  seed: {}\n", summary.seed);
    if (const std::optional<RunRecord>& run = summary.run) {
        text += fmt::format(
            "  waves cleared: {}\n  kills: {}\n  level: {}\n  score: {}\n  run gold: {}\n  play time: {:.2f} game seconds\n",
            run->wavesCleared, run->kills, run->level, run->score, run->gold, run->playTime);
    } else {
        text += "  no run was finished\n";
    }
    return text + fmt::format("  frames: {}\n", summary.frames);
}

std::string FormatSummary(const HeadlessSummary& summary) {
    std::string text = FormatRun(summary) + fmt::format("  wall time: {:.2f} s\n", summary.wallSeconds);
    text += fmt::format(
        "Headless run: {} frames, {:.1f} s of game time\n"
        "  scenes loaded: {}, last scene: {}\n"
        "  live objects at the end: {}\n"
        "  errors logged: {}\n",
        summary.frames, summary.simulatedSeconds, summary.scenesLoaded, summary.finalScene, summary.objects,
        summary.errors);
    for (const std::string& line : summary.autopilot) {
        text += fmt::format("  autopilot: {}\n", line);
    }
    return text;
}

}  // namespace game
