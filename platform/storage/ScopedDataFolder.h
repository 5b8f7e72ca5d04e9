#pragma once

#include "platform/storage/ScopedEnvironmentVariable.h"

#include <filesystem>
#include <memory>

namespace platform {

// For tests: while it lives, the data folder is a fresh empty folder of its own (through
// GAME_DATA_HOME), and the shared prefs and settings are reopened there. Afterwards the previous
// GAME_DATA_HOME is back, the folder is gone and the shared prefs and settings are dropped again.
class ScopedDataFolder {
public:
                        ScopedDataFolder();
                        ScopedDataFolder(const ScopedDataFolder&) = delete;
    ScopedDataFolder&   operator=(const ScopedDataFolder&) = delete;
                        ~ScopedDataFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    std::unique_ptr<ScopedEnvironmentVariable> variable;
};

}  // namespace platform
