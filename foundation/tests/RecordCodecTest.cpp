/*
 * Checks that records survive being written and read back as text and as bytes, and that damaged
 * or foreign data is refused with a log line instead of yielding a record. Small record types
 * supply an id, a version and matching Write and Read methods, which CustomMathf drives through
 * RecordWriter and RecordReader. Most refusal tests serialize a good record, patch bytes at known
 * offsets, start a log capture and then read the result.
 */
#include "foundation/util/CustomMathf.h"
#include "foundation/util/RecordCodec.h"

#include "AllocationProbe.h"

#include "platform/base/Log.h"
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace game {
namespace {

enum class Kind { Gun = 0, Bow = 1 };

struct Item {
    static constexpr std::uint32_t kRecordId = RecordTag("ITEM");
    static constexpr std::uint16_t kVersion = 1;

    std::int32_t id = 0;
    std::string  name;
    float        weight = 0.0f;

    // Fields carry no names in the data, so Read must take them in exactly this order and with the
    // same types.
    void Write(RecordWriter& out) const {
        out.Write(id);
        out.Write(name);
        out.Write(weight);
    }
    bool Read(RecordReader& in, std::uint16_t) {
        in.Read(id);
        in.Read(name);
        in.Read(weight);
        return in.Ok();
    }
    // Save's defaulted comparison needs this one, because Save holds Items in a vector and in a
    // map.
    bool operator==(const Item&) const = default;
};

// Version 1 of the save, as an older build wrote it.
struct SaveV1 {
    // The same tag as Save, so bytes written from this type pass Save's id check and only the
    // version number tells the two layouts apart.
    static constexpr std::uint32_t kRecordId = RecordTag("TSAV");
    static constexpr std::uint16_t kVersion = 1;

    std::int32_t gold = 0;
    std::string  name;

    void Write(RecordWriter& out) const {
        out.Write(gold);
        out.Write(name);
    }
    bool Read(RecordReader& in, std::uint16_t) {
        in.Read(gold);
        in.Read(name);
        return in.Ok();
    }
};

struct Save {
    static constexpr std::uint32_t kRecordId = RecordTag("TSAV");
    static constexpr std::uint16_t kVersion = 2;

    std::int32_t                       gold = 0;
    std::string                        name;
    // Added in version 2.
    bool                               tutorialDone = false;
    std::int64_t                       ticks = 0;
    double                             ratio = 0.0;
    Kind                               kind = Kind::Gun;
    std::vector<std::int32_t>          levels;
    // The elements of a vector<bool> are proxies, not bool objects, so they cannot be filled
    // through a bool reference like those of the other vectors.
    std::vector<bool>                  flags;
    std::vector<std::string>           tags;
    std::vector<Item>                  items;
    std::map<std::string, std::int32_t> counts;
    std::map<std::int32_t, Item>       slots;
    std::vector<std::vector<float>>    grid;

    void Write(RecordWriter& out) const {
        out.Write(gold);
        out.Write(name);
        out.Write(tutorialDone);
        out.Write(ticks);
        out.Write(ratio);
        out.Write(kind);
        out.Write(levels);
        out.Write(flags);
        out.Write(tags);
        out.Write(items);
        out.Write(counts);
        out.Write(slots);
        out.Write(grid);
    }
    bool Read(RecordReader& in, std::uint16_t version) {
        in.Read(gold);
        in.Read(name);
        // A version 1 payload ends after the name. Reading on would run out of data and fail the
        // whole record, so the newer fields keep their member defaults instead.
        if (version >= 2) {
            in.Read(tutorialDone);
            in.Read(ticks);
            in.Read(ratio);
            in.Read(kind);
            in.Read(levels);
            in.Read(flags);
            in.Read(tags);
            in.Read(items);
            in.Read(counts);
            in.Read(slots);
            in.Read(grid);
        }
        // A record may refuse values that decoded properly. The text given to Fail turns up in the
        // log line, where the "value the record refuses" case looks for it.
        if (gold < 0) {
            return in.Fail("negative gold");
        }
        return in.Ok();
    }
    bool operator==(const Save&) const = default;
};

// A newer build's save that this build must not pretend to understand.
struct SaveV3 : SaveV1 {
    // Hides the 1 inherited from SaveV1, so the writer stamps 3 on a record whose id and fields
    // are otherwise those of version 1. The refusal therefore hangs on the version number alone.
    static constexpr std::uint16_t kVersion = 3;
};

struct Numbers {
    static constexpr std::uint32_t kRecordId = RecordTag("NUMS");
    static constexpr std::uint16_t kVersion = 1;

    std::vector<std::int32_t> values;

    // The payload is a 4-byte count followed by 4 bytes per value, so {1, 2, 3} takes 16 bytes.
    // The forged count tests rely on this layout.
    void Write(RecordWriter& out) const { out.Write(values); }
    bool Read(RecordReader& in, std::uint16_t) { return in.Read(values); }
};

Save SampleSave() {
    Save save;
    save.gold = 12345;
    save.name = "Pilot \xED\x95\x9C";  // UTF-8 text survives as bytes
    save.tutorialDone = true;
    // Negative and far outside the 32-bit range, so a dropped upper half or a lost sign breaks the
    // comparison.
    save.ticks = -638000000000000000;
    // 0.1 has no exact binary form, and its float and double values differ. A detour through float
    // would therefore be noticed.
    save.ratio = 0.1;
    save.kind = Kind::Bow;
    save.levels = {1, -2, 2147483647};
    save.flags = {true, false, true};
    save.tags = {"", "a,b", "long tag"};
    save.items = {{7, "Rifle", 1.5f}, {8, "", -0.0f}};
    save.counts = {{"kills", 99}, {"waves", 3}};
    save.slots = {{0, {1, "Pet", 2.0f}}, {5, {2, "Skill", 0.25f}}};
    // The empty row in the middle must come back as a row of its own, not vanish or merge with its
    // neighbours.
    save.grid = {{1.0f, 2.0f}, {}, {3.0f}};
    return save;
}

// Offsets in the envelope: magic, id, version, payload length, then the payload.
constexpr std::size_t kIdAt = 4;
// The id before it takes 4 bytes and the version takes 2, which puts the length at 8 + 2 = 10 and
// the payload at 10 + 4 = 14.
constexpr std::size_t kVersionAt = 8;
constexpr std::size_t kLengthAt = 10;
constexpr std::size_t kPayloadAt = 14;
// The sample's first fields: gold, then the name's length and its 9 bytes.
constexpr std::size_t kNameLengthAt = kPayloadAt + 4;
// With the payload at 14, the name's length lies at 18 and this flag at 18 + 4 + 9 = 31. Changing
// the sample's name, or the fields before the flag, moves it.
constexpr std::size_t kTutorialDoneAt = kNameLengthAt + 4 + 9;

// Overwrites four bytes in place, least significant first: the value 4 becomes 04 00 00 00. The
// vector does not grow, so at + 3 must already lie inside it.
void PutUInt32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

TEST(RecordCodec, TextRoundTripIsFieldForFieldEqual) {
    const Save save = SampleSave();
    const std::string text = CustomMathf::SerializeToString(save);
    const std::optional<Save> read = CustomMathf::DeserializeFromString<Save>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, save);
}

TEST(RecordCodec, ByteRoundTripIsFieldForFieldEqual) {
    const Save save = SampleSave();
    const std::optional<Save> read = CustomMathf::DeserializeFromByte<Save>(CustomMathf::SerializeToByte(save));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, save);
}

