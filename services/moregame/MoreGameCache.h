#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The panel's picture cache. A file is named from the MD5 of its address, so no address (a
// "../" in it, a slash, a very long name) can place a file anywhere but directly in the folder.
class MoreGameCache {
public:
    explicit            MoreGameCache(std::filesystem::path folder);

    static std::string  FileNameFor(std::string_view address);
    std::filesystem::path PathFor(std::string_view address) const;
    // None when nothing is cached for the address.
    std::optional<std::vector<std::uint8_t>> Read(std::string_view address) const;
    // Atomic; false (logged) when the write fails.
    bool                Write(std::string_view address, std::span<const std::uint8_t> bytes) const;
    // Deletes the cached pictures of every address but these; files the cache did not name are
    // left alone. Returns how many went.
    int                 Prune(std::span<const std::string> keptAddresses) const;
    // A name this cache gives its files.
    static bool         IsCacheFileName(std::string_view name);

    const std::filesystem::path& Folder() const { return folder; }

private:
    std::filesystem::path folder;
};

}  // namespace game
