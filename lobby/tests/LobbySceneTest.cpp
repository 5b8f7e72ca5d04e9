/*
 * Opens lobby scenes 2 and 3 in turn and checks that each builds without logged errors and shows
 * the default money, skin and weapon.
 */
#include "lobby/tests/LobbyFixture.h"


namespace game::testing {
namespace {

using LobbySceneTest = LobbyFixture;

TEST_F(LobbySceneTest, BothLobbiesBuildFromTheirScenesWithoutErrors) {
    for (const int scene : {2, 3}) {
        platform::LogCapture log;
        OpenLobby(scene);
        for (const std::string& line : log.Lines()) {
            // Leaving out the first letter matches both "Error" and "error".
            EXPECT_EQ(line.find("rror"), std::string::npos) << line;
        }
        EXPECT_EQ(Lobby().lbgGold->text(), std::to_string(PlayerData::kDefaultGold));
        EXPECT_EQ(Lobby().lbgCystal->text(), std::to_string(PlayerData::kDefaultCrystal));
        EXPECT_EQ(Lobby().snowParticle->ActiveSelf(), scene == 3) << "snow only in the Christmas lobby";
        EXPECT_TRUE(PreviewWears(PlayerData::kDefaultCharacterSkin));
        EXPECT_TRUE(PreviewHolds(PlayerData::kDefaultWeaponID));
        EXPECT_FALSE(UIFadeInOut::isTouchLock);
        // Gives the second scene a fresh start as well.
        Restart();
    }
}

}  // namespace
}  // namespace game::testing