// Writes with the old type and reads with the new one. The stored version 1 reaches Save::Read,
// which stops after the name.
TEST(RecordCodec, OlderVersionReadsWithDefaultsForNewFields) {
    SaveV1 old;
    old.gold = 50;
    old.name = "old";
    const std::optional<Save> read = CustomMathf::DeserializeFromString<Save>(CustomMathf::SerializeToString(old));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->gold, 50);
    EXPECT_EQ(read->name, "old");
    EXPECT_FALSE(read->tutorialDone);
    EXPECT_TRUE(read->items.empty());
}

struct Corruption {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing. Converting
    // them to this type also settles what their auto& parameter is.
    void (*edit)(std::vector<std::uint8_t>&);
    const char* logged;
};

class CorruptSave : public testing::TestWithParam<Corruption> {};

TEST_P(CorruptSave, IsRefusedWithOneLogLine) {
    const Corruption& c = GetParam();
    std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(SampleSave());
    c.edit(bytes);
    // Capturing starts after the record has been serialized and damaged, so only lines logged
    // while reading are counted.
    platform::LogCapture capture;
    EXPECT_FALSE(CustomMathf::DeserializeFromByte<Save>(bytes).has_value());
    ASSERT_EQ(capture.Lines().size(), 1u);
    // The line names the record that was asked for, not the one found. For the wrong id case it
    // therefore still says TSAV and mentions ITEM as the content.
    EXPECT_TRUE(capture.Contains("Cannot read saved record 'TSAV'")) << capture.Lines()[0];
    EXPECT_TRUE(capture.Contains(c.logged)) << capture.Lines()[0];
}

