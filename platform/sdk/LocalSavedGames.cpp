/*
 * Keeps each saved game as one file in a cloud folder and one in a cache folder, and tracks the
 * opened ones in memory by handle. Open reads both copies, settles a commit still waiting in the
 * cache, refreshes the cache and passes the result to Hand, which issues the handle. ReadData and
 * Commit work only with such a handle, and Commit uses it up. The version numbers in the file
 * headers show whether the cloud changed while a cached commit waited.
 */
#include "platform/sdk/LocalSavedGames.h"

#include "platform/base/Log.h"
#include "platform/sdk/SavedGameConflict.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Milliseconds = GameService::Milliseconds;

// ReadCopy refuses a file with any other number, so raising this makes existing saves unreadable
// unless the older format is handled too.
constexpr int kFormat = 1;
constexpr std::string_view kSavesFolder = "saves";

fs::path GameFile(const fs::path& folder, std::string_view filename) {
    return folder / kSavesFolder / std::string(filename);
}

// Times are stored in whole milliseconds, so a time read back can lack the finer part that the one
// in memory had.
std::int64_t UnixMilliseconds(GameService::TimePoint time) {
    return std::chrono::duration_cast<Milliseconds>(time.time_since_epoch()).count();
}

GameService::TimePoint FromUnixMilliseconds(std::int64_t milliseconds) {
    return GameService::TimePoint(std::chrono::duration_cast<GameService::TimePoint::duration>(Milliseconds(milliseconds)));
}

// Leaves the target untouched and returns false when the field is absent or of another JSON type.
// Checking the type first matters because get would throw on a mismatch such as text where a
// number is expected.
template <typename T>
bool Take(const Json& header, const char* name, T& target) {
    const auto field = header.find(name);
    if (field == header.end()) {
        return false;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (!field->is_string()) {
            return false;
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!field->is_boolean()) {
            return false;
        }
    } else if (!field->is_number_integer()) {
        return false;
    }
    target = field->get<T>();
    return true;
}

}  // namespace

