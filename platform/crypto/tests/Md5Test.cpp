/*
 * Checks Md5 against known digests, its text and byte overloads against each other, and the hex
 * form of a hand-made digest.
 */
#include "platform/crypto/Md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct Md5Case {
    const char*         text;
    const char*         hex;
};

class Md5Vectors : public ::testing::TestWithParam<Md5Case> {};

// The test suite of RFC 1321, appendix A.5.
TEST_P(Md5Vectors, MatchesTheStandard) {
    EXPECT_EQ(Md5::HexHash(GetParam().text), GetParam().hex);
}

INSTANTIATE_TEST_SUITE_P(Rfc1321, Md5Vectors, ::testing::Values(
    Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
    Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
    Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
    Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    Md5Case{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    Md5Case{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
            "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5, BytesAndTextAgreeAndEmbeddedNulCounts) {
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at "a".
    const std::string text("a\0b", 3);
    const std::vector<std::uint8_t> bytes{'a', 0, 'b'};
    EXPECT_EQ(Md5::Hash(text), Md5::Hash(bytes));
    // Would fail if hashing stopped at the zero byte, as both inputs would then be "a".
    EXPECT_NE(Md5::Hash(text), Md5::Hash("a"));
}

TEST(Md5, HexIsLowerCaseWithLeadingZeroes) {
    // Starts as all zeroes, so the 14 bytes left unset must each print as "00", and 0x0A as "0a",
    // not "a".
    Md5::Digest digest{};
    digest[0] = 0x0A;
    digest[15] = 0xF0;
    EXPECT_EQ(Md5::ToHex(digest), "0a0000000000000000000000000000f0");
}

}  // namespace
}  // namespace platform
