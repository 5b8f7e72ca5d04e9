/*
 * Checks HmacSha256 against known tags, compares its text and byte overloads, and makes sure
 * Verify refuses altered input. Two tables of cases drive the parameterised tests: one recomputes
 * each tag and compares its hex, the other starts from one genuine tag and changes a single thing
 * per case.
 */
#include "platform/crypto/HmacSha256.h"

#include "platform/crypto/Hex.h"
#include "platform/crypto/tests/CryptoTestBytes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

using testing_bytes::FromHex;
using testing_bytes::FromText;

struct HmacCase {
    std::vector<std::uint8_t> key;
    std::vector<std::uint8_t> message;
    const char*         tag;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// HmacCase; without it a failing case would be printed as raw bytes.
void PrintTo(const HmacCase& c, std::ostream* out) {
    *out << c.tag;
}

class HmacSha256Vectors : public ::testing::TestWithParam<HmacCase> {};

// RFC 4231 test cases 1, 2, 3, 4, 6 and 7 (case 5 checks a truncated tag, which we never use).
TEST_P(HmacSha256Vectors, MatchesTheStandard) {
    const HmacCase& c = GetParam();
    const HmacSha256::Tag tag = HmacSha256::Compute(c.key, c.message);
    EXPECT_EQ(Hex::Encode(tag), c.tag);
    // Covers the accepting side of Verify; the tamper cases further down cover refusals only.
    EXPECT_TRUE(HmacSha256::Verify(c.key, c.message, tag));
}

// The 131-byte keys are longer than SHA-256's 64-byte block, so HMAC hashes them first; the other
// keys, 4 to 25 bytes long, are padded with zeros instead.
INSTANTIATE_TEST_SUITE_P(Rfc4231, HmacSha256Vectors, ::testing::Values(
    HmacCase{std::vector<std::uint8_t>(20, 0x0b), FromText("Hi There"),
             "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
    HmacCase{FromText("Jefe"), FromText("what do ya want for nothing?"),
             "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    HmacCase{std::vector<std::uint8_t>(20, 0xaa), std::vector<std::uint8_t>(50, 0xdd),
             "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
    HmacCase{FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::vector<std::uint8_t>(50, 0xcd),
             "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
    HmacCase{std::vector<std::uint8_t>(131, 0xaa),
             FromText("Test Using Larger Than Block-Size Key - Hash Key First"),
             "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    HmacCase{std::vector<std::uint8_t>(131, 0xaa),
             FromText("This is a test using a larger than block-size key and a larger than block-size data. "
                      "The key needs to be hashed before being used by the HMAC algorithm."),
             "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"}));

TEST(HmacSha256, TextAndBytesAgree) {
    EXPECT_EQ(HmacSha256::Compute("Jefe", "what do ya want for nothing?"),
              HmacSha256::Compute(FromText("Jefe"), FromText("what do ya want for nothing?")));
}

struct TamperCase {
    const char*         why;
    std::string         key;
    std::string         message;
    // An index into the 32-byte tag, so 0 to 31 when a byte is to change.
    int                 flippedTagByte;       // -1: none
    std::size_t         tagLength;
};

void PrintTo(const TamperCase& c, std::ostream* out) {
    *out << c.why;
}

class HmacSha256Tamper : public ::testing::TestWithParam<TamperCase> {};

// Every change to the key, the message or the tag is refused.
TEST_P(HmacSha256Tamper, IsRefused) {
    const TamperCase& c = GetParam();
    const HmacSha256::Tag genuine = HmacSha256::Compute("receipt key", "crystal_100 T1");
    // Copied to a vector because the length changes below.
    std::vector<std::uint8_t> tag(genuine.begin(), genuine.end());
    if (c.flippedTagByte >= 0) {
        // XOR with 1 flips the lowest bit, so the byte differs whatever its value was.
        tag[static_cast<std::size_t>(c.flippedTagByte)] ^= 0x01;
    }
    // Comes after the flip, while all 32 bytes are there to index. A length of 31 leaves a correct
    // but short prefix, 0 an empty tag, and 32 changes nothing.
    tag.resize(c.tagLength);
    EXPECT_FALSE(HmacSha256::Verify(FromText(c.key), FromText(c.message), tag)) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Changes, HmacSha256Tamper, ::testing::Values(
    TamperCase{"another key", "receipt kex", "crystal_100 T1", -1, 32},
    TamperCase{"another message", "receipt key", "crystal_1200 T1", -1, 32},
    TamperCase{"first tag byte changed", "receipt key", "crystal_100 T1", 0, 32},
    TamperCase{"last tag byte changed", "receipt key", "crystal_100 T1", 31, 32},
    TamperCase{"tag cut short", "receipt key", "crystal_100 T1", -1, 31},
    TamperCase{"no tag", "receipt key", "crystal_100 T1", -1, 0}));

}  // namespace
}  // namespace platform
