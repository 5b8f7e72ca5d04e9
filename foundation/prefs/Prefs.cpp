/*
 * Gives the game's preferences names from the PrefsKeys enum and adds booleans, seen flags and a
 * daily list of silenced banners on top of the tagged store. Reads and writes first make sure the
 * tag keys are installed, since values checked under the wrong keys would read as defaults. Seen
 * flags are packed 32 to a word and cached per word, with changes written straight through to the
 * store. Reset wipes the store and the caches together and restores a few chosen values.
 */
#include "foundation/prefs/Prefs.h"

#include "foundation/prefs/EncryptedPrefs.h"
#include "platform/base/Log.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

#include <cassert>
#include <ctime>
#include <optional>

namespace game {
namespace {

constexpr int kFlagsPerWord = 32;

// The assert catches unnamed keys and the Size marker in debug builds; with NDEBUG it is gone and
// such a name would pass through.
std::string_view KeyName(PrefsKeys key) {
    const std::string_view name = EnumUtil::Name(key);
    assert(!name.empty() && key != PrefsKeys::Size);
    return name;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Folds ASCII letters only, which is enough for the two words compared here.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(word[i])) {
            return false;
        }
    }
    return true;
}

// Blanks and case are ignored, so " true" and "TRUE" both parse; anything else, such as "1", gives
// no value.
std::optional<bool> ParseBool(std::string_view text) {
    text = TrimBlanks(text);
    if (EqualsIgnoringCase(text, "true")) {
        return true;
    }
    if (EqualsIgnoringCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

// The word number is appended to the key's name, so word 1 has a stored value and a tag of its
// own.
std::string WordKey(PrefsKeys wordKey, int word) {
    std::string name(KeyName(wordKey));
    name += std::to_string(word);
    return name;
}

// Remainder 0 is the top bit: index 32 is bit 31 of word 1, index 1 bit 0 of word 0.
std::uint32_t FlagBit(int index) {
    const int remainder = index % kFlagsPerWord;
    // The 32 indices of a word take 32 different bits: in word 0, index 31 gets bit 30 and index 0
    // gets bit 31. The literal is unsigned so that bit 31 can be set.
    return 1u << (remainder == 0 ? kFlagsPerWord - 1 : remainder - 1);
}

}  // namespace

void Prefs::Initialize() {
    // A repeated call must not clear the caches or install the keys again.
    if (init) {
        return;
    }
    EncryptedPrefs::InstallKeys(EncryptedPrefs::KeysFromSettings(platform::Settings::Current()));
    unitShowed.clear();
    skillShowed.clear();
    // Set last, after the keys are in place.
    init = true;
}

void Prefs::EnsureInitialized() {
    if (!init) {
        platform::Log::Warning("Prefs: used before Initialize; initialising now");
        Initialize();
    }
}

int Prefs::GetInt(PrefsKeys key, int defaultValue) {
    EnsureInitialized();
    return EncryptedPrefs::GetInt(KeyName(key), defaultValue);
}

float Prefs::GetFloat(PrefsKeys key, float defaultValue) {
    EnsureInitialized();
    return EncryptedPrefs::GetFloat(KeyName(key), defaultValue);
}

std::string Prefs::GetString(PrefsKeys key, std::string_view defaultValue) {
    EnsureInitialized();
    return EncryptedPrefs::GetString(KeyName(key), defaultValue);
}

void Prefs::SetInt(PrefsKeys key, int value) {
    EnsureInitialized();
    EncryptedPrefs::SetInt(KeyName(key), value);
}

void Prefs::SetFloat(PrefsKeys key, float value) {
    EnsureInitialized();
    EncryptedPrefs::SetFloat(KeyName(key), value);
}

void Prefs::SetString(PrefsKeys key, std::string_view value) {
    EnsureInitialized();
    EncryptedPrefs::SetString(KeyName(key), value);
}

bool Prefs::GetBoolean(PrefsKeys key, bool defaultValue) {
    // Empty means never stored or failing its tag check; in both cases the default is stored, so
    // the next call finds a proper value.
    const std::string text = GetString(key, "");
    if (text.empty()) {
        SetBoolean(key, defaultValue);
        return defaultValue;
    }
    if (const std::optional<bool> value = ParseBool(text)) {
        return *value;
    }
    platform::Log::Errorf("Prefs: {} holds \"{}\", which is not True or False; the default is used", KeyName(key), text);
    // Text that is present but unreadable is left in the store, so the error is logged again at
    // the next read.
    return defaultValue;
}

void Prefs::SetBoolean(PrefsKeys key, bool value) {
    // Stored as text, so a boolean also gets the flush that SetString does.
    SetString(key, value ? "True" : "False");
}

void Prefs::Delete(PrefsKeys key) {
    EnsureInitialized();
    EncryptedPrefs::DeleteKey(KeyName(key));
}

bool Prefs::HasKey(PrefsKeys key) {
    EnsureInitialized();
    return EncryptedPrefs::HasKey(KeyName(key));
}

int Prefs::GetClientDataVersion(PrefsKeys key) {
    return GetInt(key, 0);
}

void Prefs::SetClientDataVersion(PrefsKeys key, int version) {
    SetInt(key, version);
}

// A set bit means not yet seen. Index 40 lies in word 1 with remainder 8, so it is bit 7 there.
// The word is read from the store once and then answered from the cache.
bool Prefs::IsNew(PrefsKeys wordKey, std::map<int, std::uint32_t>& cache, int index) {
    EnsureInitialized();
    // A negative index would give a negative shift in FlagBit. Returning false also makes
    // SetShowed stop without writing.
    if (index < 0) {
        platform::Log::Errorf("Prefs: seen flag {} of {} does not exist", index, KeyName(wordKey));
        return false;
    }
    const int word = index / kFlagsPerWord;
    auto found = cache.find(word);
    if (found == cache.end()) {
        // Never stored reads as every bit set: everything starts out new.
        const int stored = EncryptedPrefs::GetInt(WordKey(wordKey, word), -1);
        found = cache.emplace(word, static_cast<std::uint32_t>(stored)).first;
    }
    return (found->second & FlagBit(index)) != 0;
}

void Prefs::SetShowed(PrefsKeys wordKey, std::map<int, std::uint32_t>& cache, int index) {
    // Does more than skip flags already seen: it loads the word into the cache. Without it,
    // cache[word] below could create a zero word and mark all 32 flags as seen.
    if (!IsNew(wordKey, cache, index)) {
        return;
    }
    const int word = index / kFlagsPerWord;
    std::uint32_t& bits = cache[word];
    bits &= ~FlagBit(index);
    // The whole word is written, so the other 31 flags go along unchanged.
    EncryptedPrefs::SetInt(WordKey(wordKey, word), static_cast<int>(bits));
}

bool Prefs::IsNewUnit(int index) {
    return IsNew(PrefsKeys::NewUnit, unitShowed, index);
}

void Prefs::SetShowedUnit(int index) {
    SetShowed(PrefsKeys::NewUnit, unitShowed, index);
}

bool Prefs::IsNewSkill(int index) {
    return IsNew(PrefsKeys::NewSkill, skillShowed, index);
}

void Prefs::SetShowedSkill(int index) {
    SetShowed(PrefsKeys::NewSkill, skillShowed, index);
}

void Prefs::AddNoticeBanerStopShowToday(int bannerId) {
    AddNoticeBanerStopShowToday(bannerId, Today());
}

// The list is the date followed by banner ids, as in the date, then ",3,7". A text without today's
// date is replaced by it, which drops the ids of earlier days. An id added twice appears twice.
void Prefs::AddNoticeBanerStopShowToday(int bannerId, std::string_view today) {
    std::string text = GetString(PrefsKeys::NoticeBannerStopShowToday, "");
    if (text.find(today) == std::string::npos) {
        text = today;
    }
    text += ',';
    text += std::to_string(bannerId);
    SetString(PrefsKeys::NoticeBannerStopShowToday, text);
}

void Prefs::NoticeBanerStopShowTodayCheckDel() {
    NoticeBanerStopShowTodayCheckDel(Today());
}

void Prefs::NoticeBanerStopShowTodayCheckDel(std::string_view today) {
    const std::string text = GetString(PrefsKeys::NoticeBannerStopShowToday, "");
    // Compares the part before the first comma; with no comma, substr takes the whole text. An
    // empty list differs from today as well, and the delete then has nothing to remove.
    if (std::string_view(text).substr(0, text.find(',')) != today) {
        Delete(PrefsKeys::NoticeBannerStopShowToday);
    }
}

std::string Prefs::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Uses local time, so the day changes at the player's midnight. The form is year, month and
    // day without separators, eight characters for a four-digit year.
    localtime_r(&now, &local);
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%Y%m%d", &local);
    return std::string(text, length);
}

