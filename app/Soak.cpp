/*
 * Plays a series of runs in one process and judges them by crashes, profile faults and memory
 * growth. RunSoak keeps one game alive across runs and gives each run its own SoakRunPlayer, which
 * steps the engine and the SoakRun together while a ledger watches the shared profile. What a run
 * leaves behind becomes a SoakRunReport, and the SoakReport methods work out their verdicts from
 * that list. FormatSoakReport puts the whole into text.
 */
#include "app/Soak.h"

#include "app/HeadlessGame.h"
#include "app/ProfileLedger.h"
#include "foundation/profile/GameDataMgr.h"
#include "lobby/LobbyMain.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/storage/ScopedDataFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>

namespace game {
namespace {

constexpr SoakRun::Phase kEveryPhase[] = {SoakRun::Phase::Lobby, SoakRun::Phase::Run, SoakRun::Phase::Revival,
                                          SoakRun::Phase::Result, SoakRun::Phase::BackInLobby};

bool LobbyOpen() {
    const LobbyMain* lobby = LobbyMain::instance.Get();
    return lobby != nullptr && lobby->IsOpened();
}

// Joins the names of the phases the run did not enter, as in "revival, result"; empty when it
// entered them all.
std::string MissedPhases(const SoakRun& run) {
    std::string missed;
    for (const SoakRun::Phase phase : kEveryPhase) {
        if (!run.Saw(phase)) {
            missed += missed.empty() ? SoakRun::PhaseName(phase) : fmt::format(", {}", SoakRun::PhaseName(phase));
        }
    }
    return missed;
}

// One run from the lobby the game is in (or boots to) back to a lobby.
class SoakRunPlayer {
public:
    // Run 3 of a soak with seed 5 plays with seed 7, so it can be played again as the first run of
    // a soak with seed 7, though then with a fresh profile.
    SoakRunPlayer(const SoakOptions& options, int number) : options(options), run(options.seed + number - 1, options.run) {
        report.number = number;
        report.seed = options.seed + static_cast<std::uint32_t>(number - 1);
    }

    SoakRunReport       Play(platform::Engine& engine, long& frames);

private:
    void                PlayFrames(platform::Engine& engine, long& frames);
    void                Settle();

