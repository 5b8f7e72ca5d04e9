/*
 * Tests the record types behind the tables one line at a time, without files or the loader. A line
 * is split into cells, wrapped in a TableRow and passed to a record's reader, which either fills
 * the record or throws TableError. Much of the attention goes to empty cells, because their
 * meaning differs by column: an error, a 0, an empty list or a skipped value. The last tests check
 * how an id or a cell's text selects a group or currency.
 */
#include "foundation/table/AbilityInfo.h"
#include "foundation/table/AbilityValue.h"
#include "foundation/table/BowDamageInfo.h"
#include "foundation/table/CashInfo.h"
#include "foundation/table/CsvLine.h"
#include "foundation/table/NpcAbility.h"
#include "foundation/table/ShopBuyInfo.h"
#include "foundation/table/ShopItemInfo.h"
#include "foundation/table/StageInfo.h"
#include "foundation/table/TableError.h"
#include "foundation/table/TableRow.h"
#include "foundation/table/WeaponInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// The cells of a line as the loader hands them to a row reader.
std::vector<std::string> Node(std::string_view line) {
    return CsvLine::SplitCells(line, true, "");
}

TEST(TableRecordsTest, AbilityValueReadsItsLevelList) {
    // The quotes keep the level list together as one cell, so the row has three cells and the
    // record splits the third itself.
    const std::vector<std::string> node = Node(R"(y1h_dmg,nTW,"1,2.5,4")");
    const AbilityValue value = AbilityValue::FromRow(TableRow(node));
    EXPECT_EQ(value.infoId, "nTW");
    EXPECT_EQ(value.levelValue, (std::vector<float>{1.0f, 2.5f, 4.0f}));
}

// Stricter than the enemy lists, where an empty element reads as 0: here a gap between two levels
// rejects the whole row.
TEST(TableRecordsTest, AbilityValueWithAnEmptyLevelIsAnError) {
    const std::vector<std::string> node = Node(R"(y1h_dmg,nTW,"1,,4")");
    EXPECT_THROW(AbilityValue::FromRow(TableRow(node)), TableError);
}

