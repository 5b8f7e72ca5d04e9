/*
 * Encrypts and decrypts with single DES in CBC mode, using a cipher fetched from a separate
 * OpenSSL library context. Whichever public method is called first builds that context and loads
 * its providers; later calls reuse the outcome, success or failure. Run then checks the sizes and
 * passes the cipher to EvpCipher.
 */
#include "platform/crypto/DesCbc.h"

#include "platform/base/Log.h"
#include "platform/crypto/EvpCipher.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace platform {
namespace {

// The cipher fetched from a private library context with the legacy and default providers; kept
// for the process (OpenSSL frees it all at exit).
class LegacyDes {
public:
    // A step that fails logs and leaves cipher null, which is the one sign of failure the other
    // functions test.
    LegacyDes() {
        context = OSSL_LIB_CTX_new();
        // OpenSSL takes a null context to mean the process-wide default, so going on here would
        // load the legacy provider for everybody.
        if (context == nullptr) {
            Log::Error("DesCbc: OpenSSL could not make a library context; DES is unavailable");
            return;
        }
        // DES lives in "legacy"; "default" is loaded beside it for the pieces a fetch also needs.
        legacy = OSSL_PROVIDER_load(context, "legacy");
        base = OSSL_PROVIDER_load(context, "default");
        if (legacy == nullptr || base == nullptr) {
            Log::Error("DesCbc: OpenSSL's legacy provider is not installed; DES is unavailable");
            return;
        }
        // The fetch searches just the providers already loaded into this context, so it has to
        // follow both loads.
        cipher = EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
        if (cipher == nullptr) {
            Log::Error("DesCbc: OpenSSL's legacy provider has no DES-CBC; DES is unavailable");
        }
    }

    const EVP_CIPHER*   Cipher() const { return cipher; }

private:
    OSSL_LIB_CTX*       context = nullptr;
    OSSL_PROVIDER*      legacy = nullptr;
    OSSL_PROVIDER*      base = nullptr;
    EVP_CIPHER*         cipher = nullptr;
};

const EVP_CIPHER* Cipher() {
    // A function-local static is initialised once, even with several threads calling. A failed
    // load is therefore logged once and not tried again.
    static const LegacyDes des;
    return des.Cipher();
}

std::optional<std::vector<std::uint8_t>> Run(EvpCipher::Direction direction, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv, std::span<const std::uint8_t> input) {
    const EVP_CIPHER* cipher = Cipher();
    // No log here, because the constructor has already reported why the cipher is null.
    if (cipher == nullptr) {
        return std::nullopt;
    }
    if (key.size() != DesCbc::kKeySize || iv.size() != DesCbc::kBlockSize) {
        Log::Errorf("DesCbc: a {}-byte key and a {}-byte vector do not fit DES (8 and 8)", key.size(), iv.size());
        return std::nullopt;
    }
    return EvpCipher::Run(*cipher, direction, key, iv, input);
}

}  // namespace

bool DesCbc::IsAvailable() {
    return Cipher() != nullptr;
}

std::optional<std::vector<std::uint8_t>> DesCbc::Encrypt(std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv,
                                                         std::span<const std::uint8_t> plain) {
    return Run(EvpCipher::Direction::Encrypt, key, iv, plain);
}

std::optional<std::vector<std::uint8_t>> DesCbc::Decrypt(std::span<const std::uint8_t> key,
                                                         std::span<const std::uint8_t> iv,
                                                         std::span<const std::uint8_t> cipherText) {
    return Run(EvpCipher::Direction::Decrypt, key, iv, cipherText);
}

}  // namespace platform
