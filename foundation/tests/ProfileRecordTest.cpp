#include "foundation/profile/EnemyInfo.h"
#include "foundation/profile/IngameData.h"
#include "foundation/profile/IngameEnemyInfo.h"
#include "foundation/profile/IngamePlayerInfo.h"
#include "foundation/profile/OptionInfo.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/profile/RankingList.h"
#include "foundation/profile/Vecter.h"
#include "foundation/util/CustomMathf.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game {
namespace {

// Every field away from its default, so a field the writer or reader skips shows up.
PlayerData SampleProfile() {
    PlayerData profile = PlayerData::NewProfile();
    profile.gold = 123456;
    profile.crystal = -3;
    profile.stageID = "Stage2";
    profile.equipWeaponID = "Gun2";
    profile.equipCharacterID = "shop2005";
    profile.equipCharacterSkin = "Soldier_02";
    profile.equipPet = "Dog";
    profile.selectItem = {"item001", "item003", "item002"};
    profile.selectSkills = {"Skill01"};
    profile.equipWeaponSkin = "gold";
    profile.equipPetSkin = "spots";
    profile.possessWeapon = {"y1h", "Gun2"};
    profile.possessCharacterSkin = {"BusniessMan_01", "Soldier_02"};
    profile.possessPet = {"Dog"};
    profile.possessWeaponSkins = {{"y1h", "gold"}};
    profile.possessPetSkins = {{"Dog", "spots"}, {"Cat", ""}};
    profile.indemnificationTakeTicks = 639000000000000000;
    profile.indemnificationCount = 4;
    profile.reviewState = 2;
    profile.couponList = {};
    profile.clearWaveID = 17;
    return profile;
}

OptionInfo SampleOptions() {
    return OptionInfo{.shadowEffect = true, .effectSound = false, .backgroundSound = false,
                      .languageCode = 15, .cloudSaveTime = "12/25/2026 15:04"};
}

RankingInfo SampleRanking(int score) {
    return RankingInfo{.equipCharacterID = "",
                       .equipCharacterSkin = "Soldier_02",
                       .equipWeaponID = "Gun2",
                       .equipPet = "Dog",
                       .waveCount = 9,
                       .enemyCount = 210,
                       .score = score,
                       .selectSkill = {"Skill01"},
                       .selectItem = {"item001", "item002"}};
}

EnemyInfo SampleEnemy() {
    return EnemyInfo{.position = {1.5f, 0.0f, -20.25f}, .rotation = {0.0f, 270.0f, 0.0f},
                     .id = "Zombie01", .level = 3, .health = 45, .tag = "Enemy"};
}

IngameData SampleSnapshot() {
    IngameData snapshot;
    IngamePlayerInfo& player = snapshot.playerInfo;
    player.abilityInfos = {{"1101", 2}, {"2201", 1}};
    player.cameraPosition = Vecter(platform::Vector3(0.0f, 20.0f, -8.0f));
    player.cameraRotation = {60.0f, 0.0f, 0.0f};
    player.characterPosition = {3.0f, 0.5f, 4.0f};
    player.characterRotation = {0.0f, 90.0f, 0.0f};
    player.petPosition = {2.0f, 0.5f, 3.0f};
    player.petRotation = {0.0f, 45.0f, 0.0f};
    player.isRevivalMiniGunState = true;
    player.revaivalCount = 1;
    player.revaivalTime = 2.5f;
    player.gold = 950;
    player.level = 7;
    player.health = 80;
    player.exp = 33;
    player.score = 4321;
    player.playTime = 312.75f;
    player.skillCoolTime = 4.0f;
    player.skillTime = 1.0f;
    player.overheat = 0.6f;
    IngameEnemyInfo& enemies = snapshot.enemyInfo;
    enemies.enemyInfos = {SampleEnemy(), EnemyInfo{}};
    enemies.enemyCounts = {{"Zombie01", 4}, {"Runner", 0}};
    enemies.nextEnemyCount = 12;
    enemies.enemyCount = 88;
    enemies.waveCount = 6;
    enemies.waitingTime = 3.5f;
    snapshot.abilitySelectionList = std::vector<std::string>{"1101", "3201", "4101"};
    return snapshot;
}

template <typename T>
void ExpectRoundTrip(const T& record, const char* what) {
    const std::string text = CustomMathf::SerializeToString(record);
    const std::optional<T> read = CustomMathf::DeserializeFromString<T>(text);
    ASSERT_TRUE(read.has_value()) << what;
    EXPECT_EQ(*read, record) << what;
}

TEST(ProfileRecords, EachRecordTypeRoundTripsFieldForField) {
    ExpectRoundTrip(Vecter{-1.0f, 0.5f, 1e30f}, "Vecter");
    ExpectRoundTrip(SampleProfile(), "PlayerData");
    ExpectRoundTrip(PlayerData::NewProfile(), "new PlayerData");
    ExpectRoundTrip(SampleOptions(), "OptionInfo");
    ExpectRoundTrip(OptionInfo{}, "default OptionInfo");
    ExpectRoundTrip(SampleRanking(500), "RankingInfo");
    ExpectRoundTrip(RankingList{{SampleRanking(900), SampleRanking(10), RankingInfo{}}}, "RankingList");
    ExpectRoundTrip(RankingList{}, "empty RankingList");
    ExpectRoundTrip(SampleEnemy(), "EnemyInfo");
    ExpectRoundTrip(SampleSnapshot().playerInfo, "IngamePlayerInfo");
    ExpectRoundTrip(SampleSnapshot().enemyInfo, "IngameEnemyInfo");
    ExpectRoundTrip(SampleSnapshot(), "IngameData");
    ExpectRoundTrip(IngameData{}, "new IngameData");
}

TEST(ProfileRecords, AbsentAndEmptyAbilityOfferStayApart) {
    IngameData absent;
    IngameData empty;
    empty.abilitySelectionList = std::vector<std::string>{};
    const auto readAbsent = CustomMathf::DeserializeFromString<IngameData>(CustomMathf::SerializeToString(absent));
    const auto readEmpty = CustomMathf::DeserializeFromString<IngameData>(CustomMathf::SerializeToString(empty));
    ASSERT_TRUE(readAbsent && readEmpty);
    EXPECT_FALSE(readAbsent->abilitySelectionList.has_value());
    ASSERT_TRUE(readEmpty->abilitySelectionList.has_value());
    EXPECT_TRUE(readEmpty->abilitySelectionList->empty());
}

TEST(ProfileRecords, VecterCarriesAnEngineVectorBothWays) {
    const platform::Vector3 position(1.25f, -2.0f, 30.5f);
    const platform::Vector3 back = Vecter(position).GetVecter3();
    EXPECT_EQ(back.x, position.x);
    EXPECT_EQ(back.y, position.y);
    EXPECT_EQ(back.z, position.z);
}

// Offsets in the saved form: magic, record id, version, payload length, then the fields.
constexpr std::size_t kPayloadAt = 14;

struct Corruption {
    const char*                                      what;
    std::function<void(std::vector<std::uint8_t>&)>  edit;
};

TEST(ProfileRecords, CorruptedProfileIsRefusedWithALogLine) {
    const std::vector<std::uint8_t> good = CustomMathf::SerializeToByte(SampleProfile());
    const Corruption corruptions[] = {
        {"cut short", [](auto& bytes) { bytes.pop_back(); }},
        {"cut in half", [](auto& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a byte appended", [](auto& bytes) { bytes.push_back(0); }},
        {"uuid length forged", [](auto& bytes) { bytes[kPayloadAt] = 0xFF; bytes[kPayloadAt + 3] = 0x7F; }},
        {"payload length forged", [](auto& bytes) { bytes[10] = static_cast<std::uint8_t>(bytes[10] + 1); }},
        {"newer version", [](auto& bytes) { bytes[8] = 2; }},
        {"record id of the options", [](auto& bytes) {
             const std::uint32_t options = OptionInfo::kRecordId;
             for (std::size_t i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(options >> (8 * i));
         }},
        {"magic broken", [](auto& bytes) { bytes[0] ^= 0x20; }},
        {"empty", [](auto& bytes) { bytes.clear(); }},
    };
    for (const Corruption& corruption : corruptions) {
        std::vector<std::uint8_t> bytes = good;
        corruption.edit(bytes);
        platform::LogCapture log;
        EXPECT_FALSE(CustomMathf::DeserializeFromByte<PlayerData>(bytes).has_value()) << corruption.what;
        EXPECT_TRUE(log.Contains("PLYR")) << corruption.what;
    }
}

TEST(ProfileRecords, SnapshotWithATamperedFlagOrAnotherRecordIsRefused) {
    // The snapshot's first field is the player record: version, length, then its ability map.
    std::vector<std::uint8_t> flag = CustomMathf::SerializeToByte(IngameData{});
    flag.back() = 2;  // the offer's presence flag is the last byte of an empty snapshot
    platform::LogCapture log;
    EXPECT_FALSE(CustomMathf::DeserializeFromByte<IngameData>(flag).has_value());
    EXPECT_FALSE(CustomMathf::DeserializeFromString<IngameData>(CustomMathf::SerializeToString(SampleProfile())));
    EXPECT_FALSE(CustomMathf::DeserializeFromString<RankingList>("not base64 !"));
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(ProfileRecords, StoredLanguageOutsideTheCodesReadsAsNotChosen) {
    const struct {
        int stored;
        int read;
    } cases[] = {{-1, -1}, {0, 0}, {15, 15}, {16, -1}, {-7, -1}, {2147483647, -1}};
    for (const auto& c : cases) {
        OptionInfo options;
        options.languageCode = c.stored;
        const auto read = CustomMathf::DeserializeFromString<OptionInfo>(CustomMathf::SerializeToString(options));
        ASSERT_TRUE(read.has_value()) << c.stored;
        EXPECT_EQ(read->languageCode, c.read) << c.stored;
    }
}

}  // namespace
}  // namespace game
