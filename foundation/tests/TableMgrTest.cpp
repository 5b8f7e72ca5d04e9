/*
 * Loads a full set of small CSV tables from a scratch folder through TableMgr and checks what its
 * static getters return and what it logs. A test normally overwrites one table first, calls
 * LoadingTable and then looks things up, so a failure can be traced to that one file. The loaded
 * data, the language index and the load flag are static and carry over between tests, which is why
 * the tests load again and the fixture restores the language. The last tests go through the loader
 * object instead, and those need an engine.
 */
#include "foundation/table/TableMgr.h"
#include "foundation/tests/TempResources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Ids = std::vector<std::string>;

// A small but complete table set in a scratch folder.
class TableMgrTest : public ::testing::Test {
protected:
    // Every table here is well formed, so LoadingTable reports 0 failures on the untouched set.
    // Tests that expect a count of 1 rely on this: a new table that TableMgr reads needs a valid
    // file here as well.
    void SetUp() override {
        // The doubled backslash puts a backslash and the letter n into the file, not a line break;
        // turning them into one is the loader's work.
        WriteTable("Localize/LocalizeTable_EN", "ID,Body,Identification\nwn01,Rifle,WeaponTable\nmulti,\"Line\\nbreak\",x\n");
        WriteTable("Localize/LocalizeTable_KR", "wn01,Rifle-KR,WeaponTable\n");
        WriteTable("TableAbility", "y1h_dmg,nTW,\"40,48\"\n");
        WriteTable("TableAbilityInfo", "nTW,1001,an02,1,30,Icon_Skill_Damage,ax02,av02\n");
        WriteTable("WeaponTable", "y1h,wn01,1,,y1h_dmg,Weapon_Rifle,Player_Rifle\n"
                                  "sn7,wn02,2,,y1h_dmg,Weapon_Sniper,Player_Rifle\n");
        WriteTable("CharacterTable", "Spu,cn01,1,,,BusniessMan_01\n");
        WriteTable("PetTable", "Pet_Bulldog,pn01,1,,\n");
        WriteTable("SkillTable", "OVP,sn01,1,,,Helicopter,60\n");
        WriteTable("EnemyTable", "ID,Name,Model,Class,Order,Level,Other\nWalker,en01,EnemyMelee_Walker,0,1,\"60,12\",\"5\"\n");
        // A stage is a block of lines: the id, a second line, the scene name, then one line per
        // wave. The tripled quotes are CSV quoting, an outer pair plus a doubled quote, so the
        // cell's text is itself a quoted list.
        WriteTable("StageTable_new", "Jpt\nst01\nIngame\n\"\"\"Walker,1,12,5,normal\"\"\"\n");
        // The crystal row leaves its price cell empty on purpose; the grouping test expects it to
        // read as 0. It also stands between the two gold rows, so the gold list shows that file
        // order survives the split.
        WriteTable("CashShopTable", "ID,Icon,Value,BuyValue\ngold_1000,Icon_Gold_01,1000,10\n"
                                    "crystal_100,Icon_Crystal_01,100,\ngold_6000,Icon_Gold_02,6000,50\n");
        WriteTable("ItemTable", "ID,Model,V1,V2\nitem001,Item_Hpregen,1,\ndrop001,Drop_SmallHeal,20,\n");
        WriteTable("BowDamageTable", "Name,Lv0,Lv1\ncritcal,60,72\n");
        WriteTable("ShopBuyTable", "ID,Target,Value,Goods,Exp,Skill\n"
                                   "shop9999,Gacha1,1000,0,ge01,\n"  // fifth character '9': a skill row
                                   "shop0001,Gacha1,1000,0,ge01,\n"
                                   "shop1001,y1h,500,0,we01,\n"
                                   "shop2001,BusniessMan_01,0,0,ce01,\n");
    }

    // The language index is static, so a test that switched it would hand its choice to the next
    // one. This runs while the scratch folder still exists, so a reload caused by the switch finds
    // its tables.
    void TearDown() override {
        TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
    }

    // Replaces the whole file when it exists already. The new text counts only from the next read,
    // so call this before LoadingTable or before a language switch.
    void WriteTable(std::string_view name, std::string_view text) const {
        resources.Write("Table/" + std::string(name) + ".csv", text);
    }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so both can use
    // the folder.
    testing::TempResources resources;
};

