/*
 * Checks Base64 against the standard's vectors, by round trips over many lengths, and with
 * malformed texts that Decode has to refuse. The vectors and the malformed texts are tables that
 * feed parameterised tests, so a new case is one more entry.
 */
#include "platform/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct VectorCase {
    const char* plain;
    const char* encoded;
};

class Base64Vectors : public testing::TestWithParam<VectorCase> {};

// The test vectors of RFC 4648, section 10.
TEST_P(Base64Vectors, EncodeAndDecodeMatchTheStandard) {
    const VectorCase& c = GetParam();
    EXPECT_EQ(Base64::Encode(Bytes(c.plain)), c.encoded);
    const auto decoded = Base64::Decode(c.encoded);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, Bytes(c.plain));
}

INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Vectors, testing::Values(
    VectorCase{"", ""}, VectorCase{"f", "Zg=="}, VectorCase{"fo", "Zm8="}, VectorCase{"foo", "Zm9v"},
    VectorCase{"foob", "Zm9vYg=="}, VectorCase{"fooba", "Zm9vYmE="}, VectorCase{"foobar", "Zm9vYmFy"}));

TEST(Base64, EveryByteValueAndLengthRoundTrips) {
    std::vector<std::uint8_t> bytes;
    // The buffer grows by one byte after each check, so lengths 0 to 299 are tried and every
    // padding form (none, one or two "=") comes up.
    for (int length = 0; length < 300; ++length) {
        const auto decoded = Base64::Decode(Base64::Encode(bytes));
        ASSERT_TRUE(decoded.has_value()) << length;
        EXPECT_EQ(*decoded, bytes);
        // 37 is odd, so 256 steps in a row give every byte value once. The cast keeps the low
        // byte: length 7 gives 270, stored as 14.
        bytes.push_back(static_cast<std::uint8_t>(length * 37 + 11));
    }
}

TEST(Base64, UsesTheStandardAlphabetWithoutLineBreaks) {
    // 100 bytes encode to 136 characters, past the 64 or 76 at which encoders that wrap lines do
    // so.
    const std::vector<std::uint8_t> bytes(100, 0xFF);
    const std::string text = Base64::Encode(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The bits regroup as 62, 63 and 60, which are "+", "/" and "8", so both non-alphanumeric
    // characters are covered.
    EXPECT_EQ(Base64::Encode(std::vector<std::uint8_t>{0xFB, 0xFF}), "+/8=");
}

class Base64Invalid : public testing::TestWithParam<const char*> {};

TEST_P(Base64Invalid, IsRefused) {
    EXPECT_FALSE(Base64::Decode(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Cases, Base64Invalid, testing::Values(
    "Zg=",        // length not a multiple of four
    "Zg",         // padding missing
    "Z===",       // too much padding
    "====",       // padding only
    "Zg==Zm8=",   // padding in the middle
    "Zm=v",       // padding before a character
    "Zm9v\n",     // line break
    " Zm9v",      // leading white space
    "Zm9-",       // URL-safe alphabet
    "Zm9_"));     // URL-safe alphabet

TEST(Base64, EmbeddedNulIsRefused) {
    // The explicit length keeps the text at four characters; without it the view would end at the
    // NUL and be refused for its length instead.
    EXPECT_FALSE(Base64::Decode(std::string_view("Zm\0v", 4)).has_value());
}

}  // namespace
}  // namespace platform
