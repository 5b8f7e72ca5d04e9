/*
 * Encrypts small values together with a digest of themselves and keeps them in the preferences
 * store under hashed names. Secrets come from the settings or the built-in defaults, and Derive
 * turns them once into a name salt, a cipher key and a vector that later calls share. Each typed
 * setter formats its value as text and goes through SetSecurityValue, and each typed getter parses
 * what GetSecurityValue returns. An empty result from there means there is nothing usable, and the
 * caller's default takes over.
 */
#include "foundation/prefs/SecurityPrefs.h"

#include "platform/base/Log.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Pbkdf2.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

#include <charconv>
#include <optional>

namespace game {
namespace {

// What the secrets give, fixed at first use.
struct Derived {
    // Base64 text that StoredKey appends to a name before hashing it.
    std::string         _saltForKey;
    std::vector<std::uint8_t> _keys;
    // The same vector serves every entry, so it is not stored beside the cipher text.
    std::vector<std::uint8_t> _iv;
};

// Runs PBKDF2 twice over the same salt. The key password gives 16 bytes (128 / 8) for the name
// salt; the value password gives 48, of which the first 32 become the cipher key and the last 16
// the vector.
Derived Derive(const SecurityPrefs::Secrets& secrets) {
    constexpr std::size_t kKeyBytes = SecurityPrefs::keySize / 8;
    constexpr std::size_t kBlockBytes = SecurityPrefs::blockSize / 8;
    Derived derived;
    const std::vector<std::uint8_t> keySalt =
        platform::Pbkdf2::HmacSha1(secrets.keyPassword, secrets.salt, SecurityPrefs::kIterations, kBlockBytes);
    derived._saltForKey = platform::Base64::Encode(keySalt);
    const std::vector<std::uint8_t> material = platform::Pbkdf2::HmacSha1(
        secrets.valuePassword, secrets.salt, SecurityPrefs::kIterations, kKeyBytes + kBlockBytes);
    // Output of another length leaves the key and the vector empty rather than cutting them from
    // too few bytes.
    if (material.size() == kKeyBytes + kBlockBytes) {
        derived._keys.assign(material.begin(), material.begin() + kKeyBytes);
        derived._iv.assign(material.begin() + kKeyBytes, material.end());
    }
    return derived;
}

// A static inside the function is built on first call, so use during static initialisation of
// other files finds it ready. An empty optional means nothing is derived yet.
std::optional<Derived>& Slot() {
    static std::optional<Derived> derived;
    return derived;
}

const Derived& Values() {
    std::optional<Derived>& derived = Slot();
    if (!derived) {
        derived = Derive(SecurityPrefs::SecretsFromSettings(platform::Settings::Current()));
    }
    return *derived;
}

platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

// A view without a copy: the text must outlive the span.
std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::optional<std::array<std::uint8_t, SecurityPrefs::kSaltSize>> ParseSalt(std::string_view hex) {
    std::array<std::uint8_t, SecurityPrefs::kSaltSize> salt{};
    if (hex.size() != salt.size() * 2) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < salt.size(); ++i) {
        // Byte i comes from characters 2i and 2i + 1, so i = 3 reads 6 and 7. "0f" gives 15; "1g"
        // stops after one digit, and the check of the end pointer rejects it.
        const auto [end, error] = std::from_chars(hex.data() + 2 * i, hex.data() + 2 * i + 2, salt[i], 16);
        if (error != std::errc() || end != hex.data() + 2 * i + 2) {
            return std::nullopt;
        }
    }
    return salt;
}

std::string Password(const platform::Settings& settings, std::string_view key, std::string fallback) {
    std::string value = settings.GetString(key, fallback);
    if (value.empty()) {
        platform::Log::Warningf("SecurityPrefs: {} is empty; using the build's", key);
        return fallback;
    }
    return value;
}

// Accepts text only when the number uses all of it: "12" parses, while "12a", " 12", empty text
// and a number out of T's range give none.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SecurityPrefs::Secrets SecurityPrefs::DefaultSecrets() {
    return Secrets{"3f28da9946a29949b83560f479df1b06", "b7059ac6d255493e3302ffcea550dffe",
                   {0x5a, 0x3c, 0x9e, 0x17, 0xb2, 0xd8, 0x4f, 0x60}};
}

// Starts from the defaults and replaces each secret on its own, so one unusable setting does not
// discard the others.
SecurityPrefs::Secrets SecurityPrefs::SecretsFromSettings(const platform::Settings& settings) {
    Secrets secrets = DefaultSecrets();
    secrets.keyPassword = Password(settings, kKeyPasswordSetting, secrets.keyPassword);
    secrets.valuePassword = Password(settings, kValuePasswordSetting, secrets.valuePassword);
    if (const std::optional<std::string> saltText = settings.Get(kSaltSetting)) {
        if (const auto salt = ParseSalt(*saltText)) {
            secrets.salt = *salt;
        } else {
            platform::Log::Warningf("SecurityPrefs: {} is not {} hexadecimal digits; using the build's", kSaltSetting,
                                    kSaltSize * 2);
        }
    }
    return secrets;
}

