#include "platform/crypto/Md5.h"

#include "platform/base/Log.h"
#include "platform/crypto/Hex.h"

#include <openssl/evp.h>

namespace platform {

Md5::Digest Md5::Hash(std::span<const std::uint8_t> bytes) {
    Digest digest{};
    unsigned int length = 0;
    // Fails only without memory or without MD5 in OpenSSL; a zero digest then matches no tag.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        Log::Error("Md5: OpenSSL could not compute the digest");
        return Digest{};
    }
    return digest;
}

Md5::Digest Md5::Hash(std::string_view text) {
    return Hash(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::HexHash(std::string_view text) {
    return ToHex(Hash(text));
}

std::string Md5::ToHex(const Digest& digest) {
    return Hex::Encode(digest);
}

}  // namespace platform
