/*
 * Checks how a numeric ability code splits into owner, list and slot and which receiver it is
 * routed to, then how an ObjectAbility turns a stored level into a value. The first two tests are
 * pure arithmetic on codes and need no data. The fixture's tests need the ability tables loaded
 * before an ObjectAbility is built from an ObjectInfo, because the ids in the record are turned
 * into rows of values that the levels then index.
 */
#include "combat/ability/AbilityCode.h"
#include "combat/ability/ObjectAbility.h"
#include "foundation/table/ObjectInfo.h"
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AbilityCodeTest, DecodesOwnerListAndSlot) {
    // The thousands digit is the owner, the hundreds digit the list and the last two digits the
    // slot: 1203 gives 1, 2 and 3, and 1999 gives 1, 9 and 99. Only list 1 counts as innate, so 0,
    // 2 and 9 all expect false.
    struct Case { int code; int owner; int list; int slot; bool innate; const char* why; };
    const Case cases[] = {
        {1203, 1, 2, 3, false, "weapon, a public digit of 2, slot 3"},
        {2105, 2, 1, 5, true, "character innate slot 5"},
        {1001, 1, 0, 1, false, "the shipped tables write 0 for the public list"},
        {1007, 1, 0, 7, false, "weapon accuracy"},
        {3001, 3, 0, 1, false, "pet special"},
        {4100, 4, 1, 0, true, "skill level"},
        {1999, 1, 9, 99, false, "any digit but 1 is the public list"},
    };
    for (const Case& c : cases) {
        const AbilityCode decoded = AbilityCode::Decode(c.code);
        EXPECT_EQ(decoded.owner, c.owner) << c.why;
        EXPECT_EQ(decoded.list, c.list) << c.why;
        EXPECT_EQ(decoded.slot, c.slot) << c.why;
        EXPECT_EQ(decoded.IsInnate(), c.innate) << c.why;
    }
}

TEST(AbilityCodeTest, RoutesCodesToTheirReceiverAndTheRestToNobody) {
    using Receiver = AbilityCode::Receiver;
    struct Case { int code; Receiver receiver; };
    // Both edges of each range are listed: 1000 to 2999 and 4000 to 4999 go to the player
    // character, 3000 to 3999 to the pet. The negative code must not be routed by its digits
    // alone, as 1001 would be.
    const Case cases[] = {
        {1000, Receiver::PlayerCharacter}, {1007, Receiver::PlayerCharacter}, {2003, Receiver::PlayerCharacter},
        {2999, Receiver::PlayerCharacter}, {4000, Receiver::PlayerCharacter}, {4999, Receiver::PlayerCharacter},
        {3000, Receiver::Pet}, {3999, Receiver::Pet},
        {0, Receiver::Nobody}, {999, Receiver::Nobody}, {5000, Receiver::Nobody}, {12000, Receiver::Nobody},
        {-1001, Receiver::Nobody},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AbilityCode::RouteOf(c.code), c.receiver) << c.code;
    }
}

class ObjectAbilityTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The tables outlive a single suite, so they are loaded only when nothing has loaded them
        // yet.
        if (!TableMgr::isLoad()) {
            TableMgr::LoadingTable();
        }
    }

    // Innate: damage [40..80], crit [5..20]; public: heat [10, 1], speed [100..150], accuracy [75..95].
    static ObjectInfo Record() {
        ObjectInfo info;
        info.Id = "test";
        info.InnateAbility = {"y1h_dmg", "y1h_cri"};
        info.PublicAbility = {"y1h_oh", "y1h_spd", "y1h_acc"};
        return info;
    }
};

TEST_F(ObjectAbilityTest, OneSlotPerIdOfEachListAllAtLevelZero) {
    const ObjectAbility ability(Record());
    EXPECT_EQ(ability.innateAbilitys.size(), 2u);
    EXPECT_EQ(ability.publicAbilitys.size(), 3u);
    EXPECT_EQ(ability.innateAbilityLevel, (std::vector<int>{0, 0}));
    EXPECT_EQ(ability.publicAbilityLevel, (std::vector<int>{0, 0, 0}));
}

TEST_F(ObjectAbilityTest, ValuesFollowTheLevelOfTheirSlot) {
    struct Case { int type; int index; int level; float current; float atLevelOne; const char* why; };
    const Case cases[] = {
        {1, 0, 0, 40.0f, 48.0f, "innate damage, un-upgraded"},
        {1, 0, 2, 56.0f, 48.0f, "innate damage at level 2; level 1 asked explicitly"},
        {1, 1, 5, 20.0f, 8.0f, "innate crit at its top level"},
        {2, 0, 1, 1.0f, 1.0f, "public heat, type 2"},
        {0, 2, 3, 87.0f, 79.0f, "public accuracy, type 0 is public too"},
        {0, 7, 1, 0.0f, 0.0f, "a slot the owner lacks reads 0 and takes no level"},
    };
    for (const Case& c : cases) {
        ObjectAbility ability(Record());
        platform::LogCapture quiet;
        // Type 1 addresses the innate list, while 0 and 2 both address the public one. Innate
        // damage starts at 40 and gains 8 a level, so level 2 reads 56; public accuracy starts at
        // 75 and gains 4, so level 3 reads 87.
        ability.SetLevelUp(c.type, c.index, c.level);
        // Index 7 is past the three public ids, so the level set above must be dropped and read
        // back as 0.
        const bool hasSlot = c.index < static_cast<int>(c.type == 1 ? ability.innateAbilitys.size() : ability.publicAbilitys.size());
        EXPECT_EQ(ability.GetAbilityLevel(c.type, c.index), hasSlot ? c.level : 0) << c.why;
        EXPECT_FLOAT_EQ(ability.GetAbility(c.type, c.index), c.current) << c.why;
        // The form with a third argument reads the value at that level and ignores the stored one,
        // which is why the column stays at 48 for innate damage whether the slot is at 0 or 2.
        EXPECT_FLOAT_EQ(ability.GetAbilityLevel(c.type, c.index, 1), c.atLevelOne) << c.why;
    }
}

}  // namespace
}  // namespace game
