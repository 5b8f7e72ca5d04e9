/*
 * Writes profile, option, ranking and snapshot records through CustomMathf and reads them back, to
 * pin down what the saved form keeps, corrects and refuses. An untouched record must come back
 * equal, while bytes edited by hand must give either no record or an older layout brought up to
 * date. A field holding a value out of range must come back reset, with the record still readable.
 * The byte edits rest on a fixed header whose numbers are stored low byte first, so a change to
 * that header moves the indices used here.
 */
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
#include "foundation/tests/SampleRecords.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

using namespace game::testing;


// T needs an equality operator, and the check is only as complete as that operator: a field it
// leaves out could be lost unseen. ASSERT_TRUE leaves just this helper when nothing is read, so
// the dereference is not reached on an empty result while the calling test goes on to its next
// record.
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
    // One snapshot leaves the optional list unset, the other sets it to a list of no entries. A
    // form that stored only a count would write 0 for both and lose the difference.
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
    // Each row does one kind of damage to a sound record, so a refusal can be put down to it. The
    // forged uuid length sets the lowest and highest of four length bytes to 0xFF and 0x7F, a
    // count above two thousand million and far past the end of the data.
    const Corruption corruptions[] = {
        {"cut short", [](auto& bytes) { bytes.pop_back(); }},
        {"cut in half", [](auto& bytes) { bytes.resize(bytes.size() / 2); }},
        {"a byte appended", [](auto& bytes) { bytes.push_back(0); }},
        {"uuid length forged", [](auto& bytes) { bytes[kPayloadAt] = 0xFF; bytes[kPayloadAt + 3] = 0x7F; }},
        {"payload length forged", [](auto& bytes) { bytes[10] = static_cast<std::uint8_t>(bytes[10] + 1); }},
        {"newer version", [](auto& bytes) { bytes[8] = static_cast<std::uint8_t>(PlayerData::kVersion + 1); }},
        {"record id of the options", [](auto& bytes) {
             const std::uint32_t options = OptionInfo::kRecordId;
             // Low byte first, as the header stores it: i = 0 writes bits 0 to 7 at offset 4, i =
             // 3 writes bits 24 to 31 at offset 7.
             for (std::size_t i = 0; i < 4; ++i) bytes[4 + i] = static_cast<std::uint8_t>(options >> (8 * i));
         }},
        {"magic broken", [](auto& bytes) { bytes[0] ^= 0x20; }},
        {"empty", [](auto& bytes) { bytes.clear(); }},
    };
    for (const Corruption& corruption : corruptions) {
        // A fresh copy for each row keeps the damages from adding up, and a new log capture keeps
        // a line logged for an earlier row from passing for this one.
        std::vector<std::uint8_t> bytes = good;
        corruption.edit(bytes);
        platform::LogCapture log;
        EXPECT_FALSE(CustomMathf::DeserializeFromByte<PlayerData>(bytes).has_value()) << corruption.what;
        EXPECT_TRUE(log.Contains("PLYR")) << corruption.what;
    }
}

// The first layout had no play time: the same bytes without the trailing double, version 1.
std::vector<std::uint8_t> AsFirstLayout(std::vector<std::uint8_t> bytes) {
    // This holds only while the play time is the last field written. The length in the header has
    // to shrink with the data: a payload of 100 bytes becomes 92, and leaving 100 there would make
    // the header disagree with the bytes that follow.
    bytes.resize(bytes.size() - sizeof(double));
    bytes[8] = 1;
    bytes[9] = 0;
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < 4; ++i) length |= static_cast<std::uint32_t>(bytes[10 + i]) << (8 * i);
    length -= sizeof(double);
    for (std::size_t i = 0; i < 4; ++i) bytes[10 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    return bytes;
}

TEST(ProfileRecords, AProfileOfTheFirstLayoutReadsWithNoPlayTime) {
    PlayerData profile = SampleProfile();
    const std::optional<PlayerData> old =
        CustomMathf::DeserializeFromByte<PlayerData>(AsFirstLayout(CustomMathf::SerializeToByte(profile)));
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->totalPlayTime, 0.0);
    profile.totalPlayTime = 0.0;
    EXPECT_EQ(*old, profile) << "every other field as it was";
}

// Rankings stored before entries kept the wave reached held its row index: read, they show the
// wave the run reached; entries stored now read as they were written.
TEST(ProfileRecords, ARankingEntryOfTheFirstLayoutShowsTheWaveReached) {
    RankingInfo entry = SampleRanking(500);
    entry.waveCount = 6;
    std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(entry);
    const std::optional<RankingInfo> current = CustomMathf::DeserializeFromByte<RankingInfo>(bytes);
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(current->waveCount, 6);
    // Only the version changes here. Both layouts have the same size, so no bytes are cut and the
    // length stays right; the reader alone turns the stored 6 into 7.
    bytes[8] = 1;
    bytes[9] = 0;
    const std::optional<RankingInfo> old = CustomMathf::DeserializeFromByte<RankingInfo>(bytes);
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->waveCount, 7) << "row 6 is wave 7";
    entry.waveCount = 7;
    EXPECT_EQ(*old, entry) << "every other field as it was";
}

TEST(ProfileRecords, AnEditedPlayTimeStartsCountingAgain) {
    // A negative, a NaN, an infinity and a finite but huge 1e300 all come back as 0. NaN needs its
    // own row because NaN < 0 and NaN > limit are both false, so a plain range test written that
    // way would let it through.
    const struct {
        double stored;
        double read;
    } cases[] = {{0.0, 0.0}, {3600.5, 3600.5}, {-1.0, 0.0}, {std::nan(""), 0.0}, {1e300, 0.0},
                 {std::numeric_limits<double>::infinity(), 0.0}};
    for (const auto& c : cases) {
        PlayerData profile;
        profile.totalPlayTime = c.stored;
        const auto read = CustomMathf::DeserializeFromString<PlayerData>(CustomMathf::SerializeToString(profile));
        ASSERT_TRUE(read.has_value()) << c.stored;
        EXPECT_EQ(read->totalPlayTime, c.read) << c.stored;
    }
}

TEST(ProfileRecords, SnapshotWithATamperedFlagOrAnotherRecordIsRefused) {
    // The snapshot's first field is the player record: version, length, then its ability map.
    std::vector<std::uint8_t> flag = CustomMathf::SerializeToByte(IngameData{});
    // In an empty snapshot the offer's presence flag comes just before the run id's length and
    // the count of owed offers, four bytes each.
    flag[flag.size() - 9] = 2;
    platform::LogCapture log;
    EXPECT_FALSE(CustomMathf::DeserializeFromByte<IngameData>(flag).has_value());
    EXPECT_FALSE(CustomMathf::DeserializeFromString<IngameData>(CustomMathf::SerializeToString(SampleProfile())));
    EXPECT_FALSE(CustomMathf::DeserializeFromString<RankingList>("not base64 !"));
    // One line for each refusal: the presence flag of 2, the profile read as a snapshot, and the
    // text that is not base64. A reader that logs twice on its way out, or stays silent, breaks
    // this count.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(ProfileRecords, StoredLanguageOutsideTheCodesReadsAsNotChosen) {
    // Here -1 stands for no choice. 15 is kept and 16 is replaced, so the pair marks the upper
    // edge; -7 shows that another negative is not kept either.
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
