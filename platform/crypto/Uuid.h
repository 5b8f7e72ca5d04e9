#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// A random (version 4, RFC 4122 variant) UUID from OpenSSL's random source.
class Uuid {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    static Uuid         NewRandom();
    explicit            Uuid(const Bytes& bytes) : bytes(bytes) {}

    // 8-4-4-4-12 hexadecimal digits with hyphens, lower case.
    std::string         ToString() const;
    // The same in upper case.
    std::string         ToUpperString() const;
    const Bytes&        GetBytes() const { return bytes; }

private:
    Bytes               bytes;
};

}  // namespace platform
