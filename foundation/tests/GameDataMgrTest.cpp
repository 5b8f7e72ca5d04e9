/*
 * Tests the profile, inventory and ranking rules of GameDataMgr, whose data and report callbacks
 * are static. The fixture resets everything and registers callbacks that write into its own lists,
 * so a test can see which achievements and scores were reported. AddItem files purchases into the
 * profile, and SetRanking turns the current run, read from the profile and the in-game snapshot,
 * into a ranking entry. The last test uses an engine to check that the component outlives a scene
 * change.
 */
#include "foundation/profile/GameDataMgr.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// Every test starts from a first start and records what reached the game service.
struct GameDataMgrTest : ::testing::Test {
    std::vector<std::string>  achievements;
    std::vector<std::int64_t> scores;

    void SetUp() override {
        GameDataMgr::ResetAll();
        // The id arrives as a view, so it is copied into a string for the list. Both callbacks
        // hold this, which is why TearDown clears them before the fixture is destroyed.
        GameDataMgr::achievementReport = [this](std::string_view id) { achievements.emplace_back(id); };
        GameDataMgr::scoreReport = [this](std::int64_t score) { scores.push_back(score); };
    }
    void TearDown() override {
        GameDataMgr::achievementReport = nullptr;
        GameDataMgr::scoreReport = nullptr;
        GameDataMgr::ResetAll();
    }
};

TEST_F(GameDataMgrTest, NewProfileHasTheStartingGoodsAndOneCoupon) {
    // A reference to the static profile, not a copy.
    const PlayerData& profile = GameDataMgr::playerData;
    EXPECT_EQ(profile.gold, 800);
    EXPECT_EQ(profile.crystal, 120);
    EXPECT_EQ(profile.stageID, "Jpt");
    EXPECT_EQ(profile.equipWeaponID, "y1h");
    EXPECT_EQ(profile.equipCharacterID, "Spu");
    EXPECT_EQ(profile.equipCharacterSkin, "BusniessMan_01");
    EXPECT_EQ(profile.equipPet, "") << "no pet";
    EXPECT_EQ(profile.possessWeapon, std::vector<std::string>{"y1h"});
    EXPECT_EQ(profile.possessCharacterSkin, std::vector<std::string>{"BusniessMan_01"});
    EXPECT_TRUE(profile.possessPet.empty());
    EXPECT_TRUE(profile.selectItem.empty());
    EXPECT_TRUE(profile.selectSkills.empty());
    EXPECT_EQ(profile.indemnificationTakeTicks, 0) << "reward box never taken";
    ASSERT_EQ(profile.couponList.size(), 1u);
    // The coupon text is generated, so only its form is checked: nine capital letters.
    EXPECT_TRUE(std::regex_match(profile.couponList.front(), std::regex("[A-Z]{9}"))) << profile.couponList.front();

    EXPECT_EQ(GameDataMgr::optionData.languageCode, -1) << "no language chosen yet";
    EXPECT_EQ(GameDataMgr::optionData.cloudSaveTime, "-");
    EXPECT_TRUE(GameDataMgr::optionData.effectSound);
    EXPECT_FALSE(GameDataMgr::optionData.shadowEffect);
    EXPECT_TRUE(GameDataMgr::rankingDatas.empty());
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.revaivalCount, 3);
    EXPECT_EQ(GameDataMgr::ingameData.enemyInfo.waveCount, 1);
    // Absent is a state of its own here, different from an empty list.
    EXPECT_FALSE(GameDataMgr::ingameData.abilitySelectionList.has_value());
}

