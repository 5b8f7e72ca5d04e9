/*
 * Keeps each preference in the platform store together with two companion entries, a tag and the
 * index of the salt word used for it. A setter writes the value and then has SaveEncryption write
 * the companions. A getter reads the value, turns it back into the same text and has
 * CheckEncryption compute the tag again. Both sides depend on the installed keys, so InstallKeys
 * has to run before stored values are read: under other keys their tags no longer match and the
 * defaults come back.
 */
#include "foundation/prefs/EncryptedPrefs.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace game {
namespace {

constexpr std::string_view kIntWord = "int";
constexpr std::string_view kFloatWord = "float";
constexpr std::string_view kStringWord = "string";

constexpr std::string_view kPrivateKeySetting = "prefs.privateKey";
constexpr std::string_view kSaltWordsSetting = "prefs.saltWords";

// Starts with the build's keys on first use, so tags can be computed even before InstallKeys. The
// result is a reference that InstallKeys assigns through.
EncryptedPrefs::Keys& Installed() {
    static EncryptedPrefs::Keys keys = EncryptedPrefs::DefaultKeys();
    return keys;
}

platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

std::string Suffixed(std::string_view key, std::string_view suffix) {
    std::string name(key);
    name += suffix;
    return name;
}

// Strips spaces only; tabs and line ends stay part of the word.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// Accepts exactly kSaltCount words. "a, b,c,d,e" passes with the blank removed, while "a,b,,d,e",
// a sixth word or a trailing comma gives nothing.
std::optional<std::array<std::string, EncryptedPrefs::kSaltCount>> ParseSaltWords(std::string_view text) {
    std::array<std::string, EncryptedPrefs::kSaltCount> words;
    std::size_t count = 0;
    while (true) {
        // find returns npos after the last comma; the minimum turns that into the end of the text,
        // which also ends the loop.
        const std::size_t comma = std::min(text.find(','), text.size());
        const std::string_view word = Trim(text.substr(0, comma));
        // The count is tested before the store below, so a sixth word cannot write past the array.
        if (word.empty() || count == words.size()) {
            return std::nullopt;
        }
        words[count++] = std::string(word);
        if (comma == text.size()) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (count != words.size()) {
        return std::nullopt;
    }
    return words;
}

}  // namespace

EncryptedPrefs::Keys EncryptedPrefs::DefaultKeys() {
    return Keys{"Vq3tR8wLx2Nc7Hb5Kz9Pd4Fm6Js", {"amber", "birch", "cedar", "delta", "ember"}};
}

EncryptedPrefs::Keys EncryptedPrefs::KeysFromSettings(const platform::Settings& settings) {
    // The two settings are handled separately: a bad salt list does not discard a good private
    // key.
    Keys keys = DefaultKeys();
    if (const std::optional<std::string> privateKey = settings.Get(kPrivateKeySetting)) {
        if (privateKey->empty()) {
            platform::Log::Warningf("EncryptedPrefs: {} is empty; using the build's key", kPrivateKeySetting);
        } else {
            keys.privateKey = *privateKey;
        }
    }
    if (const std::optional<std::string> saltText = settings.Get(kSaltWordsSetting)) {
        // The list is taken whole or not at all, so configured and built-in words are never mixed.
        if (const auto words = ParseSaltWords(*saltText)) {
            keys.saltWords = *words;
        } else {
            platform::Log::Warningf("EncryptedPrefs: {} needs {} non-empty comma-separated words; using the build's",
                                    kSaltWordsSetting, kSaltCount);
        }
    }
    return keys;
}

void EncryptedPrefs::InstallKeys(Keys keys) {
    Installed() = std::move(keys);
}

void EncryptedPrefs::SetInt(std::string_view key, int value) {
    // Unlike SetString, this and SetFloat do not flush; the value waits for a later save.
    Store().SetInt(key, value);
    SaveEncryption(key, kIntWord, std::to_string(value));
}

void EncryptedPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    SaveEncryption(key, kFloatWord, FloatText(value));
}

void EncryptedPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    SaveEncryption(key, kStringWord, value);
    // After the tag, so a flushed value is never without its tag.
    Store().Save();
}

int EncryptedPrefs::GetInt(std::string_view key, int defaultValue) {
    // The value is read without the caller's default, because the tag check decides between the
    // two. A key that was never written has no tag and so gives the default.
    const int value = Store().GetInt(key);
    return CheckEncryption(key, kIntWord, std::to_string(value)) ? value : defaultValue;
}

float EncryptedPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float value = Store().GetFloat(key);
    return CheckEncryption(key, kFloatWord, FloatText(value)) ? value : defaultValue;
}

std::string EncryptedPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::string value = Store().GetString(key);
    return CheckEncryption(key, kStringWord, value) ? value : std::string(defaultValue);
}

bool EncryptedPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void EncryptedPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
    // The companions must go too, or a tag would outlive its value.
    Store().DeleteKey(Suffixed(key, kCheckSuffix));
    Store().DeleteKey(Suffixed(key, kSaltIndexSuffix));
}

std::string EncryptedPrefs::Md5(std::string_view text) {
    return platform::Md5::HexHash(text);
}

// Joins type word, private key, salt word and value text with underscores before hashing. The type
// word makes the int 5 and the string "5" differ. The order and the separators are part of the
// stored format, so altering them invalidates existing tags. An index of kSaltCount or more makes
// at() throw.
std::string EncryptedPrefs::Tag(std::string_view typeWord, std::size_t saltIndex, std::string_view valueText) {
    const Keys& keys = Installed();
    std::string text(typeWord);
    text += '_';
    text += keys.privateKey;
    text += '_';
    text += keys.saltWords.at(saltIndex);
    text += '_';
    text += valueText;
    return Md5(text);
}

std::string EncryptedPrefs::FloatText(float value) {
    // Adding zero turns -0 into 0, so 0 and -0 share one text.
    const float thousandths = std::floor(value * 1000.0f) + 0.0f;
    char buffer[32];
    // to_chars ignores the locale, so the text does not change with the device's language. It
    // writes no terminator, hence the length taken from result.ptr.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, thousandths);
    return std::string(buffer, result.ptr);
}

void EncryptedPrefs::SaveEncryption(std::string_view key, std::string_view typeWord, std::string_view valueText) {
    // The upper bound is exclusive, giving an index from 0 to 4.
    const int saltIndex = platform::Random::Range(0, static_cast<int>(kSaltCount));
    Store().SetString(Suffixed(key, kCheckSuffix), Tag(typeWord, static_cast<std::size_t>(saltIndex), valueText));
    Store().SetInt(Suffixed(key, kSaltIndexSuffix), saltIndex);
}

bool EncryptedPrefs::CheckEncryption(std::string_view key, std::string_view typeWord, std::string_view valueText) {
    const int saltIndex = Store().GetInt(Suffixed(key, kSaltIndexSuffix), 0);
    const std::string checkKey = Suffixed(key, kCheckSuffix);
    // The range test has to come first: the index comes from the store, and a bad one would make
    // Tag throw.
    const bool passed = saltIndex >= 0 && saltIndex < static_cast<int>(kSaltCount) && Store().HasKey(checkKey) &&
                        Store().GetString(checkKey) == Tag(typeWord, static_cast<std::size_t>(saltIndex), valueText);
    // A key with no value is an ordinary first read, so only an existing value that fails is
    // logged.
    if (!passed && Store().HasKey(key)) {
        platform::Log::Warningf("EncryptedPrefs: {} does not match its tag; the default is used", key);
    }
    return passed;
}

}  // namespace game
