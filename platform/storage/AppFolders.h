#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// Where the game keeps what it writes: the player's data folder, found the XDG way.
class AppFolders {
public:
    static constexpr std::string_view kGameFolderName = "twin-stick-shooter";
    static constexpr std::string_view kDataHomeVariable = "GAME_DATA_HOME";

    // In order: the override, $GAME_DATA_HOME (the folder itself), $XDG_DATA_HOME/<game>,
    // ~/.local/share/<game>. Relative XDG and home paths are ignored, as XDG asks. Not created.
    static std::filesystem::path DataFolder();
    // DataFolder, created when missing; none (logged) when it cannot be.
    static std::optional<std::filesystem::path> EnsureDataFolder();
    // Wins over the environment; none removes it.
    static void         SetDataFolderOverride(std::optional<std::filesystem::path> folder);
};

}  // namespace platform