// Refusing a leading dot rules out "." and "..", and the character set has no path separators, so
// "slot-1.sav" passes while "../slot" does not.
bool LocalSavedGames::IsValidName(std::string_view filename) {
    if (filename.empty() || filename.size() > kMaxNameLength || filename.front() == '.') {
        return false;
    }
    return std::all_of(filename.begin(), filename.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

LocalSavedGames::Opened LocalSavedGames::Open(const Folders& folders, std::string_view filename,
                                              GameService::DataSource source, GameService::ConflictStrategy strategy,
                                              bool online) {
    if (!IsValidName(filename)) {
        Log::Errorf("Saved games: \"{}\" is not a saved game's name", filename);
        return {Status::BadInputError, {}};
    }
    const fs::path cacheFile = GameFile(folders.cache, filename);
    Copy cached;
    const Found cacheFound = ReadCopy(cacheFile, cached);
    if (!online) {
        // A cached copy is handed out offline whether or not it still waits for upload. A missing
        // or unreadable one gives NetworkError, not a new game.
        if (source == GameService::DataSource::ReadCacheOrNetwork && cacheFound == Found::Present) {
            return Hand(std::string(filename), std::move(cached));
        }
        return {Status::NetworkError, {}};
    }

    const fs::path cloudFile = GameFile(folders.cloud, filename);
    Copy cloudCopy;
    const Found cloudFound = ReadCopy(cloudFile, cloudCopy);
    // Stopping before the upload below is what keeps an unreadable cloud file from being replaced.
    if (cloudFound == Found::Broken) {
        return {Status::InternalError, {}};
    }
    std::optional<Copy> current;
    if (cloudFound == Found::Present) {
        current = std::move(cloudCopy);
    }
    // Only a cached copy marked pending holds work the cloud lacks. Any other is ignored here and
    // replaced by the cloud's copy further down.
    if (cacheFound == Found::Present && cached.pending) {
        current = Upload(cloudFile, current, cached, strategy);
        if (!current) {
            return {Status::InternalError, {}};
        }
    }
    // With no copy in the cloud and none waiting, the game is new. No file is written until its
    // first commit.
    if (!current) {
        Copy fresh;
        fresh.game.filename = std::string(filename);
        fresh.game.isNew = true;
        return Hand(std::string(filename), std::move(fresh));
    }
    // After a conflict that the cloud copy wins, this write also replaces the losing cached
    // commit, so it is not offered again. A failed write only warns, because the copy handed out
    // does not depend on the cache.
    Copy synced = *current;
    synced.pending = false;
    if (!WriteCopy(cacheFile, synced)) {
        Log::Warningf("Saved games: the cached copy of \"{}\" is not up to date", filename);
    }
    return Hand(std::string(filename), std::move(*current));
}

std::optional<LocalSavedGames::Copy> LocalSavedGames::Upload(const fs::path& cloudFile, const std::optional<Copy>& cloud,
                                                             const Copy& cached, GameService::ConflictStrategy strategy) {
    // Equal versions mean the cloud has not moved since this copy was taken. A cached version of 3
    // against a cloud version of 3 uploads without a conflict; against 5 the strategy has to
    // choose. With no cloud copy there is nothing to conflict with.
    if (cloud && cloud->version != cached.version) {
        const SavedGameConflict::Choice choice = SavedGameConflict::Resolve(strategy, cloud->game, cached.game);
        Log::Infof("Saved games: \"{}\" changed in the cloud while this copy waited; keeping the {} copy",
                   cached.game.filename, choice == SavedGameConflict::Choice::Original ? "cloud" : "cached");
        if (choice == SavedGameConflict::Choice::Original) {
            return cloud;
        }
    }
    Copy uploaded = cached;
    uploaded.pending = false;
    // Counts on from the cloud's version, not the cached one: if the cached copy wins over version
    // 5, it is stored as 6, so other installs holding an older number see the change. The first
    // upload becomes 1.
    uploaded.version = (cloud ? cloud->version : 0) + 1;
    if (!WriteCopy(cloudFile, uploaded)) {
        return std::nullopt;
    }
    return uploaded;
}

LocalSavedGames::Opened LocalSavedGames::Commit(const Folders& folders, const Metadata& game,
                                                const GameService::SavedGameUpdate& update,
                                                std::span<const std::uint8_t> data, bool online) {
    const auto found = openGames.find(game.handle);
    if (found == openGames.end()) {
        Log::Errorf("Saved games: commit of \"{}\", which is not open", game.filename);
        return {Status::BadInputError, {}};
    }
    // Moved out before the erase, which destroys the map entry. From here on the handle is spent
    // even if a write fails, so another attempt needs a new Open.
    OpenGame opened = std::move(found->second);
    openGames.erase(found);

    Copy copy = std::move(opened.copy);
    copy.data.assign(data.begin(), data.end());
    // Fields the update leaves unset keep the values the game was opened with.
    if (update.playedTime) {
        copy.game.totalTimePlayed = *update.playedTime;
    }
    if (update.description) {
        copy.game.description = *update.description;
    }
    copy.game.lastModified = std::chrono::system_clock::now();
    copy.game.isNew = false;
    // Handles start at 1, so the zero in the returned metadata matches no open game.
    copy.game.handle = 0;

    const fs::path cacheFile = GameFile(folders.cache, opened.filename);
    if (!online) {
        // Keeping the version is what lets Upload detect a conflict later. Several offline commits
        // in a row all keep the same base version.
        copy.pending = true;  // its version stays the cloud's it came from
        if (!WriteCopy(cacheFile, copy)) {
            return {Status::InternalError, {}};
        }
        return {Status::Success, copy.game};
    }
    const fs::path cloudFile = GameFile(folders.cloud, opened.filename);
    Copy cloud;
    const Found cloudFound = ReadCopy(cloudFile, cloud);
    if (cloudFound == Found::Broken) {
        return {Status::InternalError, {}};
    }
    // The cloud file is read again for its current version: a game opened at 3 while the cloud now
    // stands at 5 is stored as 6.
    copy.version = (cloudFound == Found::Present ? cloud.version : 0) + 1;
    copy.pending = false;
    if (!WriteCopy(cloudFile, copy)) {
        return {Status::InternalError, {}};
    }
    if (!WriteCopy(cacheFile, copy)) {
        Log::Warningf("Saved games: the cached copy of \"{}\" is not up to date", opened.filename);
    }
    return {Status::Success, copy.game};
}

// Returns the bytes held in memory since Open, without touching the files, so it needs no network
// and does not see commits made elsewhere since.
LocalSavedGames::Read LocalSavedGames::ReadData(const Metadata& game) const {
    const auto found = openGames.find(game.handle);
    if (found == openGames.end()) {
        Log::Errorf("Saved games: read of \"{}\", which is not open", game.filename);
        return {Status::BadInputError, {}};
    }
    return {Status::Success, found->second.copy.data};
}

// Gives out the next handle and keeps the copy under it. Because earlier entries for the same
// filename are dropped first, a game has at most one valid handle, and metadata from a previous
// Open is refused with BadInputError.
LocalSavedGames::Opened LocalSavedGames::Hand(std::string filename, Copy copy) {
    // A game opened again leaves its earlier handles behind, as a phone's service does.
    std::erase_if(openGames, [&filename](const auto& entry) { return entry.second.filename == filename; });
    const std::uint64_t handle = nextHandle++;
    copy.game.filename = filename;
    copy.game.handle = handle;
    Metadata game = copy.game;
    openGames.emplace(handle, OpenGame{std::move(filename), std::move(copy)});
    return {Status::Success, std::move(game)};
}

// The file: one line of JSON (the metadata, the version and the data's size), then the data.
bool LocalSavedGames::WriteCopy(const fs::path& file, const Copy& copy) {
    const Json header = {
        {"format", kFormat},
        {"filename", copy.game.filename},
        {"description", copy.game.description},
        {"playedMilliseconds", copy.game.totalTimePlayed.count()},
        {"lastModified", UnixMilliseconds(copy.game.lastModified)},
        {"version", copy.version},
        {"pending", copy.pending},
        {"size", copy.data.size()},
    };
    // Dumping without indentation keeps the header on one line, and JSON escapes line breaks
    // inside strings, so the first raw newline always ends the header. The replace handler
    // substitutes invalid UTF-8 in a description, where the default one would throw.
    const std::string line = header.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    std::vector<std::uint8_t> bytes(line.begin(), line.end());
    bytes.insert(bytes.end(), copy.data.begin(), copy.data.end());
    return Files::WriteAllBytes(file, bytes);
}

// On Broken the copy may already be partly filled, so callers use it only when the result is
// Present.
LocalSavedGames::Found LocalSavedGames::ReadCopy(const fs::path& file, Copy& copy) {
    std::error_code error;
    if (!fs::exists(file, error)) {
        return Found::Missing;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = Files::ReadAllBytes(file);
    if (!bytes) {
        return Found::Broken;
    }
    const auto lineEnd = std::find(bytes->begin(), bytes->end(), std::uint8_t{'\n'});
    // With exceptions turned off, bad JSON yields a discarded value, which fails the is_object
    // test below.
    const Json header = Json::parse(bytes->begin(), lineEnd, nullptr, false);
    int format = 0;
    std::int64_t played = 0;
    std::int64_t modified = 0;
    std::size_t size = 0;
    // The order matters: the check for a line end comes before the arithmetic that steps past it.
    // The size must match exactly, so a header saying 100 followed by 60 bytes marks a truncated
    // file as broken.
    const bool readable = header.is_object() && Take(header, "format", format) && format == kFormat &&
                          Take(header, "filename", copy.game.filename) &&
                          Take(header, "description", copy.game.description) &&
                          Take(header, "playedMilliseconds", played) && Take(header, "lastModified", modified) &&
                          Take(header, "version", copy.version) && Take(header, "pending", copy.pending) &&
                          Take(header, "size", size) && lineEnd != bytes->end() &&
                          static_cast<std::size_t>(bytes->end() - (lineEnd + 1)) == size;
    if (!readable) {
        Log::Errorf("Saved games: {} is not a saved game; it is left as it is", file.string());
        return Found::Broken;
    }
    copy.game.totalTimePlayed = Milliseconds(played);
    copy.game.lastModified = FromUnixMilliseconds(modified);
    copy.game.isNew = false;
    copy.data.assign(lineEnd + 1, bytes->end());
    return Found::Present;
}

}  // namespace platform
