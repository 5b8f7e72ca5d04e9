/*
 * Runs the game without a window, frame by frame with the autopilot, and gathers the outcome in a
 * summary that the two formatters turn into text. A log sink counts errors for as long as the game
 * lives.
 */
#include "app/HeadlessRun.h"

#include "app/Autopilot.h"
#include "app/HeadlessGame.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <fmt/format.h>

#include <chrono>

namespace game {

HeadlessSummary RunHeadless(const HeadlessOptions& options) {
    HeadlessSummary summary;
    summary.seed = options.seed;
    const auto wallStart = std::chrono::steady_clock::now();
    // The sink holds a reference to the local summary, so the previous sink must be back in place
    // before this function returns.
    platform::Log::Sink previous = platform::Log::SetSink([&summary](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) {
            ++summary.errors;
            summary.errorLines.emplace_back(text);
        }
        fmt::print(stderr, "[{}] {}\n", level == platform::LogLevel::Error ? "error" : "log", text);
    });
    {
        // The inner scope ends the game before the old sink returns, so errors logged while it
        // quits and is torn down are still counted.
        HeadlessGame game(options.seed, options.frameRate);
        platform::Engine& engine = game.Engine();
        Autopilot pilot(options.seed);
        // Frame times add up with rounding: 10 seconds at 60 frames a second should take 600
        // frames, and the small tolerance prevents an extra one when the sum lands a hair below
        // 10.
        while (engine.GetTime().unscaledTime < options.seconds - 1e-9 && !engine.QuitRequested() && !pilot.IsDone()) {
            engine.RunFrame();
            pilot.Step(engine);
            ++summary.frames;
        }
        // Everything taken from the pilot and the engine has to be copied here, as both are gone
        // after the scope.
        summary.autopilot = pilot.Report();
        summary.started = pilot.StartedRun();
        summary.run = pilot.Run();
        summary.simulatedSeconds = engine.GetTime().unscaledTime;
        summary.scenesLoaded = engine.ScenesLoaded();
        summary.finalScene = engine.ActiveScene().Name();
        // Objects in the persistent scene live outside the active one, so both are added.
        summary.objects = engine.ActiveScene().ObjectCount() + engine.PersistentScene().ObjectCount();
    }
    platform::Log::SetSink(std::move(previous));
    summary.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return summary;
}

// Without a finished run a single line takes the place of the results, while the seed and frame
// count are printed either way.
std::string FormatRun(const HeadlessSummary& summary) {
    std::string text = fmt::format("  seed: {}\n", summary.seed);
    if (const std::optional<RunRecord>& run = summary.run) {
        text += fmt::format(
            "  waves cleared: {}\n  kills: {}\n  level: {}\n  score: {}\n"
            "  run gold: {} ({} picked up, {} wave bonus); the result paid {}\n"
            "  lobby gold: {} before the run, {} after\n  play time: {:.2f} game seconds\n"
            "  skill: {} used {} times\n",
            run->wavesCleared, run->kills, run->level, run->score, run->gold, run->pickedGold, run->waveBonus,
            run->paidGold, run->goldBefore, run->goldAfter, run->playTime, run->skill.empty() ? "none" : run->skillName,
            run->skillsUsed);
    } else {
        text += "  no run was finished\n";
    }
    return text + fmt::format("  frames: {}\n", summary.frames);
}

// Puts the run's lines first, then adds the wall time, engine totals and one line for each
// autopilot entry.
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
