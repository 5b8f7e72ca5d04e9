// The wave a run reached, as the player and the analytics see it at the run's end.
#include "app/tests/BootedGameFixture.h"
#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerMgr.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RecordPrefs.h"
#include "foundation/table/TableMgr.h"
#include "lobby/ranking/Ranking.h"
#include "lobby/ranking/RankingItem.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/EnemyMgr.h"
#include "stage/screens/IngameResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace game {
namespace {

using platform::UiTestDriver;

using WaveReachedTest = BootedGameFixture;

// Counted from 1, as the player sees it. The game's own waveCount is one less while this wave is
// fought.
constexpr int kWaveReached = 7;

// A run that was put away between its sixth and seventh waves, with every kill of the six.
void StoreRunBeforeWave(int waveNumber) {
    // This runs before the game is booted, so the tables may not have been loaded yet.
    if (!TableMgr::isLoad()) {
        TableMgr::LoadingTable();
    }
    const StageInfo* stage = TableMgr::GetStageInfo(PlayerData::kDefaultStageID);
    ASSERT_NE(stage, nullptr);
    // Guards the rows indexed below.
    ASSERT_GE(static_cast<int>(stage->waveInfos.size()), waveNumber);
    IngameData run;
    run.playerInfo.level = 1;
    // For wave 7 the stored count is 6, the number of waves already finished.
    run.enemyInfo.waveCount = waveNumber - 1;
    for (int row = 0; row < waveNumber - 1; ++row) {
        // Adds up the kills asked for by the finished waves, rows 0 to 5 for wave 7. If the first
        // two rows asked for 10 and 20, a run stored before wave 3 would hold 30.
        run.enemyInfo.nextEnemyCount += stage->waveInfos[static_cast<std::size_t>(row)].nextKillCount;
    }
    // Kills made equal kills needed, so nothing of the finished waves is left to fight and the
    // continued run goes on to the next one.
    run.enemyInfo.enemyCount = run.enemyInfo.nextEnemyCount;
    platform::Prefs& store = platform::Prefs::Shared();
    RecordPrefs::Write(store, ProfileKeys::Main().ingameData, run);
    store.SetInt(ProfileKeys::Main().stageID, 5);
    ASSERT_TRUE(store.Save());
}

// True when one record has both the event name and the content id. A record without that parameter
// is passed over, as the iterator is compared with end() before it is read.
bool Reported(const platform::FakeAnalytics& analytics, const std::string& type, const std::string& name) {
    const auto& records = analytics.Records();
    return std::any_of(records.begin(), records.end(), [&](const platform::FakeAnalytics::Record& record) {
        const auto found = record.parameters.find("fb_content_id");
        return record.name == type && found != record.parameters.end() &&
               found->second == platform::AnalyticsValue(name);
    });
}

// A player who dies in wave 7 sees wave 7 on the result's row and in the lobby's ranking, and
// the run is reported as stage 7.
TEST_F(WaveReachedTest, ADeathInWave7IsShownRankedAndReportedAsWave7) {
    // Has to come before the boot: the popup that offers to continue appears only for a run that
    // is already stored.
    StoreRunBeforeWave(kWaveReached);
    BootToLobby();
    platform::Engine& engine = Engine();
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Popup/Frame/Choose/Ok")) << "continue the stored run";
    // The condition is polled while the game scene is still coming up, so the instance is tested
    // before its field is read.
    ASSERT_TRUE(engine.RunUntil([] { return EnemyMgr::_instance && EnemyMgr::_instance->isIngameStart; }, kPatience));
    ASSERT_TRUE(engine.RunUntil([] { return !EnemyMgr::enemyList.empty(); }, kPatience)) << "wave 7 begins";
    // Wave 7 is being fought, yet the count is still 6. This is the gap the test is about: a
    // screen that showed the raw count would say 6.
    EXPECT_EQ(EnemyMgr::_instance->waveCount, kWaveReached - 1);
    // The hit below waits until the countdown is over and time runs at its normal rate.
    ASSERT_TRUE(engine.RunUntil([] { return platform::Time::TimeScale() == 1.0f; }, kPatience)) << "counted down";

    PlayerCharacter& player = *PlayerMgr::_instance->playerCharacter;
    // One more than the health left, so a single hit is meant to kill: with 100 left it deals 101.
    player.Hit(player.Health + 1, false, false);
    // The button has a screen point only once the revival popup shows it, so this waits for the
    // popup itself.
    ASSERT_TRUE(engine.RunUntil([] { return UiTestDriver::ScreenPointOf("RevivalSelection/Frame/btJump").has_value(); },
                                kPatience));
    engine.RunFor(1.0);
    ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/btJump")) << "no revival";
    engine.RunFrames(2);
    const IngameResult* result = engine.ActiveScene().FindObjectOfType<IngameResult>();
    ASSERT_NE(result, nullptr);
    const RankingItem* row = result->rankingItem->GetComponent<RankingItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->lbWave->Text(), std::to_string(kWaveReached)) << "the result's row";
    // Checked while the result is still open, so the report must have gone out by then and not on
    // the way back to the lobby.
    EXPECT_TRUE(Reported(*analytics, "StageClear", "Stage " + std::to_string(kWaveReached)));

    ASSERT_TRUE(UiTestDriver::PressButton("IngameResult/Frame/btLobby"));
    ASSERT_TRUE(engine.RunUntil(LobbyOpen, kPatience));
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btRanking"));
    engine.RunFrames(3);
    // Looked up only after the lobby is open and its ranking button pressed, because the active
    // scene is no longer the one the result was found in.
    const Ranking* ranking = engine.ActiveScene().FindObjectOfType<Ranking>();
    ASSERT_NE(ranking, nullptr);
    const std::vector<RankingItem*> rows = ranking->tfList->GetGameObject().GetComponentsInChildren<RankingItem>();
    // The run just played must give exactly one row. A second would mean it was recorded twice,
    // and an empty list would make front() undefined.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->lbWave->Text(), std::to_string(kWaveReached)) << "the lobby's ranking";
}

}  // namespace
}  // namespace game
