// Loads the shipped tables and checks that every reference between them resolves, so that a
// broken content edit fails the build's tests.
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

// The tables are loaded once for the whole suite and held in TableMgr's static state, which all
// these tests share. A test that changes that state, such as the current language, has to put it
// back.
class ShippedDataTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        platform::LogCapture log;  // keeps a broken load's lines for the first failing test
        // Selected before loading, because ExpectText looks its keys up in the current language
        // and expects that to be English.
        TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
        TableMgr::LoadingTable();
        loadLog() = log.Lines();
    }

    // A function-local static, so the lines outlive the capture in SetUpTestSuite and can be
    // printed by a later test.
    static std::vector<std::string>& loadLog() {
        static std::vector<std::string> lines;
        return lines;
    }

    // Every owner record's ability ids with the owner kind digit they must carry.
    struct OwnerList {
        std::string     owner;
        // 1 for a weapon, 2 for a character, 3 for a pet, 4 for a skill; compared with the
        // thousands digit of the ability's code.
        int             ownerDigit;
        // True when the ids come from InnateAbility, false when they come from PublicAbility.
        bool            innate;
        std::vector<std::string> ids;
    };

    // Gives two entries per record, the innate list and the public one, even when a list is empty.
    // The lambda takes the common ObjectInfo part, so all four record types pass through the same
    // code. The lookups are dereferenced directly because each id comes from the listing of the
    // same table.
    static std::vector<OwnerList> OwnerLists() {
        std::vector<OwnerList> lists;
        const auto add = [&lists](const ObjectInfo& info, int digit) {
            lists.push_back({info.Id, digit, true, info.InnateAbility});
            lists.push_back({info.Id, digit, false, info.PublicAbility});
        };
        for (const std::string& id : TableMgr::GetWeapons()) add(*TableMgr::GetWeaponInfo(id), 1);
        for (const std::string& id : TableMgr::GetCharacters()) add(*TableMgr::GetCharacterInfo(id), 2);
        for (const std::string& id : TableMgr::GetPets()) add(*TableMgr::GetPetInfo(id), 3);
        for (const std::string& id : TableMgr::GetSkills()) add(*TableMgr::GetSkillInfo(id), 4);
        return lists;
    }

    // True when the ability has a weight above 0 and at least one level beyond the starting one.
    // Index 0 of levelValue is the starting level, so a list with one entry leaves nothing to
    // raise: weight 10 with two entries is offered, weight 10 with one entry or weight 0 with five
    // is not. An id without a description counts as not offered.
    static bool Offered(const AbilityValue& value) {
        const AbilityInfo* info = TableMgr::GetAbilityInfo(value.infoId);
        return info != nullptr && info->probability > 0 && value.levelValue.size() > 1;
    }

    // Uses non-fatal checks, so a bad key is reported with its record and the caller's loop goes
    // on to the next one. The length is counted in bytes.
    static void ExpectText(const std::string& key, const std::string& where) {
        EXPECT_EQ(key.size(), 4u) << where << ": key '" << key << "' is not four characters";
        EXPECT_TRUE(TableMgr::HasLocalizeString(key)) << where << ": key '" << key << "' is not in the English table";
    }
};

// Look at this test first when several fail: a table that did not load also makes the reference
// checks below fail, and the captured load lines are printed here.
TEST_F(ShippedDataTest, EveryTableLoadsWhole) {
    EXPECT_TRUE(TableMgr::isLoad());
    EXPECT_EQ(TableMgr::FailedTableCount(), 0) << ::testing::PrintToString(loadLog());
}

