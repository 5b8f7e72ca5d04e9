#pragma once

#include "foundation/profile/PlayerData.h"

#include <set>
#include <string>
#include <vector>

namespace game {

// What the soak holds the profile to over one run, watched after every frame: gold and crystals
// never below zero, possessions (skins, weapons, pets) never lost, and gold coming in only as
// the run's gold, paid once when its result opens. Gold going out is what the player spent.
class ProfileLedger {
public:
    explicit            ProfileLedger(const PlayerData& start);

    // One frame's profile; resultOpen while the run's result screen is up.
    void                Observe(const PlayerData& now, bool resultOpen);
    // The faults of the run as ended with this profile, which paid runGold at its result.
    std::vector<std::string> Faults(const PlayerData& end, int runGold) const;

    int                 StartGold() const { return startGold; }
    int                 Spent() const { return spent; }

    // Every possession as "<kind>:<id>".
    static std::set<std::string> Possessions(const PlayerData& profile);

private:
    int                 startGold;
    int                 lastGold;
    int                 spent = 0;
    int                 paidAtResult = 0;
    int                 paidElsewhere = 0;
    int                 lowestGold;
    int                 lowestCrystal;
    std::set<std::string> startPossessions;
};

}  // namespace game
