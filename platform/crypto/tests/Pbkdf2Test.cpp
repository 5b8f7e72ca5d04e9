/*
 * Checks Pbkdf2::HmacSha1 against known derived keys, then two properties: a longer output begins
 * with the shorter one, and zero iterations give an empty result and a log line.
 */
#include "platform/crypto/Pbkdf2.h"

#include "platform/base/Log.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/tests/CryptoTestBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using testing_bytes::FromText;

struct Pbkdf2Case {
    std::string         password;
    std::string         salt;
    int                 iterations;
    std::size_t         length;
    const char*         derived;
};

class Pbkdf2Vectors : public ::testing::TestWithParam<Pbkdf2Case> {};

// The test vectors of RFC 6070 (the one with 16,777,216 iterations left out for time).
TEST_P(Pbkdf2Vectors, MatchesTheStandard) {
    const Pbkdf2Case& c = GetParam();
    EXPECT_EQ(Hex::Encode(Pbkdf2::HmacSha1(c.password, FromText(c.salt), c.iterations, c.length)), c.derived);
}

// The 25-byte case needs a second block, as SHA-1 yields 20 bytes at a time. The last case has a
// zero byte inside both password and salt, hence the explicit lengths 9 and 5.
INSTANTIATE_TEST_SUITE_P(Rfc6070, Pbkdf2Vectors, ::testing::Values(
    Pbkdf2Case{"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
    Pbkdf2Case{"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
    Pbkdf2Case{"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
    Pbkdf2Case{"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
               "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    Pbkdf2Case{std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16, "56fa6aa75548099dcc37d7f03425e0c3"}));

TEST(Pbkdf2, LongerOutputStartsWithTheShorterOne) {
    // The encrypted store takes its key and its vector from one 48-byte derivation.
    const auto salt = FromText("12345678");
    const auto shortKey = Pbkdf2::HmacSha1("secret", salt, 1000, 32);
    // 32 bytes end in the second 20-byte block and 48 in the third, so the comparison crosses a
    // block edge.
    const auto longKey = Pbkdf2::HmacSha1("secret", salt, 1000, 48);
    // ASSERT, not EXPECT: std::equal reads as many bytes from longKey as shortKey holds, so a
    // wrong size must end the test first.
    ASSERT_EQ(longKey.size(), 48u);
    EXPECT_TRUE(std::equal(shortKey.begin(), shortKey.end(), longKey.begin()));
}

TEST(Pbkdf2, ZeroIterationsGiveNothingAndALogLine) {
    LogCapture log;
    EXPECT_TRUE(Pbkdf2::HmacSha1("password", FromText("salt"), 0, 20).empty());
    EXPECT_TRUE(log.Contains("Pbkdf2"));
}

}  // namespace
}  // namespace platform