// A code packs three things: the thousands digit is the owner kind, the hundreds digit the list (1
// for innate), and the last two digits the slot. Code 1203 is thus a weapon's public ability in
// slot 3, and 2100 a character's innate ability in slot 0. Moving an id within its list therefore
// means changing the code of the ability it names.
TEST_F(ShippedDataTest, OwnerAbilitiesResolveWithCodesOfTheirOwnerAndSlot) {
    for (const OwnerList& list : OwnerLists()) {
        for (std::size_t slot = 0; slot < list.ids.size(); ++slot) {
            const std::string where = list.owner + " ability " + list.ids[slot];
            const AbilityValue* value = TableMgr::GetAbilityValue(list.ids[slot]);
            // Fatal, because the next lines dereference the value. The first unresolved id ends
            // the test, so later ones show up only once it is mended.
            ASSERT_NE(value, nullptr) << where;
            EXPECT_FALSE(value->levelValue.empty()) << where;
            const AbilityInfo* info = TableMgr::GetAbilityInfo(value->infoId);
            ASSERT_NE(info, nullptr) << where << " names info " << value->infoId;
            EXPECT_EQ(info->code / 1000, list.ownerDigit) << where;
            if (list.ownerDigit != 4) {  // a skill's code sets the skill level; its slot is not read
                // Compares two yes-or-no answers: digit 1 must go with an innate list, and any
                // other digit with a public one.
                EXPECT_EQ((info->code / 100) % 10 == 1, list.innate) << where << ": list digit of " << info->code;
                EXPECT_EQ(info->code % 100, static_cast<int>(slot)) << where;
            }
        }
    }
}

TEST_F(ShippedDataTest, AbilityDescriptionsAreCompleteAndWeighted) {
    for (const std::string& id : TableMgr::GetAbilityInfos()) {
        const AbilityInfo& info = *TableMgr::GetAbilityInfo(id);
        // The range 1000 to 4999 leaves just the owner digits 1 to 4.
        EXPECT_GE(info.code, 1000) << id;
        EXPECT_LE(info.code, 4999) << id;
        // 0 is allowed here: it marks an ability that Offered() turns down, not a broken row.
        EXPECT_GE(info.probability, 0) << id;
        EXPECT_FALSE(info.iconName.empty()) << id;
        ExpectText(info.nameId, id);
        ExpectText(info.expId, id);
        ExpectText(info.valueExpId, id);
    }
    // Walks the whole value table, so rows that no owner lists must name an existing description
    // too.
    for (const std::string& id : TableMgr::GetAbilityValues()) {
        EXPECT_NE(TableMgr::GetAbilityInfo(TableMgr::GetAbilityValue(id)->infoId), nullptr) << id;
    }
}

TEST_F(ShippedDataTest, WeaponsHaveTheirEightSlotsAndSomethingToOffer) {
    // The two iterators come from separate calls, so this depends on GetWeapons() returning a
    // reference to the same container each time. The same holds for the other sets built this way
    // below.
    const std::set<std::string> weapons(TableMgr::GetWeapons().begin(), TableMgr::GetWeapons().end());
    // These ids must be present, but the table may hold further weapons; the loop after this one
    // covers them all.
    for (const char* id : {"y1h", "sn7", "sg2", "mg5", "rl3", "rp9", "bw1", "fl6", "ic8"}) {
        EXPECT_TRUE(weapons.contains(id)) << id;
    }
    for (const std::string& id : TableMgr::GetWeapons()) {
        const WeaponInfo& weapon = *TableMgr::GetWeaponInfo(id);
        // Fatal, since slots 0 and 1 are read by index below. The order of the list carries
        // meaning: slot 0 is overheat and slot 1 is damage.
        ASSERT_EQ(weapon.PublicAbility.size(), 8u) << id;
        // Only the length is checked, not Offered(), so the overheat slot may have a weight of 0.
        // Two entries are needed for index 1 to exist.
        EXPECT_GE(TableMgr::GetAbilityValue(weapon.PublicAbility[0])->levelValue.size(), 2u)
            << id << ": the overheat slot's level 1 is the heat added per damage level";
        EXPECT_TRUE(Offered(*TableMgr::GetAbilityValue(weapon.PublicAbility[1]))) << id << ": damage";
        EXPECT_FALSE(weapon.modelName.empty()) << id;
        EXPECT_FALSE(weapon.aniControllerName.empty()) << id;
        ExpectText(weapon.nameId, id);
    }
}

