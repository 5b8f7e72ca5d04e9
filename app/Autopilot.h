#pragma once

#include "app/AutopilotPlayer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
}

namespace game {

class ShopItem;

// What a run came to, read when its result opened.
struct RunRecord {
    int                 wavesCleared = 0;
    int                 kills = 0;
    int                 level = 0;
    int                 score = 0;
    int                 gold = 0;
    float               playTime = 0.0f;    // game seconds
    std::string         skill;              // the id of the skill taken into the run; empty without one
    std::string         skillName;          // its name as the player reads it
    int                 skillsUsed = 0;
};

// A skill's name in the current language; the id itself when the tables have no name for it.
std::string             SkillName(std::string_view skillId);

// Plays the headless game the way a player would, pressing the shipped widgets through the real
// touch routing: it agrees to the consent and waits out the logo, buys a skill in the lobby (the
// seed says which it prefers, so over seeds both are used) and then the cheapest run item the
// gold left allows, starts a run and plays it to the player's death, leaves the result for a
// lobby and checks there that the counters show the gold it came back with.
class Autopilot {
public:
    explicit            Autopilot(std::uint32_t seed);

    // Called once after every frame.
    void                Step(platform::Engine& engine);
    bool                IsDone() const { return state == State::Done; }
    const std::vector<std::string>& Report() const { return report; }
    // The run's record once its result has opened.
    const std::optional<RunRecord>& Run() const { return run; }

private:
    enum class State { Boot, OpenShop, ChooseSkill, ChooseItem, CloseShop, WaitRun, InRun, AfterRun, WaitLobbyAgain, Done };

    void                Enter(State next, platform::Engine& engine);
    static double       Now(platform::Engine& engine);
    double              InState(platform::Engine& engine) const;
    static bool         IsShown(const char* path);
    void                AnswerRevival();
    double              StuckLimit() const;
    void                Boot(platform::Engine& engine);
    void                ChooseAndBuySkill();
    void                ChooseAndBuyItem();
    bool                BuyTile(std::string_view list, const ShopItem& tile, const std::vector<std::string>& chosen);
    void                NoteFirstSkillUse(platform::Engine& engine);
    void                RecordRun();
    void                CheckReturn();
    void                Note(std::string line);

    State               state = State::Boot;
    double              stateStart = 0.0;
    int                 goldAtStart = 0;
    bool                agreed = false;
    int                 revivalsTaken = 0;
    std::string         preferredSkill;
    std::string         runSkill;
    double              runStart = 0.0;
    bool                firstSkillNoted = false;
    AutopilotPlayer     player;
    std::optional<RunRecord> run;
    std::vector<std::string> report;
};

}  // namespace game