TEST_F(TableMgrTest, LoadsEveryTableAndReportsNoFailure) {
    platform::LogCapture log;
    TableMgr::LoadingTable();
    EXPECT_TRUE(TableMgr::isLoad());
    EXPECT_EQ(TableMgr::FailedTableCount(), 0);
    EXPECT_TRUE(log.Contains("LoadTable Complete!!"));
    EXPECT_EQ(TableMgr::GetWeapons(), (Ids{"y1h", "sn7"}));
    EXPECT_EQ(TableMgr::GetEnemys(), (Ids{"Walker"})) << "the header line is skipped";
    ASSERT_NE(TableMgr::GetStageInfo("Jpt"), nullptr);
    EXPECT_EQ(TableMgr::GetStageInfo("Jpt")->sceneName, "Ingame");
    EXPECT_EQ(TableMgr::GetStageInfo("Jpt")->waveInfos.size(), 1u);
    ASSERT_NE(TableMgr::GetBowDamageInfo(), nullptr);
    EXPECT_EQ(TableMgr::GetBowDamageInfo()->criticalBow, (std::vector<int>{60, 72}));
}

// One damaged weapon table: kept lists the ids that must survive, in file order, and logged is a
// part of the expected message, not the whole line.
struct BrokenTableCase {
    const char*         why;
    std::string         weaponTable;
    Ids                 kept;
    std::string         logged;
};

class BrokenWeaponTableTest : public TableMgrTest, public ::testing::WithParamInterface<BrokenTableCase> {};

// A broken table still counts as loaded: the load flag ends up true, and only the failure count
// and the log tell the difference.
TEST_P(BrokenWeaponTableTest, KeepsTheEarlierRowsLogsTheLineAndTheNextTableStillLoads) {
    const BrokenTableCase& c = GetParam();
    WriteTable("WeaponTable", c.weaponTable);
    platform::LogCapture log;
    TableMgr::LoadingTable();
    EXPECT_EQ(TableMgr::GetWeapons(), c.kept) << c.why;
    EXPECT_TRUE(log.Contains(c.logged)) << c.why;
    // Counts tables, not lines, so it stays 1 however many rows were lost.
    EXPECT_EQ(TableMgr::FailedTableCount(), 1);
    EXPECT_TRUE(log.Contains("1 table(s) ended early"));
    EXPECT_EQ(TableMgr::GetCharacters(), (Ids{"Spu"})) << "the next table loads";
    EXPECT_TRUE(TableMgr::isLoad());
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenWeaponTableTest, ::testing::Values(
    BrokenTableCase{"a non-numeric integer cell on the third line",
                    "a,wn01,1,,,M,C\nb,wn02,2,,,M,C\nc,wn03,three,,,M,C\nd,wn04,4,,,M,C\n",
                    {"a", "b"}, "Table \"WeaponTable\" line 3: column 2 'three' is not an integer"},
    BrokenTableCase{"a duplicate id",
                    "a,wn01,1,,,M,C\na,wn02,2,,,M,C\nb,wn03,3,,,M,C\n",
                    {"a"}, "line 2: duplicate id 'a'"},
    BrokenTableCase{"a blank line inside",
                    "a,wn01,1,,,M,C\n\nb,wn03,3,,,M,C\n",
                    {"a"}, "line 2: 1 cells, 7 needed"},
    BrokenTableCase{"a missing column",
                    "a,wn01,1,,,M,C\nb,wn02,2,,,M\n",
                    {"a"}, "line 2: 6 cells, 7 needed"}));

TEST_F(TableMgrTest, AMissingTableFileIsAFailedTable) {
    std::filesystem::remove(resources.Root() / "Table/WeaponTable.csv");
    platform::LogCapture log;
    TableMgr::LoadingTable();
    EXPECT_TRUE(TableMgr::GetWeapons().empty());
    EXPECT_TRUE(log.Contains("Table \"WeaponTable\": no such table"));
    EXPECT_EQ(TableMgr::FailedTableCount(), 1);
}