// Each bow list runs parallel to the levels of the bow's damage ability, slot 1 of "bw1", and is
// read by the same index. With six damage levels each list needs six positive entries, for levels
// 0 to 5. Adding a damage level therefore means adding a step to all four lists.
TEST_F(ShippedDataTest, TheBowHasADamageStepForEveryDamageLevel) {
    const BowDamageInfo* bow = TableMgr::GetBowDamageInfo();
    ASSERT_NE(bow, nullptr);
    const std::size_t levels = TableMgr::GetAbilityValue(TableMgr::GetWeaponInfo("bw1")->PublicAbility[1])->levelValue.size();
    for (const std::vector<int>* steps : {&bow->criticalBow, &bow->multishotBow, &bow->bomberBow, &bow->pierceBow}) {
        EXPECT_EQ(steps->size(), levels) << "one step per damage level, no more, no fewer";
        for (std::size_t level = 0; level < levels; ++level) {
            EXPECT_GT((*steps)[level], 0) << "level " << level;
        }
    }
}

TEST_F(ShippedDataTest, CharactersPetsAndSkillsOfferTheirAbilities) {
    for (const std::string& id : TableMgr::GetCharacters()) {
        const CCharacterInfo& character = *TableMgr::GetCharacterInfo(id);
        // The count is fixed at four, in the order the message gives, and every one of them must
        // be on offer.
        ASSERT_EQ(character.PublicAbility.size(), 4u) << id << ": defence, health, recovery, move speed";
        for (const std::string& ability : character.PublicAbility) {
            EXPECT_TRUE(Offered(*TableMgr::GetAbilityValue(ability))) << id << " " << ability;
        }
        ExpectText(character.nameId, id);
    }
    EXPECT_EQ(TableMgr::GetPets().size(), 3u);
    for (const std::string& id : TableMgr::GetPets()) {
        const PetInfo& pet = *TableMgr::GetPetInfo(id);
        // Unlike characters, pets may have a public list of any length above zero; only the first
        // slot, damage, has to be on offer.
        ASSERT_FALSE(pet.PublicAbility.empty()) << id;
        EXPECT_TRUE(Offered(*TableMgr::GetAbilityValue(pet.PublicAbility[0]))) << id << ": damage";
        ExpectText(pet.nameId, id);
    }
    // For skills the ability on offer is the first innate one, not a public one as with weapons,
    // characters and pets.
    for (const char* id : {"OVP", "nOC"}) {
        const SkillInfo* skill = TableMgr::GetSkillInfo(id);
        ASSERT_NE(skill, nullptr) << id;
        ASSERT_FALSE(skill->InnateAbility.empty()) << id;
        EXPECT_TRUE(Offered(*TableMgr::GetAbilityValue(skill->InnateAbility[0]))) << id;
        EXPECT_GT(skill->coolTime, 0.0f) << id;
        ExpectText(skill->nameId, id);
    }
}

TEST_F(ShippedDataTest, RunItemsNameAbilitiesOfTheRunAtAReachableLevel) {
    // Item id to the ability id the in-run ability manager applies for it.
    const std::pair<const char*, const char*> items[] = {
        {"item001", "304vZ"}, {"item002", "qnb"}, {"item003", "20zX3"},
        {"item004", "25enT"}, {"item005", "50NRP"}, {"item006", "nTW"}};
    for (const auto& [itemId, abilityId] : items) {
        const ShopItemInfo* item = TableMgr::GetItemInfo(EItemType::Shop, itemId);
        ASSERT_NE(item, nullptr) << itemId;
        ASSERT_FALSE(item->value.empty()) << itemId;
        ASSERT_NE(TableMgr::GetAbilityInfo(abilityId), nullptr) << itemId;
        // The table holds the level as a fraction type; the cast drops any fractional part.
        const int level = static_cast<int>(item->value[0]);
        // Several value rows can share one description, so every row naming this ability is
        // checked. The level is an index: a row with five entries takes levels 0 to 4, and 5 would
        // be out of reach. Rows with a single entry are passed over, as they have no level to
        // raise.
        for (const std::string& valueId : TableMgr::GetAbilityValues()) {
            const AbilityValue& value = *TableMgr::GetAbilityValue(valueId);
            if (value.infoId == abilityId && value.levelValue.size() > 1) {
                EXPECT_LT(level, static_cast<int>(value.levelValue.size())) << itemId << " on " << valueId;
            }
        }
    }
    // These two are not paired with an ability above, so only their presence is checked.
    for (const char* id : {"item007", "item008"}) {
        EXPECT_NE(TableMgr::GetItemInfo(EItemType::Shop, id), nullptr) << id;
    }
    // The "drop00" prefix suits one digit only: 9 gives drop009, while 10 would give drop0010.
    for (int i = 1; i <= 9; ++i) {
        const std::string id = "drop00" + std::to_string(i);
        const ShopItemInfo* drop = TableMgr::GetItemInfo(EItemType::Drop, id);
        ASSERT_NE(drop, nullptr) << id;
        ASSERT_FALSE(drop->value.empty()) << id;
        EXPECT_GT(drop->value[0], 0.0f) << id;
    }
}

