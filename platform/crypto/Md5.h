#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace platform {

// MD5 (RFC 1321). Not for secrets: the game uses it as a tamper tag only.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    static Digest       Hash(std::span<const std::uint8_t> bytes);
    static Digest       Hash(std::string_view text);
    // Two lower-case hexadecimal digits per byte: 32 characters.
    static std::string  HexHash(std::string_view text);
    static std::string  ToHex(const Digest& digest);
};

}  // namespace platform
