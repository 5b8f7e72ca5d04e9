#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whole-file reads and writes. A write goes to a temporary file beside the target that is synced
// and then renamed over it, so a reader sees the old contents or the new ones, never half a file.
class Files {
public:
    // None when the file is missing (quietly) or cannot be read (logged).
    static std::optional<std::string> ReadAllText(const std::filesystem::path& file);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& file);
    // Creates the parent folder when missing; false (logged) when the write fails, with the
    // previous contents left in place.
    static bool         WriteAllText(const std::filesystem::path& file, std::string_view text);
    static bool         WriteAllBytes(const std::filesystem::path& file, std::span<const std::uint8_t> bytes);
    // Creates the folder and its parents; false (logged) when that fails.
    static bool         EnsureFolder(const std::filesystem::path& folder);
};

}  // namespace platform