TEST(TableRecordsTest, WeaponWithAnEmptyInnateCellHasNoInnateAbilities) {
    const std::vector<std::string> node = Node(R"(y1h,wn01,1,,"a,b,c",Weapon_Rifle,Player_Rifle)");
    const WeaponInfo weapon = WeaponInfo::FromRow(TableRow(node));
    // An empty cell must give no elements, not a list holding one empty name that would later be
    // looked up as an ability.
    EXPECT_TRUE(weapon.InnateAbility.empty());
    EXPECT_EQ(weapon.PublicAbility, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(weapon.aniControllerName, "Player_Rifle");
}

TEST(TableRecordsTest, WeaponMissingItsLastColumnIsAnError) {
    const std::vector<std::string> node = Node(R"(y1h,wn01,1,,"a,b,c",Weapon_Rifle)");
    EXPECT_THROW(WeaponInfo::FromRow(TableRow(node)), TableError);
}

// ResolveCells has to run before FromRow. The raw string holds a backslash and an n, which become
// a line break, while the {0} placeholder passes through unchanged.
TEST(TableRecordsTest, AbilityInfoTakesItsColumnsAndAnEmptyWeightIsZero) {
    const std::vector<std::string> node = AbilityInfo::ResolveCells(Node(R"(qnb,1002,an03,1,,Icon,ax03,Crit:\n{0})"));
    const AbilityInfo info = AbilityInfo::FromRow(TableRow(node));
    EXPECT_EQ(info.code, 1002);
    EXPECT_EQ(info.nameId, "an03");
    EXPECT_EQ(info.probability, 0);
    EXPECT_EQ(info.valueExpId, "Crit:\n{0}");
}

TEST(TableRecordsTest, AbilityInfoWithABadEscapeIsAnError) {
    // The error comes from resolving the escapes, before any column is read, so it does not matter
    // that this row has only three cells.
    EXPECT_THROW(AbilityInfo::ResolveCells(Node(R"(qnb,1002,\q)")), TableError);
}

// Seven numbers make four pairs: 100/20, 10/1, 90/0 and 5 with a missing growth that reads as 0.
TEST(TableRecordsTest, EnemyPairsItsLevelValuesAndAnOddLastPairHasNoGrowth) {
    const std::vector<std::string> node = Node(R"(Walker,en01,EnemyMelee_Walker,0,1,"100,20,10,1,90,0,5","7,,3")");
    NpcAbility enemy = NpcAbility::FromRow(TableRow(node));
    // Fatal on purpose, because the next lines index the fourth pair.
    ASSERT_EQ(enemy.abilityLevel.size(), 4u);
    EXPECT_FLOAT_EQ(enemy.abilityLevel[3].defaultValue, 5.0f);
    EXPECT_FLOAT_EQ(enemy.abilityLevel[3].levelValue, 0.0f);
    EXPECT_EQ(enemy.abilityOther, (std::vector<float>{7.0f, 0.0f, 3.0f})) << "empty elements read as 0";
    enemy.level = 5;
    // The growth is multiplied by the full level, not by level minus one: 100 + 20 * 5 = 200.
    EXPECT_FLOAT_EQ(enemy.GetAbilityLevel(NpcAbility::LevelValue::Health), 200.0f);
    EXPECT_FLOAT_EQ(enemy.GetAbilityLevel(NpcAbility::LevelValue::Score), 0.0f) << "no such pair";
    EXPECT_FLOAT_EQ(enemy.GetAbilityOther(NpcAbility::OtherValue::DropItem2), 3.0f);
    // An index past the end of the list gives 0 and not an error, so short rows remain usable.
    EXPECT_FLOAT_EQ(enemy.GetAbilityOther(NpcAbility::OtherValue::DropItem9), 0.0f);
}

TEST(TableRecordsTest, WaveSumsTheTotalsOfItsEntries) {
    const StageInfo::WaveInfo wave = StageInfo::WaveInfo::FromList(R"("Walker,1,10,5,normal","Officer,,5,,boss")");
    ASSERT_EQ(wave.enemyInfos.size(), 2u);
    // The sum of the third elements, 10 + 5. The empty fourth element of the second entry gives a
    // maxCount of 0 and does not affect it.
    EXPECT_EQ(wave.nextKillCount, 15);
    EXPECT_EQ(wave.enemyInfos[1].level, 0) << "an empty level gives 0";
    EXPECT_EQ(wave.enemyInfos[1].maxCount, 0);
    EXPECT_EQ(wave.enemyInfos[1].tag, "boss");
}

// Empty elements are accepted but absent ones are not: every entry needs its five positions, and a
// blank line is an error instead of a wave without enemies.
TEST(TableRecordsTest, WaveEntryWithFewerThanFiveElementsIsAnError) {
    EXPECT_THROW(StageInfo::WaveInfo::FromList(R"("Walker,1,10,5")"), TableError);
    EXPECT_THROW(StageInfo::WaveInfo::FromList(""), TableError) << "a blank wave line";
}

// One object takes several lines in turn, and the first cell selects the array to fill. The final
// line gives {5} and not {10, 20, 30, 5}, so reading replaces and never appends.
TEST(TableRecordsTest, BowLineGivesAnArrayOfItsNumbersOnly) {
    BowDamageInfo bow;
    const std::vector<std::string> critical = Node("critcal,10,20,30");
    bow.ReadLine(TableRow(critical));
    EXPECT_EQ(bow.criticalBow, (std::vector<int>{10, 20, 30})) << "no padding 0 for a level past the table";
    const std::vector<std::string> other = Node("laser,1,2");
    bow.ReadLine(TableRow(other));
    EXPECT_TRUE(bow.multishotBow.empty() && bow.bomberBow.empty() && bow.pierceBow.empty()) << "another name is ignored";
    const std::vector<std::string> again = Node("critcal,5");
    bow.ReadLine(TableRow(again));
    EXPECT_EQ(bow.criticalBow, (std::vector<int>{5})) << "a later line replaces the array";
}

// Skipped cells close the gap: 7 stands in the third value column but ends up at index 1, so an
// index into value is not a column number.
TEST(TableRecordsTest, ItemSkipsEmptyValueCells) {
    const std::vector<std::string> node = Node("item001,Item_Hpregen,5,,7,,");
    EXPECT_EQ(ShopItemInfo::FromRow(TableRow(node)).value, (std::vector<float>{5.0f, 7.0f}));
}

struct ShopGoodsCase {
    const char*         cell;
    GoodsType           expected;
};

// The cell is compared as text, not as a number, which is why "01" means gold. Unexpected and
// empty cells also fall back to gold.
TEST(TableRecordsTest, ShopPriceIsInCrystalsOnlyForExactlyOne) {
    const ShopGoodsCase cases[] = {{"1", GoodsType::Crystal}, {"2", GoodsType::Gold}, {"0", GoodsType::Gold},
                                   {"", GoodsType::Gold}, {"01", GoodsType::Gold}};
    for (const ShopGoodsCase& c : cases) {
        const std::vector<std::string> node = Node(std::string("shop1002,sn7,2.5,") + c.cell + ",we02,");
        EXPECT_EQ(ShopBuyInfo::FromRow(TableRow(node)).goodsType, c.expected) << "cell '" << c.cell << "'";
    }
}

// One id is given to all three grouping functions, including ids from foreign tables, to pin down
// their fallbacks. The cash group has no empty state, so it is not optional.
struct GroupCase {
    std::string         id;
    std::optional<BuyType> buy;
    std::optional<EItemType> item;
    GoodsType           cash;
};

TEST(TableRecordsTest, GroupKeysComeFromTheIds) {
    // The shop group depends on the fifth character alone: '0' to '4' have their own groups and
    // anything else is Skill, so "crystal_100" gives Skill through its 't'. For cash, lower-case
    // "crystal" counts wherever it stands in the id. "ab" is too short for the first two functions
    // but still gives Gold.
    const GroupCase cases[] = {
        {"shop0001", BuyType::Gacha, EItemType::Drop, GoodsType::Gold},
        {"shop1001", BuyType::Weapon, EItemType::Drop, GoodsType::Gold},      // '1' is Weapon (value 2)
        {"shop2001", BuyType::Character, EItemType::Drop, GoodsType::Gold},   // '2' is Character (value 1)
        {"shop3001", BuyType::Pet, EItemType::Drop, GoodsType::Gold},
        {"shop4001", BuyType::Item, EItemType::Drop, GoodsType::Gold},
        {"shop5001", BuyType::Skill, EItemType::Drop, GoodsType::Gold},
        {"shopX001", BuyType::Skill, EItemType::Drop, GoodsType::Gold},
        {"item001", BuyType::Gacha, EItemType::Shop, GoodsType::Gold},
        {"item0001", BuyType::Gacha, EItemType::Drop, GoodsType::Gold},
        {"drop001", BuyType::Gacha, EItemType::Drop, GoodsType::Gold},
        {"crystal_100", BuyType::Skill, EItemType::Drop, GoodsType::Crystal},
        {"big_crystal", BuyType::Skill, EItemType::Drop, GoodsType::Crystal},
        {"Crystal_100", BuyType::Skill, EItemType::Drop, GoodsType::Gold},    // case matters
        {"ab", std::nullopt, std::nullopt, GoodsType::Gold},
    };
    for (const GroupCase& c : cases) {
        EXPECT_EQ(ShopBuyInfo::GroupOf(c.id), c.buy) << c.id;
        EXPECT_EQ(ShopItemInfo::GroupOf(c.id), c.item) << c.id;
        EXPECT_EQ(CashInfo::GroupOf(c.id), c.cash) << c.id;
    }
}

}  // namespace
}  // namespace game