// Rows of one file are split into groups by their id, and a key has to be unique only within its
// group. Gacha1 is the target of both shop9999 and shop0001, yet both rows stay reachable because
// they land in Skill and Gacha.
TEST_F(TableMgrTest, GroupedTablesFileRowsByTheirIds) {
    TableMgr::LoadingTable();
    EXPECT_EQ(TableMgr::GetCashInfos(GoodsType::Gold), (Ids{"gold_1000", "gold_6000"}));
    EXPECT_EQ(TableMgr::GetCashInfos(GoodsType::Crystal), (Ids{"crystal_100"}));
    ASSERT_NE(TableMgr::GetCashInfo(GoodsType::Crystal, "crystal_100"), nullptr);
    EXPECT_EQ(TableMgr::GetCashInfo(GoodsType::Crystal, "crystal_100")->buyValue, 0) << "an empty price gives 0";
    EXPECT_EQ(TableMgr::GetItemInfos(EItemType::Shop), (Ids{"item001"}));
    EXPECT_EQ(TableMgr::GetItemInfos(EItemType::Drop), (Ids{"drop001"}));
    EXPECT_NE(TableMgr::GetItemInfo(EItemType::Drop, "drop001"), nullptr);

    // Shop prices are keyed by target id within the group the row id's fifth character gives.
    const ShopBuyInfo* gacha = TableMgr::GetShopBuyInfo(BuyType::Gacha, "Gacha1");
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->Id, "shop0001");
    EXPECT_EQ(TableMgr::GetShopBuyInfo(BuyType::Skill, "Gacha1")->Id, "shop9999");
    EXPECT_EQ(TableMgr::GetShopBuyInfos(BuyType::Weapon), (Ids{"y1h"}));
    EXPECT_EQ(TableMgr::GetShopBuyInfos(BuyType::Character), (Ids{"BusniessMan_01"}));
    EXPECT_TRUE(TableMgr::GetShopBuyInfos(BuyType::Pet).empty()) << "a group without rows";
}

TEST_F(TableMgrTest, LookupsOfAbsentKeysLogTheMissingKeyErrorAndGiveNothing) {
    TableMgr::LoadingTable();
    // Opened after loading, so every captured line comes from a lookup.
    platform::LogCapture log;
    EXPECT_EQ(TableMgr::GetWeaponInfo("nope"), nullptr);
    EXPECT_TRUE(log.Contains("\"WeaponTable\" 테이블에에 해당 \"nope\" 키가 존재하지 않습니다."));
    // The message says StageTable although the file is StageTable_new, so searching a log for the
    // file name misses it.
    EXPECT_EQ(TableMgr::GetStageInfo("Zzz"), nullptr);
    EXPECT_TRUE(log.Contains("\"StageTable\" 테이블에에 해당 \"Zzz\""));
    EXPECT_EQ(TableMgr::GetShopBuyInfo(BuyType::Pet, "Pet_Bulldog"), nullptr) << "the whole group is absent";
    EXPECT_TRUE(log.Contains("\"ShopBuyTable\" 테이블에에 해당 \"Pet_Bulldog\""));
    // Emptied so that the check at the end covers the by-name lookups alone. Those suit callers
    // for whom a missing price is a normal answer.
    log.Clear();
    EXPECT_EQ(TableMgr::GetShopBuyInfoForName(BuyType::Pet, "Pet_Bulldog"), nullptr);
    EXPECT_EQ(TableMgr::GetShopBuyInfoForName(BuyType::Weapon, "nope"), nullptr);
    EXPECT_NE(TableMgr::GetShopBuyInfoForName(BuyType::Weapon, "y1h"), nullptr);
    EXPECT_TRUE(log.Lines().empty()) << "the by-name scan writes no log";
}

TEST_F(TableMgrTest, StageAndBowRecordsNeedTheirFirstLines) {
    WriteTable("StageTable_new", "");
    // A header with no data row gives no record at all, so the getter returns null instead of an
    // object with empty arrays.
    WriteTable("BowDamageTable", "Name,Lv0\n");
    TableMgr::LoadingTable();
    EXPECT_TRUE(TableMgr::GetStages().empty()) << "no id line, no stage";
    platform::LogCapture log;
    EXPECT_EQ(TableMgr::GetBowDamageInfo(), nullptr);
    EXPECT_TRUE(log.Contains("\"BowDamageTable\" 테이블에에 해당 \"\" 키가"));
}

// The second wave has x where a number belongs. The third is valid but dropped too, since reading
// ends at the error, while the stage itself stays with its first wave.
TEST_F(TableMgrTest, ABrokenWaveKeepsTheStageWithTheWavesBeforeIt) {
    WriteTable("StageTable_new", "Jpt\nst01\nIngame\n\"\"\"Walker,1,12,5,normal\"\"\"\n\"\"\"Walker,x,12,5,normal\"\"\"\n"
                                 "\"\"\"Walker,3,12,5,normal\"\"\"\n");
    TableMgr::LoadingTable();
    ASSERT_NE(TableMgr::GetStageInfo("Jpt"), nullptr);
    EXPECT_EQ(TableMgr::GetStageInfo("Jpt")->waveInfos.size(), 1u);
    EXPECT_EQ(TableMgr::FailedTableCount(), 1);
}

// The header line of a localisation table is not skipped but stored like the others, so looking up
// "ID" gives the text of its second cell, "Body".
TEST_F(TableMgrTest, LocalisationResolvesEscapesAndAHeaderIsJustAnotherKey) {
    TableMgr::LoadingTable();
    EXPECT_EQ(TableMgr::LocalizeString("wn01"), "Rifle");
    EXPECT_EQ(TableMgr::LocalizeString("multi"), "Line\nbreak");
    EXPECT_EQ(TableMgr::LocalizeString("ID"), "Body");
}

