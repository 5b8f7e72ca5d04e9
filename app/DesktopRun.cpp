#include "app/DesktopRun.h"

#include "app/DesktopRunSticks.h"
#include "app/GameScenes.h"
#include "foundation/resource/ResourceMgr.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/PadNavigator.h"
#include "platform/registry/EngineServices.h"
#include "platform/sdk/LocalProcess.h"
#include "platform/storage/Prefs.h"
#include "app/GameComponents.h"
#include "platform/time/Clock.h"

#include <fmt/format.h>

namespace game {
namespace {

// Keeps a machine without vsync (a virtual display, a software renderer) from spinning.
constexpr float kFrameRateCap = 120.0f;

void RememberFullscreen(bool fullscreen) {
    platform::Prefs& prefs = platform::Prefs::Shared();
    prefs.SetInt(kFullscreenPref, fullscreen ? 1 : 0);
    if (!prefs.Save()) {
        platform::Log::Error("The full-screen choice could not be saved");
    }
}

constexpr const char* kSkillButton = "UI Root/HUD/SkillButton";
constexpr const char* kPauseButton = "UI Root/HUD/PauseButton";
constexpr const char* kContinueButton = "UI Ingame/IngameOption/Frame/btContinue";
constexpr const char* kStartButton = "UI Root/Lobby/MainUI/btGameStart";

// The pad's buttons beyond the focus: a shoulder or Y fires the skill, Start pauses and
// resumes a run and starts one from the lobby.
void SetUpPad(platform::PadNavigator& pad) {
    pad.SetStickNavigates([] { return !DesktopRunSticks::PlayerSteers(); });
    for (const platform::GamepadButton button :
         {platform::GamepadButton::RightShoulder, platform::GamepadButton::LeftShoulder, platform::GamepadButton::North}) {
        pad.SetShortcut(button, {kSkillButton});
    }
    pad.SetShortcut(platform::GamepadButton::Start, {kPauseButton, kContinueButton, kStartButton});
}

}  // namespace

std::unique_ptr<platform::DesktopFrontEnd> AttachDesktopGame(platform::Engine& engine, const platform::DesktopOptions& options) {
    // The player's last choice of full screen comes back with the window.
    platform::DesktopOptions desktop = options;
    desktop.window.fullscreen = options.window.fullscreen || platform::Prefs::Shared().GetInt(kFullscreenPref, 0) == 1;
    desktop.window.onFullscreenChanged = RememberFullscreen;
    std::unique_ptr<platform::DesktopFrontEnd> frontEnd = platform::DesktopFrontEnd::Attach(engine, desktop);
    if (!frontEnd) {
        return nullptr;
    }
    // The front end brought input, SDL sound and drawing; the rest as the headless run has it.
    platform::EngineServices::AddStandardSystems(engine);
    engine.AddSystem(std::make_unique<DesktopRunSticks>());
    if (platform::PadNavigator* pad = engine.GetSystem<platform::PadNavigator>()) {
        SetUpPad(*pad);
    }
    RegisterGameComponents();
    RegisterGameScenes(engine.Scenes());
    return frontEnd;
}

std::optional<int> RunDesktop(const DesktopRunOptions& options) {
    platform::Engine engine(platform::EngineSettings{.seed = options.seed}, std::make_unique<platform::SteadyClock>());
    platform::DesktopOptions desktop;
    desktop.frameRateCap = kFrameRateCap;
    std::unique_ptr<platform::DesktopFrontEnd> frontEnd = AttachDesktopGame(engine, desktop);
    if (!frontEnd) {
        return std::nullopt;
    }
    // Ending the app stops the frame loop, so everything is torn down and saved in order.
    platform::Process::Install(std::make_unique<platform::LocalProcess>([&engine] { engine.RequestQuit(); }));
    engine.LoadSceneImmediate(static_cast<int>(BootScene()));
    int frames = frontEnd->Run(options.seconds);
    if (!options.screenshot.empty()) {
        frontEnd->CaptureFrame().SavePng(options.screenshot);
        ++frames;
    }
    // Closing the window is quitting: the game saves on this.
    engine.SendApplicationQuit();
    ResourceMgr::DestroyInstance();   // see RunHeadless
    platform::Process::Install(nullptr);
    return frames;
}

}  // namespace game
