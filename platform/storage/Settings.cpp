/*
 * Turns the text of a settings file into a map of strings and reads typed values back out of it.
 * Parse fills the map line by line through Set, Load feeds it a file, and Current holds one
 * instance for the process. The getters all go through Get, which asks the environment before the
 * map. Numbers and booleans are converted at each read, so a bad value is reported when it is
 * asked for, not when the file is loaded.
 */
#include "platform/storage/Settings.h"

#include "platform/base/Log.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace platform {
namespace {

// The result is a view into the caller's text and lives no longer than it. Dropping '\r' lets
// files with Windows line ends parse alike.
std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The whole trimmed text must be the number: for an int, "12" gives 12, while "12px" and "1.5"
// stop early and give none, as does a value out of range.
template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

Settings Settings::Parse(std::string_view text, std::string_view origin) {
    Settings settings;
    int lineNumber = 0;
    while (!text.empty()) {
        // Without a newline find gives npos, which min turns into the rest of the text. For
        // "a=1\nb=2" end is 3 and 4 characters go; for the last line end + 1 is 4, held to the 3
        // that are left.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const std::size_t equals = line.find('=');
        // Only the first "=" splits: "a = b = c" gives the key "a" and the value "b = c". A line
        // such as "= x" has no key and is skipped too.
        const std::string_view key = equals == std::string_view::npos ? std::string_view() : Trim(line.substr(0, equals));
        if (key.empty()) {
            Log::Warningf("Settings: {} line {} is not \"key = value\"; skipped", origin, lineNumber);
            continue;
        }
        settings.Set(key, Trim(line.substr(equals + 1)));
    }
    return settings;
}

Settings Settings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::ReadAllText(file);
    return text ? Parse(*text, file.string()) : Settings();
}

Settings& Settings::Current() {
    static Settings current = Load(AppFolders::DataFolder() / kFileName);
    return current;
}

// Assigns into the same object, so references from Current stay valid and see the new values.
void Settings::ReloadCurrent() {
    Current() = Load(AppFolders::DataFolder() / kFileName);
}

// Different keys can share a name: "a.b" and "a_b" both give GAME_SETTING_A_B.
std::string Settings::EnvironmentName(std::string_view key) {
    std::string name = "GAME_SETTING_";
    for (const char c : key) {
        const unsigned char u = static_cast<unsigned char>(c);
        name += std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
    }
    return name;
}

std::optional<std::string> Settings::Get(std::string_view key) const {
    // A variable set to an empty text still overrides; GetInt then logs it and uses the fallback.
    // It also hides values given to Set.
    if (const char* overridden = std::getenv(EnvironmentName(key).c_str())) {
        return std::string(overridden);
    }
    if (const auto found = values.find(key); found != values.end()) {
        return found->second;
    }
    return std::nullopt;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key).value_or(std::string(fallback));
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const std::optional<std::string> text = Get(key);
    if (!text) {
        return fallback;
    }
    if (const std::optional<int> value = ParseNumber<int>(*text)) {
        return *value;
    }
    Log::Warningf("Settings: {} = \"{}\" is not a whole number; using {}", key, *text, fallback);
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const std::optional<std::string> text = Get(key);
    if (!text) {
        return fallback;
    }
    if (const std::optional<float> value = ParseNumber<float>(*text)) {
        return *value;
    }
    Log::Warningf("Settings: {} = \"{}\" is not a number; using {}", key, *text, fallback);
    return fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
    const std::optional<std::string> text = Get(key);
    if (!text) {
        return fallback;
    }
    const std::string word = Lower(Trim(*text));
    if (word == "true" || word == "1" || word == "yes") {
        return true;
    }
    if (word == "false" || word == "0" || word == "no") {
        return false;
    }
    Log::Warningf("Settings: {} = \"{}\" is not true or false; using {}", key, *text, fallback);
    return fallback;
}

void Settings::Set(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), std::string(value));
}

void Settings::Remove(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
    }
}

}  // namespace platform
