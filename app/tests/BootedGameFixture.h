#pragma once

#include "app/HeadlessGame.h"
#include "lobby/LobbyMain.h"
#include "platform/core/Engine.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeGameService.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace game {

// The whole headless game booted from its first scene into a lobby, with every component of
// every subsystem, the analytics a test reads and a game service whose sign-in is declined.
class BootedGameFixture : public ::testing::Test {
protected:
    static constexpr double kPatience = 60.0;

    void SetUp() override {
        auto events = std::make_unique<platform::FakeAnalytics>();
        analytics = events.get();
        analytics->SetInitialized(true);
        platform::Analytics::Install(std::move(events));
        auto service = std::make_unique<platform::FakeGameService>();
        service->SetSignInStatus(platform::GameService::SignInStatus::Canceled);
        platform::GameService::Install(std::move(service));
    }
    void TearDown() override {
        game.reset();
        platform::GameService::Install(nullptr);
        platform::Analytics::Install(nullptr);
    }

    static bool LobbyOpen() { return LobbyMain::instance && LobbyMain::instance->IsOpened(); }
    // Boots from whatever the data folder holds and waits for the lobby.
    void BootToLobby() {
        game = std::make_unique<HeadlessGame>(17, 30.0f);
        ASSERT_TRUE(Engine().RunUntil(LobbyOpen, kPatience));
    }
    platform::Engine& Engine() { return game->Engine(); }

    const platform::ScopedDataFolder folder;
    platform::FakeAnalytics* analytics = nullptr;
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace game