// Replaces values already derived, too. Entries written under other secrets are then looked up
// under different names, so call it before the first read or write.
void SecurityPrefs::InstallSecrets(const Secrets& secrets) {
    Slot() = Derive(secrets);
}

void SecurityPrefs::SetSecurityValue(std::string_view name, std::string_view text) {
    std::string plain(text);
    // The digest goes after the text and is encrypted with it: "7" becomes 33 characters, one of
    // value and 32 of digest.
    plain += MakeHash(text);
    Store().SetString(StoredKey(name), EncryptText(plain));
    Store().Save();
}

std::string SecurityPrefs::GetSecurityValue(std::string_view name) {
    const std::string key = StoredKey(name);
    const std::string stored = Store().GetString(key);
    if (stored.empty()) {
        return {};
    }
    std::optional<std::string> plain = DecryptText(stored);
    const std::size_t hashLength = static_cast<std::size_t>(_hashLen);
    // The length test also keeps the subtraction below from wrapping around when the plain text is
    // shorter than a digest.
    if (!plain || plain->size() < hashLength) {
        platform::Log::Warningf("SecurityPrefs: the stored {} does not decrypt; it reads as empty", name);
        return {};
    }
    const std::string_view value = std::string_view(*plain).substr(0, plain->size() - hashLength);
    if (std::string_view(*plain).substr(value.size()) != MakeHash(value)) {
        platform::Log::Warningf("SecurityPrefs: the stored {} does not match its digest; it reads as empty", name);
        return {};
    }
    return std::string(value);
}

void SecurityPrefs::SetInt(std::string_view name, int value) {
    SetSecurityValue(name, std::to_string(value));
}

void SecurityPrefs::SetLong(std::string_view name, std::int64_t value) {
    SetSecurityValue(name, std::to_string(value));
}

void SecurityPrefs::SetFloat(std::string_view name, float value) {
    // The shortest text that reads back as the same float.
    char buffer[32];
    // The shortest form of a float needs far fewer than 32 characters, so the result's error code
    // is not looked at.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetSecurityValue(name, std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

void SecurityPrefs::SetString(std::string_view name, std::string_view value) {
    SetSecurityValue(name, value);
}

// Text that is a number but does not fit also gives the default, such as 3000000000 stored by
// SetLong.
int SecurityPrefs::GetInt(std::string_view name, int defaultValue) {
    return ParseWhole<int>(GetSecurityValue(name)).value_or(defaultValue);
}

std::int64_t SecurityPrefs::GetLong(std::string_view name, std::int64_t defaultValue) {
    return ParseWhole<std::int64_t>(GetSecurityValue(name)).value_or(defaultValue);
}

float SecurityPrefs::GetFloat(std::string_view name, float defaultValue) {
    return ParseWhole<float>(GetSecurityValue(name)).value_or(defaultValue);
}

// An empty string that was stored on purpose cannot be told from a missing entry, so it too
// returns the default.
std::string SecurityPrefs::GetString(std::string_view name, std::string_view defaultValue) {
    std::string value = GetSecurityValue(name);
    return value.empty() ? std::string(defaultValue) : value;
}

// Does not call the store's Save itself, as SetSecurityValue does.
void SecurityPrefs::DeleteKey(std::string_view name) {
    Store().DeleteKey(StoredKey(name));
}

void SecurityPrefs::DeleteAll() {
    Store().DeleteAll();
}

void SecurityPrefs::Save() {
    Store().Save();
}

// Its length has to stay equal to _hashLen, where GetSecurityValue splits the plain text.
std::string SecurityPrefs::MakeHash(std::string_view text) {
    return platform::Md5::HexHash(text);
}

std::string SecurityPrefs::StoredKey(std::string_view name) {
    std::string salted(name);
    salted += Values()._saltForKey;
    return MakeHash(salted);
}

// Returns empty text when the cipher fails; stored like that, the entry reads back as absent.
std::string SecurityPrefs::EncryptText(std::string_view text) {
    const Derived& derived = Values();
    const auto encrypted = platform::AesCbc::Encrypt(derived._keys, derived._iv, BytesOf(text));
    return encrypted ? platform::Base64::Encode(*encrypted) : std::string();
}

std::optional<std::string> SecurityPrefs::DecryptText(std::string_view cipherText) {
    const auto decoded = platform::Base64::Decode(cipherText);
    if (!decoded) {
        return std::nullopt;
    }
    const Derived& derived = Values();
    const auto plain = platform::AesCbc::Decrypt(derived._keys, derived._iv, *decoded);
    if (!plain) {
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace game