TEST_F(GameDataMgrTest, UuidIsTwelveUpperCaseHexDigitsAndNewEachProfile) {
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // The id comes from NewProfile and not from the constructor, as the next test shows.
        // Twelve hex digits allow 16^12 values, so 200 ids without a repeat are to be expected.
        const std::string uuid = PlayerData::NewProfile().uuid;
        ASSERT_TRUE(std::regex_match(uuid, std::regex("[0-9A-F]{12}"))) << uuid;
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(GameDataMgrTest, DecodingBuildsNoUuid) {
    EXPECT_EQ(PlayerData{}.uuid, "") << "records built by the reader must not draw ids";
}

// The three lists are the full inventory expected afterwards, so a row also catches an item filed
// in the wrong list.
struct AddItemCase {
    const char*              why;
    ShopModel                model;
    std::string              id;
    std::vector<std::string> weapons;
    std::vector<std::string> skins;
    std::vector<std::string> pets;
};

TEST_F(GameDataMgrTest, AddItemFilesEachModelOnceAndIgnoresConsumables) {
    const AddItemCase cases[] = {
        {"new weapon", ShopModel::Weapon, "Gun2", {"y1h", "Gun2"}, {"BusniessMan_01"}, {}},
        {"owned weapon", ShopModel::Weapon, "y1h", {"y1h"}, {"BusniessMan_01"}, {}},
        {"new skin", ShopModel::Character, "Soldier_02", {"y1h"}, {"BusniessMan_01", "Soldier_02"}, {}},
        {"owned skin", ShopModel::Character, "BusniessMan_01", {"y1h"}, {"BusniessMan_01"}, {}},
        {"new pet", ShopModel::Pet, "Dog", {"y1h"}, {"BusniessMan_01"}, {"Dog"}},
        {"run item", ShopModel::Item, "item001", {"y1h"}, {"BusniessMan_01"}, {}},
        {"skill", ShopModel::Skill, "Skill01", {"y1h"}, {"BusniessMan_01"}, {}},
    };
    for (const AddItemCase& c : cases) {
        // Each row starts from a new profile, since the data is static and would carry over.
        GameDataMgr::ResetAll();
        GameDataMgr::AddItem(c.model, c.id);
        // The second identical call is part of every row: a new item must be stored once, and an
        // owned or consumable one must change nothing.
        GameDataMgr::AddItem(c.model, c.id);
        EXPECT_EQ(GameDataMgr::playerData.possessWeapon, c.weapons) << c.why;
        EXPECT_EQ(GameDataMgr::playerData.possessCharacterSkin, c.skins) << c.why;
        EXPECT_EQ(GameDataMgr::playerData.possessPet, c.pets) << c.why;
    }
    EXPECT_TRUE(achievements.empty());
}

// A new profile already owns one skin, so adding numbers 2 to 19 brings it to 19, one short of the
// achievement.
TEST_F(GameDataMgrTest, TwentiethDistinctSkinReportsTheAchievementOnce) {
    for (int i = 2; i <= 19; ++i) {
        GameDataMgr::AddItem(ShopModel::Character, "Skin_" + std::to_string(i));
    }
    ASSERT_EQ(GameDataMgr::playerData.possessCharacterSkin.size(), 19u);
    EXPECT_TRUE(achievements.empty());

    GameDataMgr::AddItem(ShopModel::Character, "Skin_20");
    EXPECT_EQ(achievements, std::vector<std::string>{std::string(GameDataMgr::kAchievementTwentySkins)});

    GameDataMgr::AddItem(ShopModel::Character, "Skin_20");
    GameDataMgr::AddItem(ShopModel::Character, "Skin_21");
    EXPECT_EQ(achievements.size(), 1u) << "a repeat and the 21st do not report";
}

TEST_F(GameDataMgrTest, RepeatsInAnOldSaveDoNotCountTowardTheTwentySkins) {
    std::vector<std::string>& skins = GameDataMgr::playerData.possessCharacterSkin;
    for (int i = 2; i <= 19; ++i) {
        skins.push_back("Skin_" + std::to_string(i));
    }
    // Pushing to the list directly skips the duplicate check of AddItem, which is how the repeat
    // gets in. The achievement has to count distinct skins: a test on the list size would see 20
    // entries already and 21 after the next purchase.
    skins.push_back("Skin_2");  // 20 entries, 19 distinct
    GameDataMgr::AddItem(ShopModel::Character, "Skin_20");
    EXPECT_EQ(achievements.size(), 1u) << "the 20th distinct skin is the 21st entry";
}

TEST_F(GameDataMgrTest, NothingRegisteredMakesReportsNoOps) {
    // Empty callbacks must be skipped, as calling an empty std::function throws. The loop reaches
    // the twentieth skin and the ranking starts empty, so both reports would be due, yet the skins
    // and the entry are still stored.
    GameDataMgr::achievementReport = nullptr;
    GameDataMgr::scoreReport = nullptr;
    for (int i = 2; i <= 20; ++i) {
        GameDataMgr::AddItem(ShopModel::Character, "Skin_" + std::to_string(i));
    }
    GameDataMgr::SetRanking();
    EXPECT_EQ(GameDataMgr::rankingDatas.size(), 1u);
}

// Builds a stored ranking from scores, in the order given. The enemy count of -1 sets these
// entries apart from the run, which the test gives 7.
std::vector<RankingInfo> Ranking(const std::vector<int>& scores) {
    std::vector<RankingInfo> entries;
    for (const int score : scores) {
        RankingInfo entry;
        entry.score = score;
        entry.enemyCount = -1;  // marks a stored entry
        entries.push_back(entry);
    }
    return entries;
}

// Describes the stored list, the score of the run, and the list, place and report expected after
// it.
struct RankingCase {
    const char*      why;
    std::vector<int> stored;
    int              runScore;
    std::vector<int> expected;
    int              runPlace;  // index of the run afterwards, -1 when dropped
    bool             reported;
};

// The run is added behind the stored entries, the list is sorted by falling score with ties kept
// in order, and then cut to ten. A tie therefore goes to the older entry: 100 against a best of
// 100 lands in place 1 and is not reported, and a 10 against ten entries ending in 10 becomes the
// eleventh and is dropped.
TEST_F(GameDataMgrTest, SetRankingSortsTrimsToTenAndReportsOnlyAFirstPlace) {
    const std::vector<int> ten = {100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    const RankingCase cases[] = {
        {"first run ever", {}, 50, {50}, 0, true},
        {"new best", {100, 50}, 120, {120, 100, 50}, 0, true},
        {"middle place", {100, 50}, 70, {100, 70, 50}, 1, false},
        {"equal to the best sorts after it", {100, 50}, 100, {100, 100, 50}, 1, false},
        {"11th below all ten is dropped", ten, 5, ten, -1, false},
        {"new best pushes out the last", ten, 200, {200, 100, 90, 80, 70, 60, 50, 40, 30, 20}, 0, true},
        {"equal to the last of ten is dropped", ten, 10, ten, -1, false},
    };
    for (const RankingCase& c : cases) {
        GameDataMgr::rankingDatas = Ranking(c.stored);
        GameDataMgr::ingameData.playerInfo.score = c.runScore;
        GameDataMgr::ingameData.enemyInfo.enemyCount = 7;
        // The list of reports is shared by all rows, so it is emptied before each run.
        scores.clear();

        GameDataMgr::SetRanking();

        std::vector<int> actual;
        int runPlace = -1;
        for (std::size_t i = 0; i < GameDataMgr::rankingDatas.size(); ++i) {
            actual.push_back(GameDataMgr::rankingDatas[i].score);
            // Scores can be equal, so the run is found by its enemy count of 7 and not by its
            // score.
            if (GameDataMgr::rankingDatas[i].enemyCount == 7) {
                runPlace = static_cast<int>(i);
            }
        }
        EXPECT_EQ(actual, c.expected) << c.why;
        EXPECT_EQ(runPlace, c.runPlace) << c.why;
        EXPECT_EQ(scores, c.reported ? std::vector<std::int64_t>{c.runScore} : std::vector<std::int64_t>{}) << c.why;
    }
}

// Every source field gets its own value, so a field copied from the wrong place shows up.
TEST_F(GameDataMgrTest, SetRankingCopiesTheRunFromProfileAndSnapshot) {
    PlayerData& profile = GameDataMgr::playerData;
    profile.equipCharacterID = "Spu";
    profile.equipCharacterSkin = "Soldier_02";
    profile.equipWeaponID = "Gun2";
    profile.equipPet = "Dog";
    profile.selectSkills = {"Skill01"};
    profile.selectItem = {"item001", "item002"};
    // The snapshot counts waves from 0 and the ranking from 1, so 11 here must become 12 in the
    // entry.
    GameDataMgr::ingameData.enemyInfo.waveCount = 11;   // the row of wave 12
    GameDataMgr::ingameData.enemyInfo.enemyCount = 345;
    GameDataMgr::ingameData.playerInfo.score = 6789;

    GameDataMgr::SetRanking();
    profile.selectItem.clear();  // the entry keeps its own copy

    ASSERT_EQ(GameDataMgr::rankingDatas.size(), 1u);
    const RankingInfo& entry = GameDataMgr::rankingDatas.front();
    EXPECT_EQ(entry.equipCharacterID, "") << "runs leave the character id empty";
    EXPECT_EQ(entry.equipCharacterSkin, "Soldier_02");
    EXPECT_EQ(entry.equipWeaponID, "Gun2");
    EXPECT_EQ(entry.equipPet, "Dog");
    EXPECT_EQ(entry.waveCount, 12) << "rankings keep the wave reached";
    EXPECT_EQ(entry.enemyCount, 345);
    EXPECT_EQ(entry.score, 6789);
    EXPECT_EQ(entry.selectSkill, std::vector<std::string>{"Skill01"});
    EXPECT_EQ(entry.selectItem, (std::vector<std::string>{"item001", "item002"}));
}

// Runs without the fixture, since it checks the component and not the static data.
TEST(GameDataMgrComponent, KeepsItselfAcrossSceneLoads) {
    platform::Engine engine;
    engine.Scenes().Add(2, "Lobby", nullptr);
    engine.Scenes().Add(4, "Ingame", nullptr);
    engine.LoadSceneImmediate(2);
    // The reference is taken while Lobby is active. It would test false after the next load if the
    // component had been destroyed together with that scene.
    const platform::Ref<GameDataMgr> manager(GameDataMgr::Instance());

    engine.LoadSceneImmediate(4);

    EXPECT_TRUE(manager);
    // Comparing addresses shows that Instance still returns the first object and has not made a
    // second one.
    EXPECT_EQ(&GameDataMgr::Instance(), manager.Get());
}

}  // namespace
}  // namespace game
