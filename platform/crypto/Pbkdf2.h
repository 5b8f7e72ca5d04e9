#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// Key derivation with PBKDF2 (RFC 8018) over HMAC-SHA1.
class Pbkdf2 {
public:
    // The first `length` derived bytes; empty (logged) when OpenSSL refuses, for instance for an
    // iteration count below 1.
    static std::vector<std::uint8_t> HmacSha1(std::span<const std::uint8_t> password,
                                              std::span<const std::uint8_t> salt, int iterations,
                                              std::size_t length);
    // The password as its bytes (UTF-8 for text).
    static std::vector<std::uint8_t> HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                              int iterations, std::size_t length);
};

}  // namespace platform
