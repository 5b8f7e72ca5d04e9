#include "lobby/tests/LobbyFixture.h"

#include "lobby/LobbyPreview.h"

namespace game::testing {
namespace {

using LobbySceneTest = LobbyFixture;

TEST_F(LobbySceneTest, BothLobbiesBuildFromTheirScenesWithoutErrors) {
    for (const int scene : {2, 3}) {
        platform::LogCapture log;
        OpenLobby(scene);
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find("rror"), std::string::npos) << line;
        }
        EXPECT_EQ(Lobby().lbgGold->text(), std::to_string(PlayerData::kDefaultGold));
        EXPECT_EQ(Lobby().lbgCystal->text(), std::to_string(PlayerData::kDefaultCrystal));
        EXPECT_EQ(Lobby().snowParticle->ActiveSelf(), scene == 3) << "snow only in the Christmas lobby";
        ASSERT_TRUE(LobbyPreview::instance);
        EXPECT_EQ(LobbyPreview::instance->SkinId(), PlayerData::kDefaultCharacterSkin);
        EXPECT_NE(LobbyPreview::instance->Weapon(), nullptr);
        EXPECT_FALSE(UIFadeInOut::isTouchLock);
        Restart();
    }
}

}  // namespace
}  // namespace game::testing