TEST_F(ShippedDataTest, EnemiesCoverEveryClassWithFiveStatsAndANamedBody) {
    std::set<int> classes;
    for (const std::string& id : TableMgr::GetEnemys()) {
        const NpcAbility& enemy = *TableMgr::GetEnemyInfo(id);
        classes.insert(enemy.npcClass);
        // The five entries are read by position, in the order the message gives; entry 0 is
        // health, whose default must be above zero in the next check.
        EXPECT_EQ(enemy.abilityLevel.size(), 5u) << id << ": health, damage, move speed, defence, score";
        EXPECT_GT(enemy.abilityLevel[0].defaultValue, 0.0f) << id;
        EXPECT_NE(enemy.modalName.find('_'), std::string::npos) << id << ": controller and skin group";
        EXPECT_FALSE(enemy.abilityOther.empty()) << id << ": experience";
        ExpectText(enemy.nameId, id);
    }
    EXPECT_GE(TableMgr::GetEnemys().size(), 6u);
    // Compares whole sets, so an unknown class number fails just as a missing class does. Each row
    // carries one class, which is why at least six rows are needed.
    EXPECT_EQ(classes, (std::set<int>{0, 1, 2, 3, 4, 5})) << "melee, shield, gunner, charger, thrower, bomber";
}

TEST_F(ShippedDataTest, TheStageRisesOverItsWavesAndUsesBothReplacementRules) {
    const StageInfo* stage = TableMgr::GetStageInfo("Jpt");
    ASSERT_NE(stage, nullptr);
    ExpectText(stage->nameId, "stage Jpt");
    // Fatal, since front() and back() are used further down and need a wave to exist.
    ASSERT_GE(stage->waveInfos.size(), 20u);
    bool crowdedWave = false;     // more than 10 at once: one replacement per kill
    bool thinWave = false;        // 10 or fewer at once: the rest comes at once
    bool mixedWave = false;
    std::set<std::string> used;
    for (std::size_t w = 0; w < stage->waveInfos.size(); ++w) {
        const StageInfo::WaveInfo& wave = stage->waveInfos[w];
        std::set<std::string> kinds;
        int atOnce = 0;
        bool replaces = false;
        for (const StageInfo::EnemyInfo& entry : wave.enemyInfos) {
            EXPECT_NE(TableMgr::GetEnemyInfo(entry.enemyId), nullptr) << "wave " << w + 1;
            // insert() reports false when the id is already there, so a second entry for the same
            // enemy in one wave is caught.
            EXPECT_TRUE(kinds.insert(entry.enemyId).second) << "wave " << w + 1 << " names " << entry.enemyId << " twice";
            EXPECT_GT(entry.maxCount, 0) << "wave " << w + 1;
            // maxCount is how many stand at once and totalCount how many come in all. Equal
            // numbers mean nothing is left over to replace the fallen.
            EXPECT_GE(entry.totalCount, entry.maxCount) << "wave " << w + 1;
            EXPECT_FALSE(entry.tag.empty()) << "wave " << w + 1;
            atOnce += entry.maxCount;
            replaces = replaces || entry.totalCount > entry.maxCount;
            used.insert(entry.enemyId);
        }
        // Only a wave with replacements shows either rule. Entries of 8 at once out of 20 and 4
        // out of 4 make 12 at once with some to follow, so the wave is crowded; a single entry of
        // 6 out of 9 makes a thin one. Exactly 10 at once counts as thin.
        crowdedWave = crowdedWave || (atOnce > 10 && replaces);
        thinWave = thinWave || (atOnce <= 10 && replaces);
        mixedWave = mixedWave || kinds.size() > 1;
    }
    EXPECT_TRUE(crowdedWave);
    EXPECT_TRUE(thinWave);
    EXPECT_TRUE(mixedWave);
    // The last wave must ask for more than twice the first one's count: if the first asks for 10,
    // the last needs at least 21.
    EXPECT_GT(stage->waveInfos.back().nextKillCount, 2 * stage->waveInfos.front().nextKillCount);
    // Comparing sizes is enough, because every id in the set was looked up in the enemy table
    // above.
    EXPECT_EQ(used.size(), TableMgr::GetEnemys().size()) << "every enemy kind appears in the stage";
}

