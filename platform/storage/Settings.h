#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Configuration values: "key = value" lines of a text file in the data folder, each of which an
// environment variable can override (see EnvironmentName). Lines starting with "#" and blank
// lines are skipped; a line without "=" is logged and skipped; a later line wins over an earlier.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.txt";

                        Settings() = default;
    static Settings     Parse(std::string_view text, std::string_view origin);
    // A missing file gives no values; an unreadable one is logged and gives none.
    static Settings     Load(const std::filesystem::path& file);

    // The process's settings from the data folder, read on first use.
    static Settings&    Current();
    // Reads the data folder's file again, dropping values set in memory.
    static void         ReloadCurrent();

    // "GAME_SETTING_" and the key upper-cased, with every character but letters and digits as
    // "_": the key "device.networkCountry" is overridden by GAME_SETTING_DEVICE_NETWORKCOUNTRY.
    static std::string  EnvironmentName(std::string_view key);

    // The environment's value, else the file's (or one set in memory), else none.
    std::optional<std::string> Get(std::string_view key) const;
    std::string         GetString(std::string_view key, std::string_view fallback) const;
    // A value that is not a number of the type is logged and gives the fallback.
    int                 GetInt(std::string_view key, int fallback) const;
    float               GetFloat(std::string_view key, float fallback) const;
    // "true"/"false", "1"/"0", "yes"/"no" in any letter case.
    bool                GetBool(std::string_view key, bool fallback) const;

    void                Set(std::string_view key, std::string_view value);
    void                Remove(std::string_view key);

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace platform
