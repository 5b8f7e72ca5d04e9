#pragma once

#include "app/ProcessMemory.h"
#include "app/SoakRun.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct SoakOptions {
    int                 runs = 10;
    std::uint32_t       seed = 1;           // run n's autopilot plays with seed + n - 1
    float               frameRate = 30.0f;
    SoakRunSettings     run;
    // Game seconds from a lobby back to a lobby after which a run counts as never coming back.
    double              runLimitSeconds = 4000.0;
    // Runs after which caches and pools have filled: resident memory after this run is the base
    // that the last run is held to.
    int                 warmUpRuns = 20;
};

struct SoakRunReport {
    int                 number = 0;         // from 1
    std::uint32_t       seed = 0;
    bool                crashed = false;    // threw, or never came back to a lobby
    std::string         crash;
    std::vector<std::string> faults;        // of the profile's consistency
    int                 goldBefore = 0;
    int                 goldAfter = 0;
    int                 spent = 0;
    int                 runGold = 0;
    int                 crystalsAfter = 0;
    int                 revivals = 0;
    int                 errors = 0;         // error lines logged during the run
    double              gameSeconds = 0.0;
    long                residentKb = 0;     // the process's resident memory after the run
};

struct SoakReport {
    // Resident memory may rise this much past the warm-up, plus a little per later run, before
    // the soak counts it as a leak: allocators and caches settle, a leak keeps going.
    static constexpr long kGrowthSlackKb = 2048;
    static constexpr long kGrowthPerRunKb = 8;

    std::uint32_t       seed = 0;
    int                 warmUpRuns = 0;
    std::vector<SoakRunReport> runs;
    ProcessMemory       afterFirstRun;
    ProcessMemory       atEnd;
    double              wallSeconds = 0.0;
    long                frames = 0;
    double              gameSeconds = 0.0;

    int                 Crashes() const;
    int                 Inconsistent() const;
    // Whether the soak ran past its warm-up, so growth can be judged.
    bool                ChecksGrowth() const;
    // Resident memory of the last run less that of the warm-up's last; 0 until ChecksGrowth.
    long                GrowthKb() const;
    bool                KeepsGrowing() const;
    bool                Passed() const { return Crashes() == 0 && Inconsistent() == 0 && !KeepsGrowing(); }
};

// Plays the asked number of autopilot runs back to back in this process, on a data folder of its
// own, keeping the profile from run to run as a player's long session would. After every run the
// profile is checked; a run that throws or never comes back to a lobby is a crash, and the game
// is started again for the next run.
SoakReport              RunSoak(const SoakOptions& options);
std::string             FormatSoakReport(const SoakReport& report);

}  // namespace game