TEST_F(ShippedDataTest, CashShopHasThreeCrystalAndThreeGoldPacks) {
    EXPECT_EQ(TableMgr::GetCashInfos(GoodsType::Crystal).size(), 3u);
    ASSERT_EQ(TableMgr::GetCashInfos(GoodsType::Gold).size(), 3u);
    // buyValue must be positive for gold packs only, while the loop after this one requires a
    // positive value in both kinds.
    for (const std::string& id : TableMgr::GetCashInfos(GoodsType::Gold)) {
        EXPECT_GT(TableMgr::GetCashInfo(GoodsType::Gold, id)->buyValue, 0) << id;
    }
    for (const GoodsType type : {GoodsType::Gold, GoodsType::Crystal}) {
        for (const std::string& id : TableMgr::GetCashInfos(type)) {
            EXPECT_GT(TableMgr::GetCashInfo(type, id)->value, 0) << id;
        }
    }
}

TEST_F(ShippedDataTest, EverythingForSaleHasAWholePriceAndResolves) {
    ASSERT_NE(TableMgr::GetShopBuyInfo(BuyType::Gacha, "Gacha1"), nullptr);
    bool crystalPrice = false;
    for (const BuyType type : {BuyType::Gacha, BuyType::Character, BuyType::Weapon, BuyType::Pet, BuyType::Item, BuyType::Skill}) {
        for (const std::string& target : TableMgr::GetShopBuyInfos(type)) {
            const ShopBuyInfo& row = *TableMgr::GetShopBuyInfo(type, target);
            // A whole number equals its own floor: 100 passes, while 99.5 becomes 99 and fails.
            EXPECT_EQ(row.value, std::floor(row.value)) << row.Id;
            EXPECT_GE(row.value, 0.0f) << row.Id;
            // Gathered over all buy types, so one row priced in crystals anywhere is enough.
            crystalPrice = crystalPrice || row.goodsType == GoodsType::Crystal;
            ExpectText(row.expId, row.Id);
            // Optional on a row. When present it names an ability description, not a record of the
            // skill table.
            if (!row.skillid.empty()) {
                EXPECT_NE(TableMgr::GetAbilityInfo(row.skillid), nullptr) << row.Id;
            }
        }
    }
    EXPECT_TRUE(crystalPrice);

    // Turns the targets on sale into a set. Comparing it with a table's own ids works both ways: a
    // weapon without a shop row fails, and so does a shop row for a weapon that does not exist.
    const auto sold = [](BuyType type) {
        return std::set<std::string>(TableMgr::GetShopBuyInfos(type).begin(), TableMgr::GetShopBuyInfos(type).end());
    };
    EXPECT_EQ(sold(BuyType::Weapon), std::set<std::string>(TableMgr::GetWeapons().begin(), TableMgr::GetWeapons().end()));
    EXPECT_EQ(sold(BuyType::Pet), std::set<std::string>(TableMgr::GetPets().begin(), TableMgr::GetPets().end()));
    EXPECT_EQ(sold(BuyType::Skill), std::set<std::string>(TableMgr::GetSkills().begin(), TableMgr::GetSkills().end()));
    std::set<std::string> runItems(TableMgr::GetItemInfos(EItemType::Shop).begin(), TableMgr::GetItemInfos(EItemType::Shop).end());
    // Taken out of the expected set, so a shop row for this item would fail the comparison.
    runItems.erase("item007");  // not sold
    EXPECT_EQ(sold(BuyType::Item), runItems);

    // The run looks the equipped character up by the skin's row id, "Spu" for the default row.
    const ShopBuyInfo* defaultSkin = TableMgr::GetShopBuyInfo(BuyType::Character, "BusniessMan_01");
    ASSERT_NE(defaultSkin, nullptr);
    EXPECT_EQ(defaultSkin->Id, "shop2001");
    std::set<std::string> characterIds;
    for (const std::string& skin : TableMgr::GetShopBuyInfos(BuyType::Character)) {
        const std::string& rowId = TableMgr::GetShopBuyInfo(BuyType::Character, skin)->Id;
        // Only the default row is translated. Every other skin's row id must itself be a character
        // id, so a new skin needs a character record with the same id as its shop row.
        characterIds.insert(rowId == "shop2001" ? "Spu" : rowId);
    }
    EXPECT_EQ(characterIds, std::set<std::string>(TableMgr::GetCharacters().begin(), TableMgr::GetCharacters().end()));
}