// Index 0 is KR and index 1 is EN. A switch replaces the loaded texts and does not merge them, so
// "multi", which only EN has, gives an empty string and one log line under KR.
TEST_F(TableMgrTest, LanguageSwitchReloadsAndTheSameIndexReadsNothing) {
    TableMgr::LoadingTable();
    ASSERT_EQ(TableMgr::CurrentLocalize(), 1);
    TableMgr::SetCurrentLocalize(0);
    EXPECT_EQ(TableMgr::LocalizeString("wn01"), "Rifle-KR") << "index 0 reads code KR";
    platform::LogCapture log;
    EXPECT_EQ(TableMgr::LocalizeString("multi"), "") << "a key only the other language has";
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("\"Localize/LocalizeTable_KR\" 테이블에에 해당 \"multi\""));

    // The file changes while the index stays 0: a second read would return "Changed", so getting
    // the old text shows that nothing was read.
    WriteTable("Localize/LocalizeTable_KR", "wn01,Changed,WeaponTable\n");
    TableMgr::SetCurrentLocalize(0);
    EXPECT_EQ(TableMgr::LocalizeString("wn01"), "Rifle-KR") << "the same index does not read the table again";
    TableMgr::SetCurrentLocalize(1);
    EXPECT_EQ(TableMgr::LocalizeString("wn01"), "Rifle");
}

TEST_F(TableMgrTest, ABadLocalisationLineKeepsTheKeysBeforeIt) {
    WriteTable("Localize/LocalizeTable_EN", "a,one\nb,bad \\q escape\nc,three\n");
    platform::LogCapture log;
    TableMgr::LoadingTable();
    EXPECT_EQ(TableMgr::GetLocalizes(), (Ids{"a"}));
    EXPECT_TRUE(log.Contains("Table \"Localize/LocalizeTable_EN\" line 2: the text has a bad escape sequence"));
}

// A refused index leaves both the current index and the loaded texts as they were, and each of the
// two calls logs exactly one line.
TEST_F(TableMgrTest, AnUnknownLanguageIndexIsRefused) {
    TableMgr::LoadingTable();
    platform::LogCapture log;
    TableMgr::SetCurrentLocalize(16);
    TableMgr::SetCurrentLocalize(-1);
    EXPECT_EQ(TableMgr::CurrentLocalize(), 1);
    EXPECT_EQ(TableMgr::LocalizeString("wn01"), "Rifle");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(TableMgrTest, LoadTableRunsOncePerLoaderAndANewLoaderReadsAgain) {
    platform::Engine engine;
    TableMgr& loader = TableMgr::Instance();
    // Earlier tests in the same process may have left the static flag set, so false here comes
    // from the loader's creation.
    EXPECT_FALSE(TableMgr::isLoad()) << "creating a loader clears the flag";
    loader.LoadTable();
    EXPECT_TRUE(loader.isLoading());
    EXPECT_EQ(TableMgr::GetWeapons().size(), 2u);

    // The table shrinks to one row before the second call, so a repeated read would show as a size
    // of 1 instead of 2.
    WriteTable("WeaponTable", "only,wn01,1,,,M,C\n");
    loader.LoadTable();
    EXPECT_EQ(TableMgr::GetWeapons().size(), 2u) << "the second call does nothing";

    // Destroying the object and resetting the static handle go together, so that the next Instance
    // call makes a new loader, which then reads the changed file.
    platform::Object::DestroyImmediate(&loader.GetGameObject());
    TableMgr::_instance.Reset();
    TableMgr::Instance().LoadTable();
    EXPECT_EQ(TableMgr::GetWeapons(), (Ids{"only"}));
}

TEST_F(TableMgrTest, TheLoaderOutlivesSceneChanges) {
    platform::Engine engine;
    engine.Scenes().Add(2, "Lobby", nullptr);
    engine.Scenes().Add(4, "Ingame", nullptr);
    engine.LoadSceneImmediate(2);
    // Created while scene 2 is active, so a loader that belonged to that scene would be lost when
    // scene 4 loads.
    TableMgr& loader = TableMgr::Instance();
    loader.LoadTable();
    engine.LoadSceneImmediate(4);
    EXPECT_EQ(&TableMgr::Instance(), &loader);
    // Creating a loader clears this flag, so true also rules out a new loader that happens to sit
    // at the old address.
    EXPECT_TRUE(TableMgr::isLoad());
}

}  // namespace
}  // namespace game
