#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

class Hex {
public:
    // Two lower-case hexadecimal digits per byte.
    static std::string  Encode(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
