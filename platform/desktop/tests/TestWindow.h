#pragma once

#include "platform/desktop/DesktopFrontEnd.h"

namespace platform {

// The window the desktop's window tests draw into: small, no vsync, no sound, and off screen
// when there is no display at all.
inline DesktopOptions TestWindowOptions() {
    DesktopOptions options;
    options.window.width = 640;
    options.window.height = 360;
    options.window.vsync = false;
    options.window.allowOffscreen = true;
    options.audio = false;
    return options;
}

}  // namespace platform
