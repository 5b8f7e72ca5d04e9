/*
 * Encrypts and decrypts whole byte buffers with AES-CBC. Both public operations go through the
 * local Run, which picks the cipher from the key's length, checks the vector and leaves the
 * OpenSSL work to EvpCipher. Nothing is kept between calls.
 */
#include "platform/crypto/AesCbc.h"

#include "platform/base/Log.h"
#include "platform/crypto/EvpCipher.h"

#include <openssl/evp.h>

namespace platform {
namespace {

// The single list of accepted key sizes. Null means "no such AES", and both IsValidKeySize and Run
// rely on it, so the two cannot disagree.
const EVP_CIPHER* CipherFor(std::size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

std::optional<std::vector<std::uint8_t>> Run(EvpCipher::Direction direction, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = CipherFor(key.size());
    // EvpCipher hands OpenSSL bare pointers without their lengths, so a short key or vector that
    // got past this check would be read beyond its end.
    if (cipher == nullptr || iv.size() != AesCbc::kBlockSize) {
        Log::Errorf("AesCbc: a {}-byte key and a {}-byte vector do not fit AES (16, 24 or 32 and 16)", key.size(),
                    iv.size());
        return std::nullopt;
    }
    return EvpCipher::Run(*cipher, direction, key, iv, input);
}

}  // namespace

bool AesCbc::IsValidKeySize(std::size_t size) {
    return CipherFor(size) != nullptr;
}

std::optional<std::vector<std::uint8_t>> AesCbc::Encrypt(std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv,
                                                         std::span<const std::uint8_t> plain) {
    return Run(EvpCipher::Direction::Encrypt, key, iv, plain);
}

std::optional<std::vector<std::uint8_t>> AesCbc::Decrypt(std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv,
                                                         std::span<const std::uint8_t> cipherText) {
    return Run(EvpCipher::Direction::Decrypt, key, iv, cipherText);
}

}  // namespace platform
