#include "lobby/tests/LobbyFixture.h"

#include "platform/ui/Grid.h"
#include "services/moregame/MoreGameManager.h"

#include <string>

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr const char* kMoreButton = "UI Root/Lobby/MainUI/MainHide/btMoreGame";
constexpr const char* kPanelClose = "UI Root/MoreGame/Top/Close";

struct LobbyMoreGameTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        GameDataMgr::LoadData();
        OpenLobby();
    }
    // A catalogue already downloaded, so pressing "more" does not refresh it here.
    static void Promote(int games) {
        LobbyHooks::moreGameDownload = nullptr;
        MoreGameManager& manager = MoreGameManager::Instance();
        manager.moreGamePackages.clear();
        for (int game = 0; game < games; ++game) {
            manager.moreGamePackages.push_back(MoreGamePackage{"com.maker.game" + std::to_string(game), "", "", {}});
        }
    }
    platform::GameObject& Panel() const { return *Lobby().moreGameContainer; }
    int Tiles() const {
        return static_cast<int>(Panel().GetComponentInChildren<platform::Grid>()->GetTransform().Children().size());
    }
};

TEST_F(LobbyMoreGameTest, TheMoreButtonOpensThePanelWithThePromotedGames) {
    Promote(3);
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    engine->RunFrames(2);
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_EQ(Tiles(), 3);
}

TEST_F(LobbyMoreGameTest, TheBackKeyClosesThePanelAndTellsTheLobby) {
    Promote(2);
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    engine->RunFrames(2);
    Common::isFirstShowMoreGame = false;
    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    EXPECT_TRUE(Common::isFirstShowMoreGame) << "the lobby heard of the close";
    EXPECT_FALSE(Lobby().quit->ActiveSelf()) << "the key went to the panel only";
}

TEST_F(LobbyMoreGameTest, ThePanelsCloseButtonTellsTheLobbyToo) {
    Promote(1);
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    engine->RunFrames(2);
    Common::isFirstShowMoreGame = false;
    ASSERT_TRUE(UiTestDriver::PressButton(kPanelClose));
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    EXPECT_TRUE(Common::isFirstShowMoreGame);
}

TEST_F(LobbyMoreGameTest, TheLobbysHooksAskTheManagerWithoutMakingOne) {
    EXPECT_EQ(MoreGameManager::_instance.Get(), nullptr);
    EXPECT_EQ(LobbyHooks::MoreGamePackageCount(), 0);
    EXPECT_EQ(MoreGameManager::_instance.Get(), nullptr) << "asking made no manager";
    Promote(4);
    EXPECT_EQ(LobbyHooks::MoreGamePackageCount(), 4);
}

}  // namespace
}  // namespace game::testing