// Each case damages one thing and expects the words of the matching check. Version edits touch
// only the low byte, since numbers are stored least significant byte first. In the last case gold
// becomes 0xFFFFFFFF, which reads as -1 and passes decoding, so Save::Read itself has to refuse
// it.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptSave, testing::Values(
    Corruption{"wrong magic", [](auto& b) { b[0] ^= 0x20; }, "not a saved record"},
    Corruption{"wrong record id", [](auto& b) { PutUInt32(b, kIdAt, RecordTag("ITEM")); }, "holds record 'ITEM'"},
    Corruption{"newer version", [](auto& b) { b[kVersionAt] = 3; }, "version 3"},
    Corruption{"version zero", [](auto& b) { b[kVersionAt] = 0; }, "version 0"},
    Corruption{"payload longer than the data", [](auto& b) { PutUInt32(b, kLengthAt, 0xFFFFFFF0u); }, "claims"},
    Corruption{"payload shorter than its fields", [](auto& b) { b[kLengthAt] -= 1; }, "left"},
    Corruption{"trailing garbage", [](auto& b) { b.push_back(0); }, "1 bytes after the record"},
    Corruption{"empty", [](auto& b) { b.clear(); }, "truncated at byte 0"},
    Corruption{"huge text length", [](auto& b) { PutUInt32(b, kNameLengthAt, 0x7FFFFFFFu); }, "exceeds"},
    Corruption{"bool that is not 0 or 1", [](auto& b) { b[kTutorialDoneAt] = 2; }, "bad bool"},
    Corruption{"value the record refuses", [](auto& b) { PutUInt32(b, kPayloadAt, 0xFFFFFFFFu); }, "negative gold"}),
    [](const testing::TestParamInfo<Corruption>& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, so "wrong magic"
        // becomes wrong_magic. Names must also stay distinct after this replacement.
        std::string name = info.param.what;
        for (char& c : name) {
            // The cast matters because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(RecordCodec, EveryTruncationIsRefused) {
    const std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(SampleSave());
    platform::LogCapture capture;
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_FALSE(CustomMathf::DeserializeFromByte<Save>(cut).has_value()) << length;
    }
    // Lengths run from 0 to one byte short of the full record, so there are as many refusals as
    // bytes, each with one line.
    EXPECT_EQ(capture.Lines().size(), bytes.size());
}

TEST(RecordCodec, EveryFlippedByteIsReadOrRefusedWithoutHarm) {
    const Save save = SampleSave();
    const std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(save);
    platform::LogCapture capture;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::vector<std::uint8_t> edited = bytes;
        // XOR with a nonzero mask changes the byte whatever it held. A record may still come out,
        // for instance when the byte belongs to a number, but then it must differ from the saved
        // one.
        edited[at] ^= 0xA5;
        const std::optional<Save> read = CustomMathf::DeserializeFromByte<Save>(edited);
        EXPECT_TRUE(!read || !(*read == save)) << "byte " << at << " changed nothing";
    }
}

struct CountCase {
    const char*   what;
    std::uint32_t count;
    const char*   logged;
};

class ForgedCount : public testing::TestWithParam<CountCase> {};

// The count is the first field of the payload, and 12 bytes of values follow it. A count of 4
// would need 16 bytes and exceeds them. A count of 2 uses 8 and leaves 4 unread, which is refused
// too.
TEST_P(ForgedCount, IsRefused) {
    Numbers numbers;
    numbers.values = {1, 2, 3};
    std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(numbers);
    PutUInt32(bytes, kPayloadAt, GetParam().count);
    platform::LogCapture capture;
    EXPECT_FALSE(CustomMathf::DeserializeFromByte<Numbers>(bytes).has_value());
    EXPECT_TRUE(capture.Contains(GetParam().logged)) << capture.Lines().front();
}

