/*
 * Checks an address, decides whether this machine should open it, and passes the resulting page to
 * a process spawner. Open and OpenFile differ in how the page is checked and built; both then ask
 * ShouldLaunch and start the same configured opener. A launch skipped by ShouldLaunch still
 * returns true, so false means a refused page or a failed spawn.
 */
#include "platform/sdk/LocalUrlOpener.h"

#include "platform/base/Log.h"
#include "platform/sdk/OpenableAddress.h"
#include "platform/sdk/PosixProcessSpawner.h"
#include "platform/storage/Settings.h"

#include <cstdlib>
#include <string>

namespace platform {
namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        // A variable that is set but empty counts as no display.
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

}  // namespace

LocalUrlOpener::LocalUrlOpener() : LocalUrlOpener(Settings::Current(), std::make_unique<PosixProcessSpawner>()) {}

// Keeps only a reference to the settings, so they must outlive the opener; the spawner is owned.
LocalUrlOpener::LocalUrlOpener(const Settings& source, std::unique_ptr<ProcessSpawner> processSpawner)
    : settings(source), spawner(std::move(processSpawner)) {}

bool LocalUrlOpener::Open(std::string_view address) {
    const std::string page = OpenableAddress::ForDesktop(address);
    if (page.empty()) {
        // Only the length: the text itself may be made to mislead whoever reads the log.
        Log::Errorf("Open URL: refused an address that is not a web or store page ({} characters)", address.size());
        return false;
    }
    if (!ShouldLaunch()) {
        Log::Infof("Open URL: {} (no display; not opened)", page);
        return true;
    }
    const std::string opener = settings.GetString(kOpenerSetting, kDefaultOpener);
    Log::Infof("Open URL: {}", page);
    return spawner->Spawn(opener, {page});
}

// Relies on FileAddress rather than OpenableAddress, which accepts no "file" scheme and would
// refuse the page.
bool LocalUrlOpener::OpenFile(const std::filesystem::path& file) {
    const std::string page = FileAddress(file);
    if (page.empty()) {
        Log::Errorf("Open URL: {} is not a page the game ships", file.string());
        return false;
    }
    if (!ShouldLaunch()) {
        Log::Infof("Open URL: {} (no display; not opened)", page);
        return true;
    }
    Log::Infof("Open URL: {}", page);
    return spawner->Spawn(settings.GetString(kOpenerSetting, kDefaultOpener), {page});
}

bool LocalUrlOpener::ShouldLaunch() const {
    // Presence is tested before the value, so an explicit false wins even where a display exists.
    if (settings.Get(kLaunchSetting)) {
        return settings.GetBool(kLaunchSetting, false);
    }
    return HasDisplay();
}

}  // namespace platform
