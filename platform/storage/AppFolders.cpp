/*
 * Works out the data folder anew at each call, so a changed override or environment variable
 * counts from the next call on. The path is only computed; making the folder is left to Files, and
 * nothing is remembered but the override.
 */
#include "platform/storage/AppFolders.h"

#include "platform/storage/Files.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path>& Override() {
    static std::optional<fs::path> folder;
    return folder;
}

// Unset, empty and relative values all read as none, so the caller moves on to its next choice.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    fs::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

fs::path HomeFolder() {
    if (const std::optional<fs::path> home = AbsoluteFromEnvironment("HOME")) {
        return *home;
    }
    // With HOME unusable, the user database may still name the folder.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return entry->pw_dir;
    }
    return fs::temp_directory_path();
}

}  // namespace

fs::path AppFolders::DataFolder() {
    if (Override()) {
        return *Override();
    }
    // Unlike the XDG variable, this one is used even when relative.
    if (const char* own = std::getenv(std::string(kDataHomeVariable).c_str()); own != nullptr && *own != '\0') {
        return fs::path(own);
    }
    const fs::path base = AbsoluteFromEnvironment("XDG_DATA_HOME").value_or(HomeFolder() / ".local" / "share");
    return base / kGameFolderName;
}

std::optional<fs::path> AppFolders::EnsureDataFolder() {
    fs::path folder = DataFolder();
    if (!Files::EnsureFolder(folder)) {
        return std::nullopt;
    }
    return folder;
}

void AppFolders::SetDataFolderOverride(std::optional<fs::path> folder) {
    Override() = std::move(folder);
}

}  // namespace platform
