#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {
class Settings;
}

namespace game {

// Typed values in the preferences store, each with a tag beside it: the MD5 of the type word,
// a private key, one of five salt words and the value text. A value whose tag does not match
// (edited by hand, written without this class, or never tagged) reads as the caller's default.
// The value itself stays in the clear.
class EncryptedPrefs {
public:
    static constexpr std::string_view kCheckSuffix = "_encryption_check";
    static constexpr std::string_view kSaltIndexSuffix = "_used_key";
    static constexpr std::size_t kSaltCount = 5;

    struct Keys {
        std::string     privateKey;
        std::array<std::string, kSaltCount> saltWords;
    };

    // The build's keys. Every tag ever written depends on them: never change them.
    static Keys         DefaultKeys();
    // "prefs.privateKey" and "prefs.saltWords" (five words, comma-separated), each falling back
    // to the build's value when absent or malformed (logged).
    static Keys         KeysFromSettings(const platform::Settings& settings);
    static void         InstallKeys(Keys keys);

    static void         SetInt(std::string_view key, int value);
    static void         SetFloat(std::string_view key, float value);
    // Also flushes the store.
    static void         SetString(std::string_view key, std::string_view value);

    static int          GetInt(std::string_view key, int defaultValue = 0);
    static float        GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string  GetString(std::string_view key, std::string_view defaultValue = {});

    static bool         HasKey(std::string_view key);
    // Removes the value, its tag and its salt index.
    static void         DeleteKey(std::string_view key);

    // 32 lower-case hexadecimal digits.
    static std::string  Md5(std::string_view text);
    // The tag of a value text under the installed keys.
    static std::string  Tag(std::string_view typeWord, std::size_t saltIndex, std::string_view valueText);
    // A float is tagged over its thousandths, rounded down ("1500" for 1.5).
    static std::string  FloatText(float value);

private:
    static void         SaveEncryption(std::string_view key, std::string_view typeWord, std::string_view valueText);
    static bool         CheckEncryption(std::string_view key, std::string_view typeWord, std::string_view valueText);
};

}  // namespace game
