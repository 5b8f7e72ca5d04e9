#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Single DES in CBC mode with PKCS#7 padding, for old files that were written with it. OpenSSL 3
// keeps DES in its legacy provider, which is loaded into a library context of this class's own
// on first use, so the rest of the process keeps OpenSSL's defaults.
class DesCbc {
public:
    static constexpr std::size_t kKeySize = 8;
    static constexpr std::size_t kBlockSize = 8;

    // False (logged once) when the legacy provider cannot be loaded; every call then gives none.
    static bool         IsAvailable();
    // None (logged) for a key or vector of the wrong size or without the provider.
    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> plain);
    // As Encrypt; also none, quietly, for input that does not decrypt (whole blocks, padding).
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> cipherText);
};

}  // namespace platform
