#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

typedef struct evp_cipher_st EVP_CIPHER;

namespace platform {

// The one place that drives an OpenSSL block cipher in CBC mode with PKCS#7 padding; AesCbc and
// DesCbc choose the cipher and check the sizes. Internal to platform/crypto.
class EvpCipher {
public:
    enum class Direction { Encrypt, Decrypt };

    // None when OpenSSL refuses: for a decryption that is a length that is not whole blocks or
    // padding that does not check out, which is what a wrong key or damaged data gives.
    static std::optional<std::vector<std::uint8_t>> Run(const EVP_CIPHER& cipher, Direction direction,
                                                        std::span<const std::uint8_t> key,
                                                        std::span<const std::uint8_t> iv,
                                                        std::span<const std::uint8_t> input);
};

}  // namespace platform
