/*
 * Runs one whole buffer through an OpenSSL cipher in either direction: set up a context, feed all
 * the input in one update, then finish with the padding block. A failure in setup, update or
 * finish gives none and drops partial output.
 */
#include "platform/crypto/EvpCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace platform {
namespace {

// Lets unique_ptr free the context on every return path.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> EvpCipher::Run(const EVP_CIPHER& cipher, Direction direction,
                                                         std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv,
                                                         std::span<const std::uint8_t> input) {
    // EVP_CipherUpdate takes an int length; nothing the game ciphers comes near it.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - 64) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) {
        return std::nullopt;
    }
    const int encrypt = direction == Direction::Encrypt ? 1 : 0;
    if (EVP_CipherInit_ex2(context.get(), &cipher, key.data(), iv.data(), encrypt, nullptr) != 1) {
        return std::nullopt;
    }
    // PKCS#7 is OpenSSL's default padding; set it anyway so nobody has to know that.
    EVP_CIPHER_CTX_set_padding(context.get(), 1);
    // Padding adds up to one block: with AES, 16 bytes of input encrypt to 32, and 17 also to 32.
    std::vector<std::uint8_t> output(input.size() + static_cast<std::size_t>(EVP_CIPHER_get_block_size(&cipher)));
    int written = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return std::nullopt;
    }
    int finalWritten = 0;
    // When decrypting, this step checks the padding and releases the last block, which the update
    // held back.
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

}  // namespace platform
