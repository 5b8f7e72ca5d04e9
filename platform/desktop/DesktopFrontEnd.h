#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DesktopRenderSystem;
class Engine;
class InputSystem;

struct DesktopOptions {
    DesktopWindowSettings window;
    // Frames a second at most when vsync does not hold the loop back; 0: no cap.
    float               frameRateCap = 0.0f;
    // Gives the engine an AudioSystem with SDL sound unless it already has one; the clips the
    // game ships descriptions of are synthesised then, so the first shot does not wait for it.
    bool                audio = true;
};

// The desktop front end for one engine: the window, and the engine's input, sound and drawing
// systems, with the UI's touches, back key and fonts, and the local SDKs' screens. The engine owns the systems; this must not
// outlive the engine. While it lives, labels measure text in the real fonts.
class DesktopFrontEnd {
public:
    static constexpr float kPlaceholderClipSeconds = 1.0f;
    static constexpr std::string_view kSoundFolder = "Sound";

    // Null, logged, when there is no display to open a window on.
    static std::unique_ptr<DesktopFrontEnd> Attach(Engine& engine, const DesktopOptions& options = {});
                        ~DesktopFrontEnd();

    // Runs frames on the engine's clock until the window is closed, the game asks to quit, or
    // the seconds (when positive) have passed. Returns the frames run.
    int                 Run(double seconds = 0.0);
    // Runs one more frame and returns its picture.
    Image               CaptureFrame();

    DesktopRenderSystem& Renderer() { return *renderSystem; }
    InputSystem&        Input() { return *inputSystem; }
    // The clips described under the resources' sound folder, with their lengths.
    static std::vector<AudioClip> ShippedClips();

private:
                        DesktopFrontEnd(Engine& engine, const DesktopOptions& options);

    Engine&             engine;
    DesktopOptions      options;
    DesktopRenderSystem* renderSystem = nullptr;    // owned by the engine
    InputSystem*        inputSystem = nullptr;      // owned by the engine
    bool                measuresText = false;
};

}  // namespace platform
