/*
 * Stores pictures as files in one folder, keyed by a hash of their address; no index records which
 * address a file came from. Reading, writing and pruning all derive the name through FileNameFor,
 * so a change to its form would orphan the pictures already on disk.
 */
#include "services/moregame/MoreGameCache.h"

#include "foundation/util/QVUtil.h"
#include "platform/base/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/storage/Files.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace game {

// Normalised once here because Write compares it with the parent of a normalised path: "a/./b"
// would not equal "a/b".
MoreGameCache::MoreGameCache(std::filesystem::path cacheFolder) : folder(std::move(cacheFolder).lexically_normal()) {}

std::string MoreGameCache::FileNameFor(std::string_view address) {
    return platform::Md5::HexHash(address) + ".png";
}

std::filesystem::path MoreGameCache::PathFor(std::string_view address) const {
    return folder / FileNameFor(address);
}

std::optional<std::vector<std::uint8_t>> MoreGameCache::Read(std::string_view address) const {
    return QVUtil::ReadFile(PathFor(address).string());
}

// Has to agree with FileNameFor: 32 lower-case hex digits and ".png", 36 characters in all. Prune
// passes over a file with any other name.
bool MoreGameCache::IsCacheFileName(std::string_view name) {
    constexpr std::string_view kExtension = ".png";
    constexpr std::size_t kHashLength = 32;
    if (name.size() != kHashLength + kExtension.size() || !name.ends_with(kExtension)) {
        return false;
    }
    return std::all_of(name.begin(), name.begin() + kHashLength,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A hash can't be turned back into its address, so the kept addresses are hashed and the folder's
// names looked up among them. An empty list clears the cache; a missing folder skips the loop and
// gives 0.
int MoreGameCache::Prune(std::span<const std::string> keptAddresses) const {
    std::set<std::string, std::less<>> kept;
    for (const std::string& address : keptAddresses) {
        kept.insert(FileNameFor(address));
    }
    int removed = 0;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Separate from the loop's error, so one unreadable entry doesn't end the walk.
        std::error_code kind;
        if (!entry->is_regular_file(kind) || !IsCacheFileName(name) || kept.contains(name)) {
            continue;
        }
        std::error_code gone;
        // False without an error means the file was already gone, which is neither counted nor
        // logged.
        if (std::filesystem::remove(entry->path(), gone)) {
            ++removed;
        } else if (gone) {
            platform::Log::Errorf("MoreGameCache: {} could not be removed: {}", entry->path().string(), gone.message());
        }
    }
    if (removed > 0) {
        platform::Log::Infof("MoreGameCache: {} pictures the catalogue no longer names were removed", removed);
    }
    return removed;
}

bool MoreGameCache::Write(std::string_view address, std::span<const std::uint8_t> bytes) const {
    const std::filesystem::path path = PathFor(address).lexically_normal();
    // The name is a hash, so this holds by construction; checked because the folder is writable.
    if (path.parent_path() != folder) {
        platform::Log::Errorf("MoreGameCache: refused to write outside {}", folder.string());
        return false;
    }
    return platform::Files::WriteAllBytes(path, bytes);
}

}  // namespace game
