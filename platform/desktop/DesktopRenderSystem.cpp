/*
 * Draws the scene, then the UI, then swaps the buffers, once per Render call. A capture spans a
 * frame: RequestCapture sets a flag, the next Render stores the picture and clears the flag, and
 * TakeCapture hands the picture over. Both draw lists are built with the same model table.
 */
#include "platform/desktop/DesktopRenderSystem.h"

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"

namespace platform {

DesktopRenderSystem::DesktopRenderSystem(std::shared_ptr<DesktopWindow> desktopWindow, std::unique_ptr<SceneRenderer> sceneRenderer,
                                         std::unique_ptr<UiRenderer> ui)
    : window(std::move(desktopWindow)), renderer(std::move(sceneRenderer)), uiRenderer(std::move(ui)) {}

// The renderers' GL objects go while the window's context is still there.
DesktopRenderSystem::~DesktopRenderSystem() {
    uiRenderer.reset();
    renderer.reset();
}

void DesktopRenderSystem::Render() {
    const int width = window->DrawableWidth();
    const int height = window->DrawableHeight();
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        RenderWorld::CollectCameras(cameras);
        camera = cameras.empty() ? nullptr : cameras.front();
    }
    if (camera != nullptr) {
        // The lower bound of 1 avoids dividing by zero when the window has no height.
        drawList.Build(*camera, static_cast<float>(width) / static_cast<float>(std::max(height, 1)), models);
        renderer->Draw(drawList, width, height);
    } else {
        renderer->DrawEmpty(width, height);
    }
    if (uiRenderer) {
        uiDrawList.Build(uiRenderer->Images(), models, width, height);
        uiRenderer->Draw(uiDrawList, width, height, *renderer);
    }
    // Read after the UI, so the picture includes it, and before the swap, which leaves the back
    // buffer's content undefined.
    if (captureRequested) {
        capture = renderer->ReadPixels(width, height);
        captureRequested = false;
    }
    window->SwapBuffers();
}

std::optional<Image> DesktopRenderSystem::TakeCapture() {
    std::optional<Image> taken = std::move(capture);
    // A moved-from optional still holds a value, so without the reset a second call would return
    // an emptied Image.
    capture.reset();
    return taken;
}

}  // namespace platform
