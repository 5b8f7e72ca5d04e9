// An enemy's numbers from its table row and level, and its drop table.
#include "stage/tests/StageTestRig.h"

#include "foundation/util/CustomMathf.h"
#include "platform/base/Random.h"

#include <map>

namespace game {
namespace {

using platform::Vector3;
using Pair = NpcAbility::AbilityLevel;

// Builds a table row in memory. Each pair is the value at level 0 and the step added per level.
// The order inside abilityLevel matters: health, damage, speed, a pair left at zero here, then
// score. The list passed as other starts with the experience, followed by the drop weights.
NpcAbility Record(Pair health, Pair damage, Pair speed, Pair score, std::vector<float> other) {
    NpcAbility record;
    record.Id = "Test";
    record.nameId = "en01";
    record.modalName = "EnemyMelee_Walker";
    record.abilityLevel = {health, damage, speed, {0.0f, 0.0f}, score};
    record.abilityOther = std::move(other);
    return record;
}

struct StatCase {
    const char*         why;
    Pair                health, damage, speed, score;
    int                 level;
    int                 maxHealth, hitDamage, points;
    // Table speed divided by 100 after the cap of 250, so 110 gives 1.1 and 300 gives 2.5.
    float               speedFactor;        // effective speed before the template's offsets
};

// The parameter interface is added to the stage fixture, so each case gets a stage of its own.
class EnemyStatsTest : public StageFixture, public ::testing::WithParamInterface<StatCase> {};

TEST_P(EnemyStatsTest, StatsFollowTheRowAtTheEnemysLevel) {
    const StatCase& c = GetParam();
    NpcAbility record = Record(c.health, c.damage, c.speed, c.score, {7.0f});
    NpcCharacter& enemy = MakeEnemy(record, {0.0f, 0.0f, 10.0f}, c.level);

    EXPECT_EQ(enemy.MaxHealth, c.maxHealth);
    EXPECT_EQ(enemy.Health, c.maxHealth);
    EXPECT_EQ(enemy.damage, c.hitDamage);
    EXPECT_EQ(enemy.score, c.points);
    // The 7 is the first entry of the list given to Record.
    EXPECT_EQ(enemy.experience, 7);
    EXPECT_EQ(record.level, c.level) << "the shared record remembers the last level set up";
    // Two offsets apply in turn: the character's own gives its speed, and the AI's is multiplied
    // on top of that.
    const float effective = c.speedFactor * enemy.moveSpeedOffset;
    EXPECT_FLOAT_EQ(enemy.moveSpeed, effective);
    ASSERT_NE(enemy.npcAI.Get(), nullptr);
    EXPECT_FLOAT_EQ(enemy.npcAI->moveSpeed, effective * enemy.npcAI->moveSpeedOffset);
}

// In the second case health is 100 + 5 * 20 = 200, damage 10 + 5 * 1.5 = 17.5 cut to 17, score 10
// + 5 * 2 = 20 and speed 100 + 5 * 2 = 110. In the last, 240 + 5 * 4 = 260 is held at 250, so the
// cap applies after the level steps are added.
INSTANTIATE_TEST_SUITE_P(Levels, EnemyStatsTest, ::testing::Values(
    StatCase{"level 0 gives the default values exactly", {100, 20}, {10, 1.5f}, {100, 2}, {10, 2}, 0, 100, 10, 10, 1.0f},
    StatCase{"level 5 adds five steps; damage drops its fraction", {100, 20}, {10, 1.5f}, {100, 2}, {10, 2}, 5, 200, 17, 20, 1.1f},
    StatCase{"a table speed above 250 acts as 250", {50, 0}, {5, 0}, {300, 0}, {1, 0}, 0, 50, 5, 1, 2.5f},
    StatCase{"levels can push the speed past the cap too", {50, 0}, {5, 0}, {240, 4}, {1, 0}, 5, 50, 5, 1, 2.5f}));

TEST_F(StageFixture, TheShippedWalkerRowAtLevels0And5) {
    NpcAbility& walker = *TableMgr::GetEnemyInfo("Walker");   // health 60+12, damage 10+1.5, speed 100+2
    NpcCharacter& fresh = MakeEnemy(walker, {0.0f, 0.0f, 10.0f}, 0);
    EXPECT_EQ(fresh.MaxHealth, 60);
    EXPECT_EQ(fresh.damage, 10);
    EXPECT_FLOAT_EQ(fresh.moveSpeed, 1.0f * fresh.moveSpeedOffset);
    // The same table row is set up again at another level: 60 + 5 * 12 = 120 health, and 17.5
    // damage cut to 17. The first enemy must not follow it.
    NpcCharacter& veteran = MakeEnemy(walker, {0.0f, 0.0f, 12.0f}, 5);
    EXPECT_EQ(veteran.MaxHealth, 120);
    EXPECT_EQ(veteran.damage, 17);
    EXPECT_FLOAT_EQ(veteran.moveSpeed, 1.1f * veteran.moveSpeedOffset);
    EXPECT_EQ(fresh.MaxHealth, 60) << "each enemy keeps the numbers of its own level";
}

struct DropCase {
    const char*         why;
    // The list may end early; weights left out count as no drop.
    std::vector<float>  other;              // experience, then drop001 ... drop009
    std::map<std::string, int> table;
};

class DropTableTest : public StageFixture, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DropTableTest, WeightsBecomeTheDropTable) {
    NpcAbility record = Record({10, 0}, {1, 0}, {100, 0}, {1, 0}, GetParam().other);
    EXPECT_EQ(MakeEnemy(record, {0.0f, 0.0f, 10.0f}, 1).dropList, GetParam().table);
}

// Position gives the name: entry 1 is drop001 and entry 4 is drop004. The "null" entry, meaning no
// drop, has a fixed weight of 100 and is not what remains up to 100: weights of 30 and 20 still
// get 100 beside them. It is left out as soon as one weight reaches 100.
INSTANTIATE_TEST_SUITE_P(Weights, DropTableTest, ::testing::Values(
    DropCase{"light weights leave room for no drop", {5, 30, 0, 0, 20}, {{"drop001", 30}, {"drop004", 20}, {"null", 100}}},
    DropCase{"a weight of 100 always drops", {5, 0, 0, 0, 0, 0, 0, 100}, {{"drop007", 100}}},
    DropCase{"no positive weight never drops", {5}, {{"null", 100}}},
    DropCase{"fractions are cut and negatives skipped", {5, 2.7f, -4, 0, 0, 0, 0, 0, 0, 150}, {{"drop001", 2}, {"drop009", 150}}}));

TEST_F(StageFixture, DropDistributionUnderAFixedSeed) {
    NpcAbility record = Record({10, 0}, {1, 0}, {100, 0}, {1, 0}, {5, 30, 0, 0, 20});
    const std::map<std::string, int> table = MakeEnemy(record, {0.0f, 0.0f, 10.0f}, 1).dropList;
    // Seeding comes after the enemy is made, so random numbers used during its setup cannot shift
    // the draws.
    platform::Random::InitState(2024);
    // The weights add up to 150, and a draw from 0 to 150 inclusive has 151 outcomes. 15100 draws
    // therefore mean about 10100, 3000 and 2000 hits, and the tolerance of 0.015 is nearly four
    // standard deviations for the most spread-out share.
    constexpr int kDraws = 15100;
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < kDraws; ++draw) {
        ++drawn[CustomMathf::WeightedRandomizer(table)];
    }
    // Chances 101/151, 30/151 and 20/151 (the heaviest pair also takes the draw equal to the sum).
    EXPECT_NEAR(drawn["null"] / double(kDraws), 101.0 / 151.0, 0.015);
    EXPECT_NEAR(drawn["drop001"] / double(kDraws), 30.0 / 151.0, 0.015);
    EXPECT_NEAR(drawn["drop004"] / double(kDraws), 20.0 / 151.0, 0.015);
}

