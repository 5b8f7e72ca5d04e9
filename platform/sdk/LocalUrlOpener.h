#pragma once

#include "platform/sdk/ProcessSpawner.h"
#include "platform/sdk/UrlOpener.h"

#include <memory>
#include <string_view>

namespace platform {

class Settings;

// This machine's opener: the desktop's own ("url.opener", by default "xdg-open") started with
// the address as its one argument through a ProcessSpawner, never through a shell. A store
// address becomes the store's web page first, as a desktop has no store app. Without a display
// (neither DISPLAY nor WAYLAND_DISPLAY set) the address is only logged, so a headless run never
// starts a browser; "url.launch" true or false decides instead when it is set.
class LocalUrlOpener : public UrlOpener {
public:
    static constexpr std::string_view kOpenerSetting = "url.opener";
    static constexpr std::string_view kLaunchSetting = "url.launch";
    static constexpr std::string_view kDefaultOpener = "xdg-open";

    // The process's settings and a PosixProcessSpawner.
                        LocalUrlOpener();
                        LocalUrlOpener(const Settings& settings, std::unique_ptr<ProcessSpawner> spawner);

    bool                Open(std::string_view address) override;
    bool                OpenFile(const std::filesystem::path& file) override;

private:
    bool                ShouldLaunch() const;

    const Settings&     settings;
    std::unique_ptr<ProcessSpawner> spawner;
};

}  // namespace platform
