#pragma once

#include <memory>
#include <string>

namespace platform {

struct DesktopWindowSettings {
    std::string         title = "Twin-Stick Shooter";
    int                 width = 1280;
    int                 height = 720;
    bool                vsync = true;
    // Draw into an off-screen surface when there is no display (tests and benchmarks).
    bool                allowOffscreen = false;
};

// The SDL2 window with its OpenGL 3.3 core context, current on this thread while it lives.
// SDL's own types stay inside.
class DesktopWindow {
public:
    // Null, logged, when there is no display or no 3.3 context.
    static std::unique_ptr<DesktopWindow> Open(const DesktopWindowSettings& settings);
                        ~DesktopWindow();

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
