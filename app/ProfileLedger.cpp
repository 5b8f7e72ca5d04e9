/*
 * Adds up what happens to a profile's gold, crystals and possessions during a run and turns every
 * broken rule into a line of text. The constructor takes the baseline, Observe folds each later
 * profile into sums and minimums, and Faults holds those against the final profile. Faults changes
 * nothing, so the sums only match the end if the last change was observed before it is called.
 */
#include "app/ProfileLedger.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

ProfileLedger::ProfileLedger(const PlayerData& start)
    : startGold(start.gold),
      lastGold(start.gold),
      lowestGold(start.gold),
      lowestCrystal(start.crystal),
      startPossessions(Possessions(start)) {}

void ProfileLedger::Observe(const PlayerData& now, bool resultOpen) {
    const int change = now.gold - lastGold;
    // Only the net change between two observations is seen: 50 gained and 30 paid in between count
    // as 20 gained. A fall from 100 to 70 adds 30 to spent.
    if (change < 0) {
        spent -= change;
    } else if (resultOpen) {
        paidAtResult += change;
    } else {
        paidElsewhere += change;
    }
    lastGold = now.gold;
    lowestGold = std::min(lowestGold, now.gold);
    lowestCrystal = std::min(lowestCrystal, now.crystal);
}

std::vector<std::string> ProfileLedger::Faults(const PlayerData& end, int runGold) const {
    std::vector<std::string> faults;
    if (std::min(lowestGold, end.gold) < 0) {
        faults.push_back(fmt::format("gold went down to {}", std::min(lowestGold, end.gold)));
    }
    if (std::min(lowestCrystal, end.crystal) < 0) {
        faults.push_back(fmt::format("crystals went down to {}", std::min(lowestCrystal, end.crystal)));
    }
    if (paidAtResult != runGold || paidElsewhere != 0) {
        faults.push_back(fmt::format("{} gold came in at the result and {} elsewhere for a run of {} gold", paidAtResult,
                                     paidElsewhere, runGold));
    }
    // With 100 at the start, 30 spent and a run of 50, the end must be 120.
    if (end.gold != startGold - spent + runGold) {
        faults.push_back(fmt::format("gold after the run is {}, not {} before - {} spent + {} of the run", end.gold,
                                     startGold, spent, runGold));
    }
    const std::set<std::string> endPossessions = Possessions(end);
    // Checked one way only: a possession gained during the run is no fault.
    for (const std::string& owned : startPossessions) {
        if (!endPossessions.contains(owned)) {
            faults.push_back(fmt::format("possession {} was lost", owned));
        }
    }
    return faults;
}

std::set<std::string> ProfileLedger::Possessions(const PlayerData& profile) {
    std::set<std::string> owned;
    for (const std::string& id : profile.possessWeapon) {
        owned.insert("weapon:" + id);
    }
    for (const std::string& id : profile.possessCharacterSkin) {
        owned.insert("skin:" + id);
    }
    for (const std::string& id : profile.possessPet) {
        owned.insert("pet:" + id);
    }
    // Keyed by what wears the skins; what the value holds may change as skins are added.
    for (const auto& entry : profile.possessWeaponSkins) {
        owned.insert("weapon skins:" + entry.first);
    }
    for (const auto& entry : profile.possessPetSkins) {
        owned.insert("pet skins:" + entry.first);
    }
    return owned;
}

}  // namespace game
