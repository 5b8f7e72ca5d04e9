#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct HeadlessOptions {
    double              seconds = 10.0;     // game time to run
    std::uint32_t       seed = 1;
    float               frameRate = 60.0f;
};

struct HeadlessSummary {
    int                 frames = 0;
    double              simulatedSeconds = 0.0;
    int                 scenesLoaded = 0;
    std::string         finalScene;
    std::size_t         objects = 0;
    int                 errors = 0;
    std::vector<std::string> autopilot;     // what the autopilot did, in order
};

// Boots the game on a manual clock and lets the autopilot play it for a while, counting what ran.
HeadlessSummary         RunHeadless(const HeadlessOptions& options);
std::string             FormatSummary(const HeadlessSummary& summary);

}  // namespace game
