/*
 * Opens the window, hands the engine its input, UI, sound and drawing systems, and runs its
 * frames. Attach returns null before it has added anything to the engine if the window or the
 * scene renderer cannot be made; only then do the systems go in, drawing last. Window and fonts
 * are shared between their users, while the systems belong to the engine and are reached here
 * through plain pointers. Run and CaptureFrame both advance the engine with RunFrame.
 */
#include "platform/desktop/DesktopFrontEnd.h"

#include "platform/assets/Resources.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/desktop/FontSet.h"
#include "platform/desktop/PadNavigator.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/SdkOverlay.h"
#include "platform/desktop/SdlAudioBackend.h"
#include "platform/desktop/SdlInputSource.h"
#include "platform/desktop/TextRasterizer.h"
#include "platform/desktop/UiInputRouter.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Label.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

namespace platform {

std::vector<AudioClip> DesktopFrontEnd::ShippedClips() {
    std::vector<AudioClip> clips;
    for (const TextAsset& asset : Resources::LoadAllTexts(kSoundFolder)) {
        // {"name": ..., "length": seconds}; what does not read so is the game's to report.
        const nlohmann::json description = nlohmann::json::parse(asset.text, nullptr, false);
        // With exceptions turned off, parse returns a discarded value for broken text. That is no
        // object either, so it is skipped here along with arrays and bare numbers.
        if (!description.is_object()) {
            continue;
        }
        const auto length = description.find("length");
        const auto name = description.find("name");
        // A positive numeric length is required; a missing or non-text name falls back to the
        // asset's own.
        if (length != description.end() && length->is_number() && length->get<float>() > 0.0f) {
            clips.emplace_back(name != description.end() && name->is_string() ? name->get<std::string>() : asset.name,
                               length->get<float>());
        }
    }
    return clips;
}

DesktopFrontEnd::DesktopFrontEnd(Engine& hostEngine, const DesktopOptions& frontEndOptions)
    : engine(hostEngine), options(frontEndOptions) {}

DesktopFrontEnd::~DesktopFrontEnd() {
    // The label hooks are static, so they are cleared only if Attach set them for this instance.
    if (measuresText) {
        Label::SetMeasure(nullptr);
        Label::SetMetrics(nullptr);
    }
}

std::unique_ptr<DesktopFrontEnd> DesktopFrontEnd::Attach(Engine& engine, const DesktopOptions& options) {
    std::shared_ptr<DesktopWindow> window = DesktopWindow::Open(options.window);
    if (!window) {
        return nullptr;
    }
    // One set of fonts for the scene's name tags, the UI's text and the labels' layout.
    const std::shared_ptr<FontSet> fonts = FontSet::Create();
    std::unique_ptr<SceneRenderer> renderer = SceneRenderer::Create(TextRasterizer::Create(fonts));
    if (!renderer) {
        return nullptr;
    }
    // Not checked like the scene renderer: DesktopRenderSystem accepts null here and draws without
    // the UI.
    std::unique_ptr<UiRenderer> uiRenderer = UiRenderer::Create(fonts);
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<DesktopFrontEnd> frontEnd(new DesktopFrontEnd(engine, options));
    frontEnd->inputSystem = &engine.AddSystem(std::make_unique<InputSystem>(std::make_unique<SdlInputSource>(window)));
    engine.AddSystem(std::make_unique<UiInputRouter>());
    engine.AddSystem(std::make_unique<PadNavigator>());
    engine.AddSystem(std::make_unique<SdkOverlay>());
    if (fonts) {
        // Both lambdas hold a shared_ptr to the fonts, which keeps them alive for as long as the
        // hooks are set.
        Label::SetMeasure([fonts](std::string_view line, int size) { return fonts->Measure(line, size); });
        Label::SetMetrics([fonts](std::string_view text, int size) {
            const auto [ascent, descent] = fonts->LineExtent(text, size);
            return Label::LineMetrics{ascent, descent};
        });
        frontEnd->measuresText = true;
    }
    if (options.audio && engine.GetSystem<AudioSystem>() == nullptr) {
        std::unique_ptr<AudioBackend> backend = SdlAudioBackend::Create();
        // Has to happen before backend is moved into the AudioSystem. The cast is null for another
        // type or no backend at all; the AudioSystem is added even so.
        if (auto* mixer = dynamic_cast<SdlAudioBackend*>(backend.get())) {
            mixer->Prepare(ShippedClips());
        }
        AudioSystem& audio = engine.AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
        // There are no sound files: every name the game plays gets a synthesised clip.
        audio.Clips().SetPlaceholderLength(kPlaceholderClipSeconds);
    }
    frontEnd->renderSystem =
        &engine.AddSystem(std::make_unique<DesktopRenderSystem>(window, std::move(renderer), std::move(uiRenderer)));
    return frontEnd;
}

int DesktopFrontEnd::Run(double seconds) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // A cap of 60 gives about 16.7 ms a frame; zero or less gives no budget and so no sleep.
    const auto frameBudget = std::chrono::duration<double>(options.frameRateCap > 0.0f ? 1.0 / options.frameRateCap : 0.0);
    int frames = 0;
    while (!engine.QuitRequested()) {
        const Clock::time_point frameStart = Clock::now();
        engine.RunFrame();
        ++frames;
        // Tested after the frame, so even a tiny limit lets one frame run, unless quitting was
        // already requested.
        if (seconds > 0.0 && std::chrono::duration<double>(Clock::now() - start).count() >= seconds) {
            break;
        }
        if (frameBudget.count() > 0.0) {
            // Counted from the frame's start, so its work is part of the budget: at a cap of 60, a
            // 10 ms frame sleeps about 6.7 ms and a 20 ms frame not at all.
            std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(frameBudget));
        }
    }
    return frames;
}

Image DesktopFrontEnd::CaptureFrame() {
    // Must precede RunFrame, since Render reads the pixels only when asked. If no picture was
    // kept, the result is an empty Image.
    renderSystem->RequestCapture();
    engine.RunFrame();
    std::optional<Image> image = renderSystem->TakeCapture();
    return image ? std::move(*image) : Image();
}

}  // namespace platform