TEST_F(ShippedDataTest, TheNewProfileDefaultsExist) {
    EXPECT_NE(TableMgr::GetWeaponInfo("y1h"), nullptr);
    EXPECT_NE(TableMgr::GetCharacterInfo("Spu"), nullptr);
    EXPECT_NE(TableMgr::GetStageInfo("Jpt"), nullptr);
}

TEST_F(ShippedDataTest, TheSoundsTheGameNamesAreShipped) {
    // Drops any instance left from before, so that the sounds load anew while the log is being
    // captured.
    ResourceMgr::DestroyInstance();
    platform::LogCapture log;
    ResourceMgr::LoadSound();
    for (const char* name : {"Gun_Cri_Hit_01", "Gun_Hit_02", "Ingame_acider_melt", "Ingame_burst", "Ingame_gold_get",
                             "Ingame_itemget", "Ingame_jewel_get", "Ingame_levelup", "Ingame_wave", "Player_Run",
                             "UI_BoxOpen", "UI_charget", "UI_fanfare", "Ui_cancel", "Ui_shop_buy",
                             "Zombie_charger_attack", "Zombie_charger_rush", "Zombie_charger_rush_hit", "Zombie_shielder_guard"}) {
        const std::shared_ptr<const platform::AudioClip> clip = ResourceMgr::GetSound(name);
        ASSERT_NE(clip, nullptr) << name;
        // The names mix "UI_" and "Ui_", and the comparison minds the case, so a clip must carry
        // exactly the spelling listed.
        EXPECT_EQ(clip->Name(), name);
    }
    // Covers every sound that was loaded, not just those named above: one logged line from any
    // descriptor fails the test.
    EXPECT_TRUE(log.Lines().empty()) << "every descriptor parses: " << ::testing::PrintToString(log.Lines());
    ResourceMgr::DestroyInstance();
}

TEST_F(ShippedDataTest, EveryShippedLanguageHasEveryKeyOfTheEnglishTable) {
    // Copied by value before the language changes, so the loop keeps going over the English keys
    // while other tables are current.
    const std::vector<std::string> english = TableMgr::GetLocalizes();
    ASSERT_FALSE(english.empty());
    for (int index = 0; index < static_cast<int>(TableMgr::localizeCode.size()); ++index) {
        const std::string table = "Table/" + TableMgr::LocalizeTableName(index);
        // English would only be compared with itself, and a language without a table file is one
        // that is not shipped.
        if (index == TableMgr::kDefaultLocalize || !platform::Resources::Exists(table)) {
            continue;
        }
        TableMgr::SetCurrentLocalize(index);
        for (const std::string& key : english) {
            EXPECT_TRUE(TableMgr::HasLocalizeString(key)) << table << " lacks " << key;
        }
    }
    // The language is shared by the whole suite, and ExpectText in other tests needs English to be
    // current.
    TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
}

}  // namespace
}  // namespace game
