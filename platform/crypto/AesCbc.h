#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// AES in CBC mode with PKCS#7 padding. The key's length picks the variant: 16, 24 or 32 bytes for
// AES-128, -192 or -256; the initialisation vector is one 16-byte block.
class AesCbc {
public:
    static constexpr std::size_t kBlockSize = 16;

    static bool         IsValidKeySize(std::size_t size);
    // None (logged) for a key or vector of the wrong size.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> plain);
    // None for the wrong sizes (logged) and for input that does not decrypt: not whole blocks or
    // bad padding, as a wrong key or damaged data gives (quietly; the caller knows what it read).
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> cipherText);
};

}  // namespace platform