TEST_F(StageFixture, AKilledEnemyLeavesItsDropOnTheRadar) {
    int dots = 0;
    DropItem::insertItemDot = [&dots](DropItem&) { ++dots; };
    // The weight of 100 in entry 7 makes drop007 certain, so no seed is needed.
    NpcAbility record = Record({10, 0}, {1, 0}, {100, 0}, {1, 0}, {5, 0, 0, 0, 0, 0, 0, 100});
    NpcCharacter& enemy = MakeEnemy(record, {0.0f, 0.0f, 10.0f}, 1);
    Kill(enemy);
    const std::vector<DropItem*> drops = engine.ActiveScene().FindObjectsOfType<DropItem>();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->itemInfo.Id, "drop007");
    EXPECT_LT((drops[0]->GetTransform().Position() - Vector3{0.0f, 0.0f, 10.0f}).Magnitude(), 0.5f);
    EXPECT_EQ(dots, 1);
}

TEST_F(StageFixture, AnUnknownDropIsLoggedAndNothingDrops) {
    NpcAbility record = Record({10, 0}, {1, 0}, {100, 0}, {1, 0}, {5});
    NpcCharacter& enemy = MakeEnemy(record, {0.0f, 0.0f, 10.0f}, 1);
    // The list is replaced after setup because a table row can only produce drop001 to drop009 or
    // "null".
    enemy.dropList = {{"drop404", 100}};
    platform::LogCapture log;
    Kill(enemy);
    EXPECT_TRUE(log.Contains("drop404"));
    EXPECT_TRUE(engine.ActiveScene().FindObjectsOfType<DropItem>().empty());
    // The failed drop must not keep the death itself from completing.
    EXPECT_TRUE(enemy.isDead);
}

}  // namespace
}  // namespace game
