#pragma once

#include "app/Autopilot.h"

#include <cstdint>
#include <random>
#include <set>

namespace platform {
class Engine;
}

namespace game {

class PlayerCharacter;
class RevivalSelection;

struct SoakRunSettings {
    // Game seconds the player lives before the soak ends the life, each life of the run; zero
    // leaves the dying to the enemies.
    double              lifeSeconds = 0.0;
    // Sends the app to the background once in the first life, as a phone call would: the run's
    // snapshot is saved and the pause panel opens, and the soak presses its continue button.
    bool                backgroundOnce = true;
};

// One run of the soak, played by the autopilot from a lobby back to a lobby: the soak shortens
// each life of the player, answers the revival popup (gold, crystals or skip, by the seed, as the
// purse allows) and leaves the result by its lobby button, so every run passes the lobby, the
// shop, the run, the revival, the result and the lobby again.
class SoakRun {
public:
    enum class Phase { Lobby, Run, Revival, Result, BackInLobby };

    static constexpr double kThinkSeconds = 0.3;   // unscaled, before a popup is answered

                        SoakRun(std::uint32_t seed, const SoakRunSettings& settings);

    // Called once after every frame.
    void                Step(platform::Engine& engine);
    // The autopilot is done: back in a lobby, or stuck.
    bool                IsOver() const { return pilot.IsDone(); }
    // The run ended with its result and a lobby opened after it.
    bool                CameBack() const;
    Phase               CurrentPhase() const { return phase; }
    // The run's result is up now, even when it opened within this step.
    bool                ResultOpen(platform::Engine& engine) const { return PhaseNow(engine) == Phase::Result; }
    int                 FramesInPhase() const { return framesInPhase; }
    bool                Saw(Phase seen) const { return seenPhases.contains(seen); }
    int                 Revivals() const { return revivals; }
    // The gold the result paid, once it opened.
    int                 RunGold() const { return runGold; }
    const Autopilot&    Pilot() const { return pilot; }

    static const char*  PhaseName(Phase phase);

private:
    enum class Revival { Gold, Crystal, Skip };

    Phase               PhaseNow(platform::Engine& engine) const;
    void                Enter(Phase next, platform::Engine& engine);
    double              InPhase(platform::Engine& engine) const;
    void                PlayLife(platform::Engine& engine, PlayerCharacter& player);
    void                AnswerRevival(const RevivalSelection& popup);
    Revival             ChooseRevival(const RevivalSelection& popup);
    void                LeaveResult(platform::Engine& engine);

    SoakRunSettings     settings;
    Autopilot           pilot;
    std::mt19937        random;
    Phase               phase = Phase::Lobby;
    std::set<Phase>     seenPhases{Phase::Lobby};
    double              phaseStart = 0.0;
    int                 framesInPhase = 0;
    double              lifeSeconds = 0.0;
    double              backgroundAt = 0.0;
    bool                wentToBackground = false;
    bool                answered = false;
    bool                resultButtonTried = false;
    bool                leftResult = false;
    int                 revivals = 0;
    int                 runGold = 0;
};

}  // namespace game
