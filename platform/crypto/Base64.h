#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string  Encode(std::span<const std::uint8_t> bytes);
    // None for text that is not canonical Base64: a character outside the alphabet (white space
    // included), a length that is not a multiple of four, or misplaced padding.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};

}  // namespace platform
