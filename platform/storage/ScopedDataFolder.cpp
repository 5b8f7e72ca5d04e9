/*
 * Swaps the data folder around a test: the constructor makes the folder, sets the variable and
 * reopens the shared stores.
 */
#include "platform/storage/ScopedDataFolder.h"

#include "platform/storage/AppFolders.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

void Reopen() {
    Prefs::CloseShared();
    Settings::ReloadCurrent();
}

}  // namespace

ScopedDataFolder::ScopedDataFolder() {
    static int serial = 0;
    const char* base = std::getenv("GAME_TEST_TMP");
    path = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
           ("data-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::error_code error;
    // Clears what an earlier process with the same id may have left.
    fs::remove_all(path, error);
    fs::create_directories(path);
    variable = std::make_unique<ScopedEnvironmentVariable>(AppFolders::kDataHomeVariable, path.string());
    Reopen();
}

// The variable goes back before Reopen, so the settings are read from the previous folder;
// deleting comes last, once the shared prefs are closed.
ScopedDataFolder::~ScopedDataFolder() {
    variable.reset();
    Reopen();
    std::error_code error;
    fs::remove_all(path, error);
}

}  // namespace platform
