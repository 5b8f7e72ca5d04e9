// The first three waves of stage "Jpt" on its own arena, against a player that stands still and
// kills the oldest enemy every 0.2 s.
#include "stage/tests/StageTestRig.h"

namespace game {
namespace {

TEST_F(StageFixture, AStandingPlayerKillingEvery0_2SecondsClearsWaves1To3) {
    Director().GameStart();
    std::vector<std::string> progressAtClear;
    int kills = 0;
    const float limit = platform::Time::GameTime() + 60.0f;
    while (hud.clearBanners < 3 && platform::Time::GameTime() < limit) {
        RunFor(0.2f);
        const int banners = hud.clearBanners;
        kills += KillOldest() ? 1 : 0;
        engine.RunFrame();
        if (hud.clearBanners > banners) {
            progressAtClear.push_back(hud.progressLabel);
        }
    }
    ASSERT_EQ(hud.clearBanners, 3) << "three waves within a minute";
    EXPECT_EQ(hud.waveLabels, (std::vector<std::string>{"Wave 1", "Wave 2", "Wave 3"}));
    EXPECT_EQ(progressAtClear, (std::vector<std::string>{"12/12", "20/20", "22/22"}));
    EXPECT_EQ(kills, 12 + 20 + 22);
    EXPECT_EQ(hud.killLabel, "54");
    EXPECT_EQ(GameDataMgr::ingameData.enemyInfo.enemyCount, 54);
    // 12 walkers of level 1; 16 more and 4 officers; 18 walkers of level 2 and 4 spitters.
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.score, 12 * 12 + (16 * 12 + 4 * 17) + (18 * 14 + 4 * 17));
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.gold, 50 + 100 + 150) << "a first clear of waves 1, 2 and 3";
    EXPECT_EQ(GameDataMgr::clearWaveID, 3);
    EXPECT_EQ(LiveEnemies(), 0);
}

}  // namespace
}  // namespace game
