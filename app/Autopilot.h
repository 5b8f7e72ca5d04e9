#pragma once

#include "app/AutopilotPlayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

// What a run came to, read when its result opened.
struct RunRecord {
    int                 wavesCleared = 0;
    int                 kills = 0;
    int                 level = 0;
    int                 score = 0;
    int                 gold = 0;
    float               playTime = 0.0f;    // game seconds
};

// Plays the headless game the way a player would, pressing the shipped widgets through the real
// touch routing: it agrees to the consent and waits out the logo, buys the cheapest run item it
// can afford in the lobby, starts a run and plays it to the player's death, skips the revival,
// leaves the result for a lobby and checks there that the counters show the gold it came back with.
class Autopilot {
public:
    explicit            Autopilot(std::uint32_t seed) : player(seed) {}

    // Called once after every frame.
    void                Step(platform::Engine& engine);
    bool                IsDone() const { return state == State::Done; }
    const std::vector<std::string>& Report() const { return report; }
    // The run's record once its result has opened.
    const std::optional<RunRecord>& Run() const { return run; }

private:
    enum class State { Boot, OpenShop, ChooseItem, CloseShop, WaitRun, InRun, AfterRun, WaitLobbyAgain, Done };

    void                Enter(State next, platform::Engine& engine);
    static double       Now(platform::Engine& engine);
    double              InState(platform::Engine& engine) const;
    double              StuckLimit() const;
    void                Boot(platform::Engine& engine);
    void                SkipRevivalWhenRead(platform::Engine& engine);
    void                ChooseAndBuy();
    void                RecordRun();
    void                CheckReturn();
    void                Note(std::string line);

    State               state = State::Boot;
    double              stateStart = 0.0;
    std::optional<double> revivalSeenAt;
    int                 goldAtStart = 0;
    bool                agreed = false;
    AutopilotPlayer     player;
    std::optional<RunRecord> run;
    std::vector<std::string> report;
};

}  // namespace game
