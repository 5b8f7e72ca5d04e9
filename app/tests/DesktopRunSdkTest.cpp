#include "app/tests/DesktopRunFixture.h"

#include "platform/sdk/GameService.h"

namespace game {
namespace {

using DesktopRunSdkTest = DesktopRunFixture;

TEST_F(DesktopRunSdkTest, TheLobbysFirstVisitAsksThePlayerToSignInAndWaitsForTheAnswer) {
    engine->LoadSceneImmediate(static_cast<int>(BuildIndex::Lobby));
    ASSERT_TRUE(engine->RunUntil(SignInAsked, kPatience)) << "the game service's own sign-in view";
    engine->RunFrames(30);
    EXPECT_FALSE(LobbyOpen()) << "the lobby waits for the player";
    EXPECT_FALSE(platform::GameService::Current().IsSignedIn());
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kSignInButton));
    ASSERT_TRUE(engine->RunUntil(LobbyOpen, kPatience));
    EXPECT_TRUE(platform::GameService::Current().IsSignedIn());
    EXPECT_FALSE(SignInAsked());
}

}  // namespace
}  // namespace game
