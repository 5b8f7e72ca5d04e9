#pragma once

#include "app/Autopilot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct HeadlessOptions {
    static constexpr double kFullRun = 3600.0;

    double              seconds = 10.0;     // the longest it runs, in unscaled game time
    std::uint32_t       seed = 1;
    float               frameRate = 60.0f;
};

struct HeadlessSummary {
    std::uint32_t       seed = 0;
    std::optional<RunRecord> started;       // what the run started with, once it started
    std::optional<RunRecord> run;           // the played run, once its result opened
    double              wallSeconds = 0.0;
    int                 frames = 0;
    double              simulatedSeconds = 0.0;
    int                 scenesLoaded = 0;
    std::string         finalScene;
    std::size_t         objects = 0;
    int                 errors = 0;
    std::vector<std::string> errorLines;    // the errors' texts, in order
    std::vector<std::string> autopilot;     // what the autopilot did, in order
};

// Boots the game on a manual clock and lets the autopilot play it from the boot scene to the end
// of one run and back to a lobby (or for the given time at most), counting what ran.
HeadlessSummary         RunHeadless(const HeadlessOptions& options);
std::string             FormatSummary(const HeadlessSummary& summary);
// The run's lines alone, without the wall time: equal for equal seeds.
std::string             FormatRun(const HeadlessSummary& summary);

}  // namespace game
