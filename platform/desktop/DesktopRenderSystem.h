#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/Image.h"
#include "platform/desktop/ModelTable.h"
#include "platform/desktop/UiDrawList.h"

#include <memory>
#include <optional>

namespace platform {

class Camera;
class DesktopWindow;
class SceneRenderer;
class UiRenderer;

// Draws the scene at the frame's render step from the main camera (or, without one tagged, the
// first camera) into the window, the UI over it, then shows it.
class DesktopRenderSystem final : public EngineSystem {
public:
    // Without a UI renderer the UI is left out.
                        DesktopRenderSystem(std::shared_ptr<DesktopWindow> window, std::unique_ptr<SceneRenderer> renderer,
                                            std::unique_ptr<UiRenderer> uiRenderer = nullptr);
                        ~DesktopRenderSystem() override;

    void                Render() override;

    // Keeps the picture of the next frame drawn.
    void                RequestCapture() { captureRequested = true; }
    // The kept picture, once; none before a frame has been drawn since the request.
    std::optional<Image> TakeCapture();
    const DrawList&     LastDrawList() const { return drawList; }
    const UiDrawList&   LastUiDrawList() const { return uiDrawList; }
    UiRenderer*         Ui() const { return uiRenderer.get(); }
    ModelTable&         Models() { return models; }

private:
    std::shared_ptr<DesktopWindow> window;
    std::unique_ptr<SceneRenderer> renderer;
    std::unique_ptr<UiRenderer> uiRenderer;
    ModelTable          models;
    DrawList            drawList;
    UiDrawList          uiDrawList;
    std::vector<Camera*> cameras;
    std::optional<Image> capture;
    bool                captureRequested = false;
};

}  // namespace platform
