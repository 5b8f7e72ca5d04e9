#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

struct DesktopWindowSettings {
    std::string         title = "Twin-Stick Shooter";
    // The window's size; a size the display cannot hold is scaled down, keeping its shape.
    int                 width = 1280;
    int                 height = 720;
    bool                fullscreen = false;
    bool                vsync = true;
    // Draw into an off-screen surface when there is no display (tests and benchmarks).
    bool                allowOffscreen = false;
    // Told whenever the player switches full screen on or off.
    std::function<void(bool fullscreen)> onFullscreenChanged;
};

// The SDL2 window with its OpenGL 3.3 core context, current on this thread while it lives.
// SDL's own types stay inside.
class DesktopWindow {
public:
    struct Size {
        int             width = 0;
        int             height = 0;
        bool            operator==(const Size&) const = default;
    };

    // Null, logged, when there is no display or no 3.3 context.
    static std::unique_ptr<DesktopWindow> Open(const DesktopWindowSettings& settings);
                        ~DesktopWindow();

    // The wanted size, scaled down to fit the display's usable area when it is larger.
    static Size         FitToDisplay(Size wanted, Size usable);

    // Full screen on the window's display, at the display's own size; off again gives back the
    // window's last size.
    bool                IsFullscreen() const;
    void                SetFullscreen(bool fullscreen);
    void                ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }

    // Pixels GL draws into; may differ from the window's size on high-density screens.
    int                 DrawableWidth() const;
    int                 DrawableHeight() const;
    int                 WindowWidth() const;
    int                 WindowHeight() const;
    float               Dpi() const;
    void                SwapBuffers();

private:
    struct Impl;
    explicit            DesktopWindow(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl;
};

}  // namespace platform
