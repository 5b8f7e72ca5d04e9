#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// HMAC (RFC 2104) over SHA-256: a tag that only a holder of the key can make, such as the local
// store's signature on a receipt.
class HmacSha256 {
public:
    using Tag = std::array<std::uint8_t, 32>;

    static Tag          Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);
    // The key and the message as their bytes (UTF-8 for text).
    static Tag          Compute(std::string_view key, std::string_view message);
    // Whether tag is the message's tag under the key. The comparison takes the same time wherever
    // the first wrong byte is, so a forger learns nothing from timing; a tag of another length
    // never matches.
    static bool         Verify(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message,
                               std::span<const std::uint8_t> tag);
};

}  // namespace platform
