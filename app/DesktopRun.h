#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DesktopFrontEnd;
class Engine;
struct DesktopOptions;
}  // namespace platform

namespace game {

// The preference that keeps the player's full-screen choice from one start to the next.
inline constexpr std::string_view kFullscreenPref = "DesktopFullscreen";

struct DesktopRunOptions {
    double              seconds = 0.0;          // 0: until the window is closed
    std::uint32_t       seed = 1;
    std::string         screenshot;             // a PNG of the last frame, when set
};

// Boots the game from scene 0 in a window, on the wall clock. None when no window can be
// opened (the caller then runs headless); otherwise the frames run.
std::optional<int>      RunDesktop(const DesktopRunOptions& options);

// The desktop front end and the game's systems, components and scenes on an engine the caller
// owns (a test's manual clock); the keyboard, mouse and pad feed the scene's on-screen sticks.
// Null when no window can be opened. Loads no scene. The window opens full screen when the player
// left it so, and F11 or Alt+Enter switch (and remember) full screen.
std::unique_ptr<platform::DesktopFrontEnd> AttachDesktopGame(platform::Engine& engine, const platform::DesktopOptions& options);

}  // namespace game
