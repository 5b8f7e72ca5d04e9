#pragma once

#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "app/tests/ScreenProbe.h"

#include "foundation/resource/ResourceMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "lobby/LobbyMain.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/sdk/Billing.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/RewardedVideoAd.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/UiTestDriver.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <memory>

namespace game {

// The desktop build on a manual clock in a real window (under CTest a virtual X server's),
// played through SDL's own event queue: what the keyboard and mouse would send.
class DesktopRunFixture : public ::testing::Test {
protected:
    static constexpr double kPatience = 10.0;
    static constexpr const char* kStartButton = "UI Root/Lobby/MainUI/btGameStart";
    static constexpr const char* kDeclineContinue = "UI Root/Popup/Frame/Choose/Cancel";
    static constexpr const char* kSignInButton = "SDK Overlay/GameServiceView/Box/SignIn";

    virtual bool WithSound() const { return false; }
    // A test's own window: its size, full screen.
    virtual void ShapeWindow(platform::DesktopWindowSettings& window) const { (void)window; }
    void SetUp() override {
        ForgetSdks();
        engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 60.0f, .seed = 7});
        platform::DesktopOptions options;
        options.window.vsync = false;
        options.window.allowOffscreen = true;
        options.audio = WithSound();
        ShapeWindow(options.window);
        frontEnd = AttachDesktopGame(*engine, options);
        if (!frontEnd) {
            GTEST_SKIP() << "no window could be opened";
        }
    }
    void TearDown() override {
        if (engine) {
            engine->SendApplicationQuit();
        }
        frontEnd.reset();
        engine.reset();
        ResourceMgr::DestroyInstance();
        ForgetSdks();
    }
    // The SDKs are the process's: each test starts with fresh local ones, nothing left waiting.
    static void ForgetSdks() {
        platform::RewardedVideoAd::Install(nullptr);
        platform::Billing::Install(nullptr);
        platform::GameService::Install(nullptr);
    }
    static void Key(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = key;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    static bool LobbyOpen() { return LobbyMain::instance && LobbyMain::instance->IsOpened(); }
    // The game service's sign-in view is on the screen.
    static bool SignInAsked() { return platform::GameObject::Find(kSignInButton) != nullptr; }
    // Opens the lobby, signing in when the game service asks, as a player on a first visit does;
    // the start-up scenes before it are the consent and logo screens' business.
    void OpenLobby(BuildIndex lobby = BuildIndex::Lobby) {
        engine->LoadSceneImmediate(static_cast<int>(lobby));
        ASSERT_TRUE(engine->RunUntil([] { return LobbyOpen() || SignInAsked(); }, kPatience));
        if (SignInAsked()) {
            ASSERT_TRUE(platform::UiTestDriver::PressButton(kSignInButton));
        }
        ASSERT_TRUE(engine->RunUntil(LobbyOpen, kPatience));
        if (const LobbyPopup* box = LobbyPopup::_instance.Get(); box != nullptr && box->isShow) {
            platform::UiTestDriver::PressButton(kDeclineContinue);
        }
    }
    // Starts a run from the lobby's start button, as a player does.
    // The Christmas lobby leads to the snow stage.
    void StartRun(BuildIndex lobby = BuildIndex::Lobby) {
        OpenLobby(lobby);
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kStartButton));
        const BuildIndex stage = lobby == BuildIndex::LobbyXmas ? BuildIndex::IngameFromXmas : BuildIndex::Ingame;
        const auto inRun = [this, stage] { return engine->ActiveScene().BuildIndex() == static_cast<int>(stage); };
        ASSERT_TRUE(engine->RunUntil(inRun, kPatience));
    }
    static void MouseButton(bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&event);
    }
    // Puts the pointer at a window pixel (from the bottom-left corner, as screen points are).
    static void MoveMouse(const platform::Vector2& point) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        int height = 0;
        SDL_GetWindowSize(window, nullptr, &height);
        SDL_WarpMouseInWindow(window, static_cast<int>(point.x), height - static_cast<int>(point.y));
    }
    ScreenProbe Shot() { return ScreenProbe(frontEnd->CaptureFrame(), frontEnd->Renderer()); }

    platform::ScopedDataFolder folder;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<platform::DesktopFrontEnd> frontEnd;
};

}  // namespace game
