#pragma once

#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

// Plays the headless run the way a player would, pressing the shipped widgets through the real
// touch routing: in the lobby it buys the cheapest run item it can afford, starts a run, and
// once back in the lobby checks that the counters show the gold it came back with. A game scene
// without a session of its own (the stage is not in the build yet) gets a stand-in for the end
// of the run: its result is paid and the game goes back to a lobby, as the result screen does.
class Autopilot {
public:
    // Called once after every frame.
    void                Step(platform::Engine& engine);
    bool                IsDone() const { return state == State::Done; }
    const std::vector<std::string>& Report() const { return report; }

private:
    enum class State { WaitLobby, OpenShop, ChooseItem, CloseShop, WaitRun, InRun, WaitLobbyAgain, Done };

    void                Enter(State next, platform::Engine& engine);
    static double       Now(platform::Engine& engine);
    double              InState(platform::Engine& engine) const;
    void                ChooseAndBuy();
    void                StandInForTheRun(platform::Engine& engine);
    void                CheckReturn();
    void                Note(std::string line);

    State               state = State::WaitLobby;
    double              stateStart = 0.0;
    int                 goldAtStart = 0;
    int                 runGold = 0;
    std::vector<std::string> report;
};

}  // namespace game
