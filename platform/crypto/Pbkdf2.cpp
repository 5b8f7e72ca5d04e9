/*
 * Derives key bytes from a password and a salt with PBKDF2 over HMAC-SHA1. The text overload views
 * the password as bytes and forwards to the byte overload, which checks the ranges and calls
 * OpenSSL.
 */
#include "platform/crypto/Pbkdf2.h"

#include "platform/base/Log.h"

#include <openssl/evp.h>

#include <climits>

namespace platform {

std::vector<std::uint8_t> Pbkdf2::HmacSha1(std::span<const std::uint8_t> password,
                                           std::span<const std::uint8_t> salt, int iterations,
                                           std::size_t length) {
    // OpenSSL takes these sizes as int, so they are checked before the casts below, which could
    // otherwise turn a large size negative.
    if (iterations < 1 || length > static_cast<std::size_t>(INT_MAX) || password.size() > INT_MAX ||
        salt.size() > INT_MAX) {
        Log::Errorf("Pbkdf2: {} iterations for {} bytes cannot be derived", iterations, length);
        return {};
    }
    // A length of 0 ends in an empty vector too, so callers that read empty as failure need to ask
    // for at least one byte.
    std::vector<std::uint8_t> derived(length);
    // A null password pointer is taken as "no password" only with length 0, which is what we mean.
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()), static_cast<int>(password.size()),
                          salt.data(), static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), derived.data()) != 1) {
        Log::Error("Pbkdf2: OpenSSL could not derive the key");
        return {};
    }
    return derived;
}

std::vector<std::uint8_t> Pbkdf2::HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                           int iterations, std::size_t length) {
    return HmacSha1(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(password.data()),
                                                  password.size()),
                    salt, iterations, length);
}

}  // namespace platform
