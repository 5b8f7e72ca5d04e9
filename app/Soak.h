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
};

struct SoakReport {
    std::uint32_t       seed = 0;
    std::vector<SoakRunReport> runs;
    ProcessMemory       afterFirstRun;
    ProcessMemory       atEnd;
    double              wallSeconds = 0.0;
    long                frames = 0;
    double              gameSeconds = 0.0;

    int                 Crashes() const;
    int                 Inconsistent() const;
    bool                Passed() const { return Crashes() == 0 && Inconsistent() == 0; }
};

// Plays the asked number of autopilot runs back to back in this process, on a data folder of its
// own, keeping the profile from run to run as a player's long session would. After every run the
// profile is checked; a run that throws or never comes back to a lobby is a crash, and the game
// is started again for the next run.
SoakReport              RunSoak(const SoakOptions& options);
std::string             FormatSoakReport(const SoakReport& report);

}  // namespace game
