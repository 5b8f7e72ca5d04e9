#include "platform/crypto/Uuid.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/crypto/Hex.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cctype>

namespace platform {

Uuid Uuid::NewRandom() {
    Bytes bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        // Without the system's random source an id still has to be made; the game's source is
        // weaker but keeps ids apart within a run.
        Log::Warning("Uuid: OpenSSL's random source failed; using the game's");
        for (std::uint8_t& byte : bytes) {
            byte = static_cast<std::uint8_t>(Random::Range(0, 256));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Uuid(bytes);
}

std::string Uuid::ToString() const {
    std::string text = Hex::Encode(bytes);
    for (const std::size_t hyphen : {8, 13, 18, 23}) {
        text.insert(hyphen, 1, '-');
    }
    return text;
}

std::string Uuid::ToUpperString() const {
    std::string text = ToString();
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace platform
