/*
 * Runs ShopProfileCheck::Repair on player profiles, judged against the loaded game tables. One
 * test damages a fresh profile in a single way per table row and expects a repaired field, a true
 * result and some log output. The other gives it a valid profile and expects false and no change.
 * Both depend on the suite setup having loaded the tables first.
 */
#include "foundation/table/TableMgr.h"
#include "lobby/ShopProfileCheck.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

struct ShopProfileCheckTest : ::testing::Test {
    static void SetUpTestSuite() {
        // The tables are shared by the whole process, so a suite that ran earlier may already have
        // loaded them.
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
    }
};

TEST_F(ShopProfileCheckTest, SavedIdsTheTablesNoLongerKnowAreRepairedWithALogLine) {
    using Strings = std::vector<std::string>;
    // Each row damages one field of a default profile and checks that same field. Where entries
    // compete, the later ones win: five run items keep the last three, and of two skills for one
    // slot the second stays. A repeated item keeps one copy.
    const struct {
        const char*                      what;
        std::function<void(PlayerData&)> damage;
        std::function<void(const PlayerData&)> expect;
    } cases[] = {
        {"unknown run item", [](PlayerData& p) { p.selectItem = {"item001", "item999"}; },
         [](const PlayerData& p) { EXPECT_EQ(p.selectItem, Strings{"item001"}); }},
        {"a drop is no run item", [](PlayerData& p) { p.selectItem = {"drop001", "item002"}; },
         [](const PlayerData& p) { EXPECT_EQ(p.selectItem, Strings{"item002"}); }},
        {"repeated run item", [](PlayerData& p) { p.selectItem = {"item001", "item001", "item002"}; },
         [](const PlayerData& p) { EXPECT_EQ(p.selectItem, (Strings{"item001", "item002"})); }},
        {"more run items than slots",
         [](PlayerData& p) { p.selectItem = {"item001", "item002", "item003", "item004", "item005"}; },
         [](const PlayerData& p) { EXPECT_EQ(p.selectItem, (Strings{"item003", "item004", "item005"})); }},
        {"two skills for one slot", [](PlayerData& p) { p.selectSkills = {"OVP", "nOC"}; },
         [](const PlayerData& p) { EXPECT_EQ(p.selectSkills, Strings{"nOC"}); }},
        {"unknown skill", [](PlayerData& p) { p.selectSkills = {"zzz"}; },
         [](const PlayerData& p) { EXPECT_TRUE(p.selectSkills.empty()); }},
        {"unknown character", [](PlayerData& p) { p.equipCharacterID = "Nobody"; },
         [](const PlayerData& p) { EXPECT_EQ(p.equipCharacterID, "Spu"); }},
        {"unknown weapon", [](PlayerData& p) { p.equipWeaponID = "laser"; },
         [](const PlayerData& p) { EXPECT_EQ(p.equipWeaponID, PlayerData::kDefaultWeaponID); }},
        {"unknown skin", [](PlayerData& p) { p.equipCharacterSkin = "Robot_01"; },
         [](const PlayerData& p) { EXPECT_EQ(p.equipCharacterSkin, PlayerData::kDefaultCharacterSkin); }},
        {"unknown pet", [](PlayerData& p) { p.equipPet = "Pet_Dragon"; },
         [](const PlayerData& p) { EXPECT_EQ(p.equipPet, ""); }},
    };
    for (const auto& c : cases) {
        PlayerData profile;
        c.damage(profile);
        // The capture starts after the damage and before Repair, so the lines it holds come from
        // the repair.
        const platform::LogCapture log;
        // EXPECT rather than ASSERT lets the remaining rows run after a failure, and c.what names
        // the row.
        EXPECT_TRUE(ShopProfileCheck::Repair(profile)) << c.what;
        c.expect(profile);
        EXPECT_FALSE(log.Lines().empty()) << c.what;
    }
}

TEST_F(ShopProfileCheckTest, ASoundProfileIsLeftAlone) {
    PlayerData profile;
    // Three items is the number the overflow row above keeps, and they are out of numeric order,
    // so this also pins that Repair does not sort them.
    profile.selectItem = {"item008", "item001", "item006"};
    profile.selectSkills = {"OVP"};
    profile.equipCharacterID = "shop2002";
    profile.equipCharacterSkin = "Soldier_01";
    profile.equipPet = "Pet_Drone";
    const PlayerData before = profile;
    EXPECT_FALSE(ShopProfileCheck::Repair(profile));
    EXPECT_EQ(profile, before);
}

}  // namespace
}  // namespace game
