/*
 * Checks AesCbc and DesCbc against published vectors, then their padding and the input they must
 * refuse. The AES vectors and the AES refusals are tables run through parameterised tests, while
 * DES has two plain tests. Keys, vectors and texts are fixed, so a run gives the same bytes each
 * time. The DES vector test needs OpenSSL's legacy provider installed.
 */
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/DesCbc.h"

#include "platform/base/Log.h"
#include "platform/crypto/Hex.h"
#include "platform/crypto/tests/CryptoTestBytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace platform {
namespace {

using testing_bytes::FromHex;
using testing_bytes::FromText;

// NIST SP 800-38A, F.2: the CBC examples' four plaintext blocks and initialisation vector.
constexpr const char* kNistPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* kNistIv = "000102030405060708090a0b0c0d0e0f";

struct AesCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char*         name;
    // Hexadecimal, as is cipherText; the number of digits decides the AES variant, 32 digits being
    // 16 bytes and so AES-128.
    const char*         key;
    const char*         cipherText;  // the four blocks; PKCS#7 adds a fifth of padding
};

class AesVectors : public ::testing::TestWithParam<AesCase> {};

TEST_P(AesVectors, EncryptMatchesTheStandardAndDecryptInverts) {
    const AesCase& c = GetParam();
    const auto plain = FromHex(kNistPlain);
    const std::optional<std::vector<std::uint8_t>> encrypted = AesCbc::Encrypt(FromHex(c.key), FromHex(kNistIv), plain);
    ASSERT_TRUE(encrypted.has_value());
    // 64 bytes of plaintext are already whole blocks, so padding adds another 16 and the result is
    // 80 bytes.
    ASSERT_EQ(encrypted->size(), plain.size() + AesCbc::kBlockSize) << "a whole block of padding";
    // The standard's example has no padding, so just the first 64 bytes can be compared with it;
    // decrypting all 80 then covers the fifth block.
    EXPECT_EQ(Hex::Encode(std::span(*encrypted).first(plain.size())), c.cipherText);
    EXPECT_EQ(AesCbc::Decrypt(FromHex(c.key), FromHex(kNistIv), *encrypted), plain);
}

INSTANTIATE_TEST_SUITE_P(Sp800_38A, AesVectors, ::testing::Values(
    AesCase{"Aes128", "2b7e151628aed2a6abf7158809cf4f3c",
            "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
            "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    AesCase{"Aes192", "8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b",
            "4f021db243bc633d7178183a9fa071e8b4d9ada9ad7dedf4e5e738763f69145a"
            "571b242012fb7ae07fa9baac3df102e008b0e27988598881d920a9e64f5615cd"},
    AesCase{"Aes256", "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
            "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"}),
    [](const ::testing::TestParamInfo<AesCase>& info) { return std::string(info.param.name); });

TEST(AesCbc, PaddingFillsTheLastBlock) {
    const auto key = FromText("0123456789abcdef0123456789abcdef");
    const auto iv = FromText("fedcba9876543210");
    // Lengths on both sides of a block edge: 0, 1 and 15 bytes encrypt to 16, while 16 and 17
    // encrypt to 32.
    for (const std::size_t length : {0u, 1u, 15u, 16u, 17u}) {
        const std::vector<std::uint8_t> plain(length, 'x');
        const auto encrypted = AesCbc::Encrypt(key, iv, plain);
        ASSERT_TRUE(encrypted.has_value());
        EXPECT_EQ(encrypted->size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(AesCbc::Decrypt(key, iv, *encrypted), plain) << length;
    }
}

// Describes input by its sizes alone; the test fills the buffers with constant bytes.
struct BadAesInput {
    const char*         why;
    std::size_t         keySize;
    std::size_t         ivSize;
    std::size_t         inputSize;
};

class AesRefuses : public ::testing::TestWithParam<BadAesInput> {};

TEST_P(AesRefuses, DecryptGivesNone) {
    const BadAesInput& c = GetParam();
    LogCapture log;
    EXPECT_FALSE(AesCbc::Decrypt(std::vector<std::uint8_t>(c.keySize, 1), std::vector<std::uint8_t>(c.ivSize, 2),
                                 std::vector<std::uint8_t>(c.inputSize, 3))
                     .has_value())
        << c.why;
}

// The first two cases stop at AesCbc's own size check. The other two pass it and are refused by
// OpenSSL's final step, which finds one byte left over from 17 and no block at all in the empty
// input.
INSTANTIATE_TEST_SUITE_P(Cases, AesRefuses, ::testing::Values(
    BadAesInput{"a key of 20 bytes", 20, 16, 16},
    BadAesInput{"a vector of 8 bytes", 32, 8, 16},
    BadAesInput{"input that is not whole blocks", 32, 16, 17},
    BadAesInput{"empty input has no padding block", 32, 16, 0}));

// CBC has no integrity check, so a wrong key shows up just when the garbled last block does not
// end in valid padding. About one wrong key in 256 would pass by chance; changing the key, vector
// or text here may hit such a case.
TEST(AesCbc, WrongKeyIsRefusedByThePadding) {
    const auto iv = FromText("fedcba9876543210");
    const auto encrypted = AesCbc::Encrypt(FromText("0123456789abcdef0123456789abcdef"), iv, FromText("a secret"));
    ASSERT_TRUE(encrypted.has_value());
    EXPECT_FALSE(AesCbc::Decrypt(FromText("0123456789abcdef0123456789abcdeX"), iv, *encrypted).has_value());
}

// FIPS 81, appendix C: the CBC example.
TEST(DesCbc, MatchesTheStandardThroughTheLegacyProvider) {
    // Stops the test here, so that a missing provider is reported as such and not as a failed
    // encryption.
    ASSERT_TRUE(DesCbc::IsAvailable()) << "OpenSSL's legacy provider should be installed with libssl3";
    const auto key = FromHex("0123456789abcdef");
    const auto iv = FromHex("1234567890abcdef");
    // The trailing space counts: it makes 24 bytes, three whole DES blocks, so the encrypted
    // result is 32 bytes.
    const auto plain = FromText("Now is the time for all ");
    const auto encrypted = DesCbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(encrypted.has_value());
    ASSERT_EQ(encrypted->size(), plain.size() + DesCbc::kBlockSize);
    // As with AES, the padding block is left out of the comparison and is checked by the
    // decryption below.
    EXPECT_EQ(Hex::Encode(std::span(*encrypted).first(plain.size())), "e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(DesCbc::Decrypt(key, iv, *encrypted), plain);
}

TEST(DesCbc, WrongSizesAndDamagedInputGiveNone) {
    // Eight characters, so it fits as the key and as the vector.
    const auto key = FromText("Qs7vK2pX");
    LogCapture log;
    // Here the vector fits and the five-byte key is the one wrong size.
    EXPECT_FALSE(DesCbc::Encrypt(FromText("short"), key, FromText("x")).has_value());
    EXPECT_TRUE(log.Contains("DesCbc"));
    // Key and vector fit this time; 12 bytes are one and a half blocks, so the refusal comes from
    // EvpCipher.
    EXPECT_FALSE(DesCbc::Decrypt(key, key, std::vector<std::uint8_t>(12, 0)).has_value());
}

}  // namespace
}  // namespace platform