INSTANTIATE_TEST_SUITE_P(Cases, ForgedCount, testing::Values(
    CountCase{"one more", 4, "exceeds"},
    CountCase{"one less", 2, "left 4 bytes unread"},
    CountCase{"all bits", 0xFFFFFFFFu, "exceeds"}));

TEST(RecordCodec, HugeCountIsRefusedBeforeAllocating) {
    std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(Numbers{{1, 2, 3}});
    // At 4 bytes per value this count asks for 0xFFFFFFFC bytes, just under 4 GiB, while only 12
    // are there.
    PutUInt32(bytes, kPayloadAt, 0x3FFFFFFFu);
    platform::LogCapture capture;
    // Reset comes after the setup, so the probe sees only what reading and its log line allocate.
    // The 4096-byte limit leaves room for messages but not for a buffer sized by the forged count.
    test::AllocationProbe::Reset();
    EXPECT_FALSE(CustomMathf::DeserializeFromByte<Numbers>(bytes).has_value());
    EXPECT_LT(test::AllocationProbe::Largest(), std::size_t{4096});
}

// Text the store hands back that is no record this build can read: each is refused with one log
// line saying why.
struct RefusedText {
    const char*         what;
    std::function<bool()> reads;    // true when a record came out of it
    const char*         logged;     // what the line says; none: any one line
};

// GoogleTest finds this by argument type when it prints a parameter. Without it the struct would
// be shown as raw bytes.
void PrintTo(const RefusedText& c, std::ostream* out) {
    *out << c.what;
}

class RefusedRecordText : public testing::TestWithParam<RefusedText> {};

TEST_P(RefusedRecordText, IsRefusedWithOneLogLine) {
    platform::LogCapture capture;
    EXPECT_FALSE(GetParam().reads());
    EXPECT_EQ(capture.Lines().size(), 1u);
    if (GetParam().logged != nullptr) {
        // The line count above is only an expectation, so the test goes on when nothing was
        // logged. The empty check keeps front() off an empty list.
        EXPECT_TRUE(capture.Contains(GetParam().logged)) << (capture.Lines().empty() ? "" : capture.Lines().front());
    }
}

bool ReadsAsSave(const std::string& text) {
    return CustomMathf::DeserializeFromString<Save>(text).has_value();
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRecordText, testing::Values(
    RefusedText{"empty text", [] { return ReadsAsSave(""); }, nullptr},
    RefusedText{"not Base64", [] { return ReadsAsSave("not base64!"); }, nullptr},
    RefusedText{"Base64 cut short", [] { return ReadsAsSave("R1JFQw="); }, nullptr},
    RefusedText{"a header alone", [] { return ReadsAsSave("R1JFQw=="); }, nullptr},
    RefusedText{"zero bytes", [] { return ReadsAsSave("AAAA"); }, nullptr},
    RefusedText{"another kind of record",
                [] { return CustomMathf::DeserializeFromString<Item>(CustomMathf::SerializeToString(SampleSave())).has_value(); },
                "Cannot read saved record 'ITEM': holds record 'TSAV'"},
    RefusedText{"a newer version of the same kind", [] { return ReadsAsSave(CustomMathf::SerializeToString(SaveV3{})); },
                "version 3, this build reads 1 to 2"}),
    [](const testing::TestParamInfo<RefusedText>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

// The number needs four bytes and only three are there, so it keeps its 42. The first byte is a
// valid true, so a reader that went on after the error would set the flag.
TEST(RecordReader, StaysFailedAfterTheFirstError) {
    const std::vector<std::uint8_t> bytes = {1, 0, 0};
    RecordReader reader(bytes);
    std::int32_t number = 42;
    bool flag = false;
    EXPECT_FALSE(reader.Read(number));
    EXPECT_EQ(number, 42);
    EXPECT_FALSE(reader.Read(flag));  // one byte would be there, but the reader has failed
    EXPECT_FALSE(flag);
    EXPECT_NE(reader.Error().find("truncated at byte 0"), std::string::npos);
}

}  // namespace
}  // namespace game
