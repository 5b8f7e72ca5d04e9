#pragma once

#include "platform/sdk/GameService.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The local game service's saved games. The "cloud" is a folder of its own; each game is one
// file there, replaced whole by an atomic write. This install keeps a copy of every game it
// opened in its cache folder. Without the network an open with ReadCacheOrNetwork reads the
// cached copy, and a commit stays in the cache marked as not uploaded; the next open with the
// network uploads it, unless the cloud copy changed meanwhile (another install sharing the
// cloud folder committed): then the two copies conflict and the open's strategy keeps one.
// A cloud file that cannot be read is never written over: opening it fails until it is mended.
class LocalSavedGames {
public:
    using Status = GameService::SavedGameStatus;
    using Metadata = GameService::SavedGameMetadata;

    struct Folders {
        std::filesystem::path cloud;
        std::filesystem::path cache;
    };
    struct Opened {
        Status          status = Status::InternalError;
        Metadata        game;
    };
    struct Read {
        Status          status = Status::InternalError;
        std::vector<std::uint8_t> data;
    };

    static constexpr std::size_t kMaxNameLength = 100;

    Opened              Open(const Folders& folders, std::string_view filename, GameService::DataSource source,
                             GameService::ConflictStrategy strategy, bool online);
    // Closes the game whatever the outcome.
    Opened              Commit(const Folders& folders, const Metadata& game, const GameService::SavedGameUpdate& update,
                               std::span<const std::uint8_t> data, bool online);
    Read                ReadData(const Metadata& game) const;

    // Letters, digits, '.', '_' and '-', not starting with '.', at most kMaxNameLength: a name
    // is a file name in the cloud folder and must not reach outside it.
    static bool         IsValidName(std::string_view filename);

private:
    // One stored version: the cloud's, or this install's cached one.
    struct Copy {
        Metadata        game;
        std::vector<std::uint8_t> data;
        // The cloud copy's count of commits; for a cached copy, the count of the cloud copy it
        // came from, which tells whether the cloud moved on while this install was offline.
        int             version = 0;
        bool            pending = false;       // cache only: committed offline, not uploaded
    };
    struct OpenGame {
        std::string     filename;
        Copy            copy;
    };
    enum class Found { Missing, Present, Broken };

    static Found        ReadCopy(const std::filesystem::path& file, Copy& copy);
    static bool         WriteCopy(const std::filesystem::path& file, const Copy& copy);
    // The cloud copy after a pending cached commit is settled against it.
    static std::optional<Copy> Upload(const std::filesystem::path& cloudFile, const std::optional<Copy>& cloud,
                                      const Copy& cached, GameService::ConflictStrategy strategy);
    Opened              Hand(std::string filename, Copy copy);

    std::map<std::uint64_t, OpenGame> openGames;
    std::uint64_t       nextHandle = 1;
};

}  // namespace platform