void Prefs::Reset() {
    EnsureInitialized();
    // Keeps a text only if its key exists and it reads as non-empty; a value failing its tag check
    // reads as empty and is dropped.
    const auto keptText = [](PrefsKeys key) {
        const std::string value = GetString(key, "");
        return HasKey(key) && !value.empty() ? std::optional(value) : std::nullopt;
    };
    const std::optional<std::string> voiceDataDownload = keptText(PrefsKeys::VoiceDataDownload);
    const std::optional<std::string> language = keptText(PrefsKeys::Language);
    // Tests the key rather than the value, so a stored 0 is kept too.
    const std::optional<int> clientBundleVersion =
        HasKey(PrefsKeys::ClientBundleVersion) ? std::optional(GetInt(PrefsKeys::ClientBundleVersion, 0)) : std::nullopt;

    // Deletes the tags along with the values, so whatever is kept must be read before this and
    // written back through the setters, which create new tags.
    platform::Prefs::Shared().DeleteAll();
    SetBoolean(PrefsKeys::FirstRunApp, false);
    SetBoolean(PrefsKeys::IntroMove, true);
    if (voiceDataDownload) {
        SetString(PrefsKeys::VoiceDataDownload, *voiceDataDownload);
    }
    if (clientBundleVersion) {
        SetInt(PrefsKeys::ClientBundleVersion, *clientBundleVersion);
    }
    if (language) {
        SetString(PrefsKeys::Language, *language);
    }
    // SetInt does not flush, so without this a restored bundle version could stay unsaved when no
    // language follows it.
    platform::Prefs::Shared().Save();
    // Stale words would keep reporting units and skills as seen, and the next SetShowed would
    // write them back into the wiped store.
    unitShowed.clear();
    skillShowed.clear();
}

}  // namespace game