    // Held by reference: the options must outlive the player.
    const SoakOptions&  options;
    SoakRun             run;
    std::optional<ProfileLedger> ledger;    // from the first frame a lobby is open
    SoakRunReport       report;
};

SoakRunReport SoakRunPlayer::Play(platform::Engine& engine, long& frames) {
    const double start = engine.GetTime().unscaledTime;
    try {
        // Frames finished before a throw stay in the total, as the counter belongs to the caller.
        PlayFrames(engine, frames);
    } catch (const std::exception& error) {
        report.crashed = true;
        report.crash = fmt::format("threw: {}", error.what());
    }
    report.gameSeconds = engine.GetTime().unscaledTime - start;
    // The frame loop also ends on a quit request, at the time limit or when the autopilot gives
    // up. None of these throws, so the missing return to a lobby is what tells them from a
    // finished run.
    if (!report.crashed && !run.CameBack()) {
        report.crashed = true;
        report.crash = fmt::format("never came back to a lobby (stopped in the {} after {} frames there)",
                                   SoakRun::PhaseName(run.CurrentPhase()), run.FramesInPhase());
    }
    // A crashed run is not settled: its gold figures stay 0 and it has no faults, so it counts
    // among the crashes and not among the inconsistent runs too.
    if (!report.crashed) {
        Settle();
    }
    return report;
}

void SoakRunPlayer::PlayFrames(platform::Engine& engine, long& frames) {
    // The limit is a moment on the engine's unscaled clock, not wall time. At the default 4000
    // seconds, a run that starts at 500 is stopped at 4500.
    const double limit = engine.GetTime().unscaledTime + options.runLimitSeconds;
    while (!run.IsOver() && !engine.QuitRequested() && engine.GetTime().unscaledTime < limit) {
        engine.RunFrame();
        run.Step(engine);
        ++frames;
        // The baseline is the profile as the first open lobby has it, so changes made while
        // booting are not held against the run. Observing it in the same frame adds a change of 0.
        if (!ledger && LobbyOpen()) {
            ledger.emplace(GameDataMgr::playerData);
        }
        if (ledger) {
            // ResultOpen looks at the game afresh after the step, so gold paid in the very frame
            // the result opens counts as paid at the result.
            ledger->Observe(GameDataMgr::playerData, run.ResultOpen(engine));
        }
    }
}

void SoakRunPlayer::Settle() {
    const PlayerData& profile = GameDataMgr::playerData;
    report.goldAfter = profile.gold;
    report.crystalsAfter = profile.crystal;
    report.runGold = run.RunGold();
    report.revivals = run.Revivals();
    if (ledger) {
        report.goldBefore = ledger->StartGold();
        report.spent = ledger->Spent();
        report.faults = ledger->Faults(profile, report.runGold);
    }
    if (const std::string missed = MissedPhases(run); !missed.empty()) {
        report.faults.push_back("the run never passed the " + missed);
    }
}

}  // namespace

int SoakReport::Crashes() const {
    return static_cast<int>(std::count_if(runs.begin(), runs.end(), [](const SoakRunReport& run) { return run.crashed; }));
}

// With a warm-up of 20 it takes at least 21 runs; a warm-up of 0 turns the check off.
bool SoakReport::ChecksGrowth() const {
    return warmUpRuns > 0 && static_cast<int>(runs.size()) > warmUpRuns;
}

long SoakReport::GrowthKb() const {
    if (!ChecksGrowth()) {
        return 0;
    }
    // Runs count from 1 and the list from 0, so a warm-up of 20 takes index 19 as the base.
    // ChecksGrowth has made sure that this index exists and is not the last.
    return runs.back().residentKb - runs[static_cast<std::size_t>(warmUpRuns - 1)].residentKb;
}

bool SoakReport::KeepsGrowing() const {
    const long laterRuns = static_cast<long>(runs.size()) - warmUpRuns;
    // With 30 runs and a warm-up of 20, the allowance is 2048 + 8 * 10 = 2128 kB; a growth of
    // exactly 2128 still passes.
    return ChecksGrowth() && GrowthKb() > kGrowthSlackKb + kGrowthPerRunKb * laterRuns;
}

int SoakReport::Inconsistent() const {
    return static_cast<int>(
        std::count_if(runs.begin(), runs.end(), [](const SoakRunReport& run) { return !run.faults.empty(); }));
}

SoakReport RunSoak(const SoakOptions& options) {
    SoakReport report;
    report.seed = options.seed;
    report.warmUpRuns = options.warmUpRuns;
    const auto wallStart = std::chrono::steady_clock::now();
    // The soak's profile is its own: a player's is never played with.
    const platform::ScopedDataFolder folder;
    int errors = 0;
    // The sink writes to the local error counter, so the previous sink must be back in place
    // before this function returns. Lines below the error level are dropped meanwhile.
    platform::Log::Sink previous = platform::Log::SetSink([&errors](platform::LogLevel level, std::string_view text) {
        if (level == platform::LogLevel::Error) {
            ++errors;
            fmt::print(stderr, "[error] {}\n", text);
        }
    });
    std::unique_ptr<HeadlessGame> game;
    for (int number = 1; number <= options.runs; ++number) {
        // True for the first run and after a crash; otherwise the game goes on from the lobby the
        // last run reached.
        if (!game) {
            game = std::make_unique<HeadlessGame>(options.seed, options.frameRate);
        }
        // Cleared after the game is made, so errors logged by its constructor are printed but not
        // charged to the run.
        errors = 0;
        const double gameStart = game->Engine().GetTime().unscaledTime;
        SoakRunReport run = SoakRunPlayer(options, number).Play(game->Engine(), report.frames);
        report.gameSeconds += game->Engine().GetTime().unscaledTime - gameStart;
        run.errors = errors;
        if (run.crashed) {
            // The next run starts the game again, as the player would.
            game.reset();
        }
        // Read after a crashed game has been dropped, so the figure for such a run is that of the
        // process without a game.
        run.residentKb = ProcessMemory::Current().residentKb;
        report.runs.push_back(std::move(run));
        if (number == 1) {
            report.afterFirstRun = ProcessMemory::Current();
        }
    }
    report.atEnd = ProcessMemory::Current();
    // The game goes while its data folder and the counting sink still stand, and after the closing
    // memory reading, which therefore includes a game that is still up.
    game.reset();
    platform::Log::SetSink(std::move(previous));
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

std::string FormatSoakReport(const SoakReport& report) {
    int errors = 0;
    for (const SoakRunReport& run : report.runs) {
        errors += run.errors;
    }
    std::string text = fmt::format(
        "Soak: {} runs from seed {} in {:.1f} s ({} frames, {:.0f} game seconds)\n"
        "  crashes: {}\n  runs with profile faults: {}\n  errors logged: {}\n"
        "  memory: peak {} kB; resident {} kB after the first run, {} kB at the end\n",
        report.runs.size(), report.seed, report.wallSeconds, report.frames, report.gameSeconds, report.Crashes(),
        report.Inconsistent(), errors, report.atEnd.peakKb, report.afterFirstRun.residentKb, report.atEnd.residentKb);
    if (report.ChecksGrowth()) {
        text += fmt::format("  memory growth after run {}: {} kB over {} runs{}\n", report.warmUpRuns, report.GrowthKb(),
                            static_cast<int>(report.runs.size()) - report.warmUpRuns,
                            report.KeepsGrowing() ? ": KEEPS GROWING" : "");
    } else {
        // With a warm-up of 20 this names run 21, the first that could be compared with the base.
        text += fmt::format("  memory growth: not judged before run {}\n", report.warmUpRuns + 1);
    }
    for (const SoakRunReport& run : report.runs) {
        text += fmt::format("  run {} (seed {}): {} -> {} gold (spent {}, run {}), {} crystals, {} revivals, {:.1f} game s, "
                            "{} kB resident{}\n",
                            run.number, run.seed, run.goldBefore, run.goldAfter, run.spent, run.runGold, run.crystalsAfter,
                            run.revivals, run.gameSeconds, run.residentKb, run.crashed ? ", CRASHED: " + run.crash : "");
        for (const std::string& fault : run.faults) {
            text += fmt::format("    fault: {}\n", fault);
        }
    }
    return text + (report.Passed() ? "Soak passed\n" : "Soak FAILED\n");
}

}  // namespace game
