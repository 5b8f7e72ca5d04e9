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

class LobbyPopup;
class ShopItem;

// What a run came to, read when its result opened and when the lobby was back.
struct RunRecord {
    int                 wavesCleared = 0;
    int                 kills = 0;
    int                 level = 0;
    int                 score = 0;
    int                 gold = 0;           // the run's gold as its result opened
    int                 pickedGold = 0;     // of it, the gold picked up
    int                 waveBonus = 0;      // of it, the gold paid for newly best waves
    int                 bestWaveBefore = 0; // the best wave cleared before this run
    int                 resultGold = 0;     // what the result offered as it opened
    int                 paidGold = 0;       // what it paid into the profile on leaving
    int                 goldBefore = 0;     // the profile's gold as the run started
    int                 goldAfter = 0;      // and back in the lobby
    bool                watchedResultVideo = false;
    int                 revivals = 0;
    int                 pauses = 0;
    std::vector<std::string> items;         // the run items taken into the run
    float               playTime = 0.0f;    // game seconds
    std::string         skill;              // the id of the skill taken into the run; empty without one
    std::string         skillName;          // its name as the player reads it
    int                 skillsUsed = 0;
};

// A skill's name in the current language; the id itself when the tables have no name for it.
std::string             SkillName(std::string_view skillId);
// Which of the side screens a seed visits, besides the shop and the run.
struct AutopilotVisits {
    bool                ranking = false;        // opens the ranking and closes it
    bool                gacha = false;          // draws one box when the gold allows
    bool                lobbyVideo = false;     // watches the lobby's video for crystals
    bool                pause = false;          // pauses the run once and continues it
    bool                resultVideo = false;    // watches the result's video for gold

    // Seed bit 1 the ranking, bit 2 the gacha, bit 3 the lobby video, bit 4 the pause, bit 5 the
    // result video (bit 0 chooses the skill).
    static AutopilotVisits ForSeed(std::uint32_t seed);
};

// Plays the headless game the way a player would, pressing the shipped widgets through the real
// touch routing: it answers the consent panels with their agree buttons and waits out the logo,
// takes every notice of the message box with its OK and declines every question, buys a skill in
// the lobby (the seed says which it prefers, so over seeds both are used) and then the cheapest
// run item the gold left allows, visits the side screens its seed names, starts a run and plays
// it to the player's death, leaves the result for a lobby and checks there that the counters show
// the gold it came back with.
class Autopilot {
public:
    explicit            Autopilot(std::uint32_t seed);
                        Autopilot(std::uint32_t seed, AutopilotVisits visits);

    // Called once after every frame.
    void                Step(platform::Engine& engine);
    bool                IsDone() const { return state == State::Done; }
    const std::vector<std::string>& Report() const { return report; }
    // The run's record once its result has opened.
    const std::optional<RunRecord>& Run() const { return run; }
    // What the run started with (skill, items, gold), once it started.
    const std::optional<RunRecord>& StartedRun() const { return started; }

private:
    enum class State {
        Boot, OpenShop, ChooseSkill, ChooseItem, CloseShop, Visit, WaitRun, InRun, AfterRun, WaitLobbyAgain, Done
    };
    // The side screens, one after the other.
    enum class Visit { Ranking, RankingClose, Gacha, GachaDraw, GachaClose, LobbyVideo, LobbyVideoWait, Start };

    void                Enter(State next, platform::Engine& engine);
    static double       Now(platform::Engine& engine);
    double              InState(platform::Engine& engine) const;
    static bool         IsShown(std::string_view path);
    static bool         IsReachable(std::string_view path);
    bool                Press(std::string_view path, std::string_view what);
    void                AnswerRevival();
    bool                ReadsItsOwnBox() const;
    static std::string  BoxText(const LobbyPopup& box);
    bool                AnswerMessageBox();
    double              StuckLimit() const;
    void                Boot(platform::Engine& engine);
    bool                AnswerConsent();
    void                StepVisit(platform::Engine& engine);
    void                GoTo(Visit next, platform::Engine& engine);
    void                StepRun(platform::Engine& engine);
    void                PauseOnce(platform::Engine& engine);
    void                TrackRunGold();
    void                StepResult(platform::Engine& engine);
    void                ChooseAndBuySkill();
    void                ChooseAndBuyItem();
    bool                BuyTile(std::string_view list, const ShopItem& tile, const std::vector<std::string>& chosen);
    void                NoteFirstSkillUse(platform::Engine& engine);
    void                RecordRun();
    void                CheckReturn();
    void                Note(std::string line);

    State               state = State::Boot;
    double              stateStart = 0.0;
    Visit               visit = Visit::Ranking;
    double              visitStart = 0.0;
    AutopilotVisits     visits;
    int                 goldAtStart = 0;
    int                 crystalsBeforeVideo = 0;
    bool                agreed = false;
    int                 revivalsTaken = 0;
    std::string         preferredSkill;
    std::string         runSkill;
    double              runStart = 0.0;
    bool                firstSkillNoted = false;
    bool                paused = false;
    bool                backKeyUsed = false;
    int                 runGoldSeen = 0;
    int                 bestWaveSeen = 0;
    int                 pickedGold = 0;
    int                 waveBonus = 0;
    bool                resultVideoAsked = false;
    AutopilotPlayer     player;
    std::optional<RunRecord> started;
    std::optional<RunRecord> run;
    std::vector<std::string> report;
};

}  // namespace game
