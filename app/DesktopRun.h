#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

struct DesktopRunOptions {
    double              seconds = 0.0;          // 0: until the window is closed
    std::uint32_t       seed = 1;
    std::string         screenshot;             // a PNG of the last frame, when set
};

// Boots the game from scene 0 in a window, on the wall clock. None when no window can be
// opened (the caller then runs headless); otherwise the frames run.
std::optional<int>      RunDesktop(const DesktopRunOptions& options);

}  // namespace game
