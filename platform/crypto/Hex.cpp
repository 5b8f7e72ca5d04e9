/*
 * Writes each byte as two digits, high half first, so 0x4F becomes "4f"; empty input gives an
 * empty string.
 */
#include "platform/crypto/Hex.h"

namespace platform {

std::string Hex::Encode(std::span<const std::uint8_t> bytes) {
    constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

}  // namespace platform
