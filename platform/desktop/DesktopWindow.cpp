/*
 * Makes an SDL window with an OpenGL 3.3 core context, and switches it between windowed and full
 * screen. Open works in a fixed order: SDL's subsystems, the driver check, GL attributes, size,
 * window, context, vsync and, if asked for, full screen. Impl owns the SDL handles, so an early
 * return from Open releases whatever exists by then. SetFullscreen keeps the windowed size for the
 * way back and reports a successful switch to the callback.
 */
#include "platform/desktop/DesktopWindow.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

struct DesktopWindow::Impl {
    SDL_Window*         window = nullptr;
    SDL_GLContext       context = nullptr;
    Size                windowed;           // the size to come back to from full screen
    std::function<void(bool)> onFullscreenChanged;
                        ~Impl() {
                            // Teardown runs in reverse order of creation: the context belongs to
                            // the window, and both need the video subsystem. The null checks cover
                            // an Open that stopped halfway.
                            if (context != nullptr) {
                                SDL_GL_DeleteContext(context);
                            }
                            if (window != nullptr) {
                                SDL_DestroyWindow(window);
                            }
                            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
                        }
};

DesktopWindow::DesktopWindow(std::unique_ptr<Impl> state) : impl(std::move(state)) {}
DesktopWindow::~DesktopWindow() = default;

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const DesktopWindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warningf("No display for a window: {}", SDL_GetError());
        return nullptr;
    }
    // Made only once the subsystems are up, because its destructor quits them; SDL counts these
    // calls, so each successful init needs one quit.
    auto impl = std::make_unique<Impl>();
    // SDL falls back to drawing off screen when no display answers; a player would see nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    if (!settings.allowOffscreen && (driver == "offscreen" || driver == "dummy")) {
        Log::Warning("No display for a window");
        return nullptr;
    }
    // The GL attributes must be set before SDL_CreateWindow and SDL_GL_CreateContext, which take
    // them into account; later changes would not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Size size{settings.width, settings.height};
    SDL_Rect usable{};
    // If the display's bounds cannot be read, the requested size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        size = FitToDisplay(size, Size{usable.w, usable.h});
    }
    impl->windowed = size;
    impl->onFullscreenChanged = settings.onFullscreenChanged;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                    size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (impl->window == nullptr) {
        Log::Warningf("The window could not be made: {}", SDL_GetError());
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (impl->context == nullptr) {
        Log::Warningf("No OpenGL 3.3 core context: {}", SDL_GetError());
        return nullptr;
    }
    // The swap interval and glGetString below both act on the current context.
    SDL_GL_MakeCurrent(impl->window, impl->context);
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    } else if (!settings.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    Log::Infof("Window {}x{} ({}), OpenGL {} on {}", size.width, size.height, driver,
               reinterpret_cast<const char*>(glGetString(GL_VERSION)), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::unique_ptr<DesktopWindow> opened(new DesktopWindow(std::move(impl)));
    if (settings.fullscreen) {
        // Without telling: the choice was made before, this only brings it back.
        opened->impl->onFullscreenChanged = nullptr;
        // A failed switch is only logged, so Open still returns the window, at its windowed size.
        opened->SetFullscreen(true);
        opened->impl->onFullscreenChanged = settings.onFullscreenChanged;
    }
    return opened;
}

// Shrinks to the usable area, never enlarges, and keeps the proportions by taking the smaller
// ratio. 2000x1000 on a usable 1000x900 has ratios 0.5 and 0.9, so it becomes 1000x500. A size
// that already fits, or any side of zero or less, returns the wanted size unchanged.
DesktopWindow::Size DesktopWindow::FitToDisplay(Size wanted, Size usable) {
    if (wanted.width <= 0 || wanted.height <= 0 || usable.width <= 0 || usable.height <= 0 ||
        (wanted.width <= usable.width && wanted.height <= usable.height)) {
        return wanted;
    }
    const double scale = std::min(static_cast<double>(usable.width) / wanted.width,
                                  static_cast<double>(usable.height) / wanted.height);
    // Rounding down keeps the result inside the usable area. The minimum of 1 matters for extreme
    // shapes: 5000x1 at a scale of 0.2 would otherwise get a height of 0.
    return Size{std::max(1, static_cast<int>(std::floor(wanted.width * scale))),
                std::max(1, static_cast<int>(std::floor(wanted.height * scale)))};
}

bool DesktopWindow::IsFullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so either kind of full
    // screen counts.
    return (SDL_GetWindowFlags(impl->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::SetFullscreen(bool fullscreen) {
    // Also protects the stored size: a second request for full screen would otherwise save the
    // full-screen size as the windowed one.
    if (fullscreen == IsFullscreen()) {
        return;
    }
    if (fullscreen) {
        // Read before the switch, while the window still has the size to come back to.
        SDL_GetWindowSize(impl->window, &impl->windowed.width, &impl->windowed.height);
    }
    if (SDL_SetWindowFullscreen(impl->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warningf("Full screen could not be switched {}: {}", fullscreen ? "on" : "off", SDL_GetError());
        return;
    }
    if (!fullscreen) {
        // Not every window manager gives the old size back by itself.
        SDL_SetWindowSize(impl->window, impl->windowed.width, impl->windowed.height);
        SDL_SetWindowPosition(impl->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    Log::Infof("Full screen {}", fullscreen ? "on" : "off");
    // Reached only after a switch that worked, so repeats and failures are not reported. The
    // callback may be empty.
    if (impl->onFullscreenChanged) {
        impl->onFullscreenChanged(fullscreen);
    }
}

int DesktopWindow::DrawableWidth() const {
    int width = 0;
    // Pixels, for viewports and reading back. With high DPI allowed this can exceed the window's
    // size: at a scale of 2, a window 1280 wide has 2560 pixels.
    SDL_GL_GetDrawableSize(impl->window, &width, nullptr);
    return width;
}

int DesktopWindow::DrawableHeight() const {
    int height = 0;
    SDL_GL_GetDrawableSize(impl->window, nullptr, &height);
    return height;
}

int DesktopWindow::WindowWidth() const {
    int width = 0;
    // Window units, which can be fewer than the pixels of DrawableWidth.
    SDL_GetWindowSize(impl->window, &width, nullptr);
    return width;
}

int DesktopWindow::WindowHeight() const {
    int height = 0;
    SDL_GetWindowSize(impl->window, nullptr, &height);
    return height;
}

float DesktopWindow::Dpi() const {
    float dpi = 96.0f;
    const int display = SDL_GetWindowDisplayIndex(impl->window);
    // Falls back to 96 when the window's display is unknown or reports no density. Only the
    // diagonal value is asked for.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0) {
        return 96.0f;
    }
    return dpi;
}

void DesktopWindow::SwapBuffers() {
    SDL_GL_SwapWindow(impl->window);
}

}  // namespace platform
