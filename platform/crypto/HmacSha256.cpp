/*
 * Computes and checks HMAC-SHA-256 tags with OpenSSL's one-shot call. The text overload views its
 * arguments as bytes and forwards to the byte overload, and Verify recomputes the tag with that
 * same overload before comparing.
 */
#include "platform/crypto/HmacSha256.h"

#include "platform/base/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <climits>

namespace platform {
namespace {

// A view of the same memory, not a copy, so it must not outlive the text.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

HmacSha256::Tag HmacSha256::Compute(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    Tag tag{};
    unsigned int length = 0;
    // HMAC takes the key length as an int; an empty key is a valid (if useless) key.
    static constexpr std::uint8_t kNoKey = 0;
    // An empty span may carry a null pointer, so a real address goes in with length 0.
    const std::uint8_t* keyBytes = key.empty() ? &kNoKey : key.data();
    if (key.size() > static_cast<std::size_t>(INT_MAX) ||
        HMAC(EVP_sha256(), keyBytes, static_cast<int>(key.size()), message.data(), message.size(), tag.data(),
             &length) == nullptr ||
        length != tag.size()) {
        // A zero tag then matches no genuine one.
        Log::Error("HmacSha256: OpenSSL could not compute the tag");
        return Tag{};
    }
    return tag;
}

HmacSha256::Tag HmacSha256::Compute(std::string_view key, std::string_view message) {
    return Compute(BytesOf(key), BytesOf(message));
}

bool HmacSha256::Verify(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message,
                        std::span<const std::uint8_t> tag) {
    // The comparison below reads 32 bytes from both sides, so a shorter tag has to be turned away
    // first.
    if (tag.size() != Tag{}.size()) {
        return false;
    }
    const Tag expected = Compute(key, message);
    return CRYPTO_memcmp(expected.data(), tag.data(), expected.size()) == 0;
}

}  // namespace platform
