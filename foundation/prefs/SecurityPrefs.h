#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Settings;
}

namespace game {

// Values kept in the preferences store encrypted (AES-256-CBC) under hashed names, with an MD5
// digest inside the cipher text, so that neither the name nor the value shows in the store and a
// changed entry reads as the caller's default. Nothing in the game uses it; the game's settings go
// through Prefs instead.
class SecurityPrefs {
public:
    static constexpr int keySize = 256;    // bits
    static constexpr int blockSize = 128;  // bits
    static constexpr int _hashLen = 32;
    static constexpr int kIterations = 1000;
    static constexpr std::size_t kSaltSize = 8;

    static constexpr std::string_view kKeyPasswordSetting = "securityPrefs.keyPassword";
    static constexpr std::string_view kValuePasswordSetting = "securityPrefs.valuePassword";
    static constexpr std::string_view kSaltSetting = "securityPrefs.salt";  // 16 hexadecimal digits

    // The two passwords and the salt the key name's salt, the cipher key and its vector are
    // derived from. Every stored entry depends on them: never change the build's.
    struct Secrets {
        std::string     keyPassword;
        std::string     valuePassword;
        std::array<std::uint8_t, kSaltSize> salt{};
    };

    static Secrets      DefaultSecrets();
    // Each setting above over the build's value; a value that is empty, or a salt that is not
    // 16 hexadecimal digits, is logged and the build's is kept.
    static Secrets      SecretsFromSettings(const platform::Settings& settings);
    // Fixes the derived values; without it they are derived from the process's settings on first use.
    static void         InstallSecrets(const Secrets& secrets);

    // Stores the text and flushes the store.
    static void         SetSecurityValue(std::string_view name, std::string_view text);
    // The stored text; empty when the entry is absent, empty, or does not decode, decrypt and
    // match its digest.
    static std::string  GetSecurityValue(std::string_view name);

    static void         SetInt(std::string_view name, int value);
    static void         SetLong(std::string_view name, std::int64_t value);
    static void         SetFloat(std::string_view name, float value);
    static void         SetString(std::string_view name, std::string_view value);
    static int          GetInt(std::string_view name, int defaultValue = 0);
    static std::int64_t GetLong(std::string_view name, std::int64_t defaultValue = 0);
    static float        GetFloat(std::string_view name, float defaultValue = 0.0f);
    static std::string  GetString(std::string_view name, std::string_view defaultValue = {});

    static void         DeleteKey(std::string_view name);
    // Removes every entry of the preferences store, other classes' included.
    static void         DeleteAll();
    static void         Save();

    // 32 lower-case hexadecimal digits of the text's MD5.
    static std::string  MakeHash(std::string_view text);
    // The store's key for a name: MakeHash of the name followed by the key salt.
    static std::string  StoredKey(std::string_view name);
    // Base64 of the AES cipher text of the text, and back; none for text that is not Base64 or
    // does not decrypt.
    static std::string  EncryptText(std::string_view text);
    static std::optional<std::string> DecryptText(std::string_view cipherText);
};

}  // namespace game
