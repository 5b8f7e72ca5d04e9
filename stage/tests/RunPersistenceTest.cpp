/*
 * Checks what survives when the app is paused or killed during a run, and what the next start
 * makes of it. Sending a pause is the trigger: in a live run it stores a snapshot, while on the
 * result screen or in the lobby no snapshot remains. Kill tests play the run in a child process
 * that reports after its steps, then start afresh in the parent from what the child left in the
 * store. Continuing takes two steps, a start that finds the snapshot and an entry that restores
 * it, after which time stands still until the countdown is over.
 */
#include "combat/run/PlayerAbilityMgr.h"
#include "foundation/tests/SavingChild.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"
#include "stage/EnemyMgr.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace game::testing {
namespace {

struct RunPersistenceTest : ::testing::Test, ScreensRig {
    // The game data is static and would otherwise carry one test's run into the next.
    void TearDown() override { GameDataMgr::ResetAll(); }

    // Decodes the snapshot under the main profile's key. An empty result means there is none to
    // continue from, and the tests use that as the sign that it was removed.
    static std::optional<IngameData> SnapshotStored() {
        return RecordPrefs::Read<IngameData>(platform::Prefs::Shared(), ProfileKeys::Main().ingameData);
    }
    void PlaceBody(float x, float z) { Player().GetTransform().SetPosition(platform::Vector3(x, 0.0f, z)); }
    void Pause() { Engine().SendApplicationPause(true); }
};

// What a pause keeps of a live run, read back from the store: where the player stands and how
// hurt, every enemy on the field with the wave's count, and the run's clock.
TEST_F(RunPersistenceTest, PausingALiveRunStoresThePlayerTheEnemiesAndTheClock) {
    EnterRun();
    // Waits for enemies to be out, because comparing the stored list with an empty field would
    // prove nothing.
    ASSERT_TRUE(stage->RunUntil([] { return !EnemyMgr::enemyList.empty(); }, 10.0f)) << "the first wave is out";
    PlaceBody(6.0f, -4.0f);
    // Seven below full, so a snapshot that merely stored the maximum would fail.
    Player().SetHealth(Player().MaxHealth - 7);
    const EnemyMgr& director = EnemyMgr::Instance();
    // Copied before the pause; the stored clock may differ from it by up to 0.1 s.
    const float playTime = PlayerAbilityMgr::_instance->playTime;
    Pause();
    const std::optional<IngameData> stored = SnapshotStored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->playerInfo.characterPosition, Vecter(6.0f, 0.0f, -4.0f));
    EXPECT_EQ(stored->playerInfo.health, Player().MaxHealth - 7);
    EXPECT_EQ(stored->enemyInfo.enemyInfos.size(), EnemyMgr::enemyList.size());
    EXPECT_EQ(stored->enemyInfo.nextEnemyCount, director.nextEnemyCount);
    EXPECT_EQ(stored->enemyInfo.enemyCount, director.enemyCount);
    EXPECT_GT(stored->playerInfo.playTime, 0.0f);
    EXPECT_NEAR(stored->playerInfo.playTime, playTime, 0.1f);
}

TEST_F(RunPersistenceTest, PausingInTheLobbyWritesTheProfileButNoSnapshot) {
    EnterRun();
    Pause();
    // A snapshot must exist first. Its absence at the end then shows that it was removed, not that
    // none was ever written.
    ASSERT_TRUE(SnapshotOnDisk());
    session->ShowResult();
    Engine().RunFrame();
    ASSERT_TRUE(platform::UiTestDriver::PressButton("IngameResult/Frame/btLobby"));
    ASSERT_TRUE(stage->RunUntil([this] { return Engine().ActiveScene().BuildIndex() != StageRig::kIngameIndex; }, 5.0f));
    // An unmistakable value set just before the pause, so finding it on disk proves that this
    // pause wrote the profile.
    GameDataMgr::playerData.crystal = 4321;
    Pause();
    EXPECT_FALSE(SnapshotOnDisk());
    EXPECT_EQ(ProfileOnDisk().crystal, 4321);
}

TEST_F(RunPersistenceTest, AfterTheResultOpensPausingSavesNoSnapshot) {
    EnterRun();
    session->ShowResult();
    Pause();
    EXPECT_FALSE(SnapshotOnDisk());
}

TEST_F(RunPersistenceTest, AProcessKilledDuringARunContinuesFromItsLastSave) {
    EnterRun();
    // The body runs in the child process, so its changes do not reach the parent's memory. What
    // the parent learns comes through the reports and the store.
    SavingChild child([this](const Report& report) {
        for (int save = 1; save <= 3; ++save) {
            Engine().RunFor(0.2);
            // The three saves stand at x 2, 4 and 6, so the position restored later tells which of
            // them was used: 6 means the last.
            PlaceBody(2.0f * save, 1.0f);
            Pause();
            report(SnapshotStored().has_value());
        }
        PlaceBody(-9.0f, -9.0f);  // after the last save: lost with the process
        Engine().RunFor(0.2);
        report(true);
    });
    // Three saves and the final move make four reports. Waiting for all of them means the kill
    // lands after the unsaved move.
    ASSERT_TRUE(child.WaitForReports(4));
    ASSERT_TRUE(child.Kill());

    StartProcess();
    ASSERT_TRUE(GameDataMgr::isContinueState) << "the lobby offers to continue";
    // Checked in the loaded data first and on the body after entering the run, which separates a
    // bad load from a bad restore.
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.characterPosition, Vecter(6.0f, 0.0f, 1.0f));
    EnterRun();
    const platform::Vector3 body = Player().GetTransform().Position();
    EXPECT_NEAR(body.x, 6.0f, 0.01f) << "the continued run stands where it was last saved";
    EXPECT_NEAR(body.z, 1.0f, 0.01f);

    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 0.0f) << "the continued run waits for its countdown";
    EXPECT_TRUE(Countdown().spBack->GetGameObject().ActiveSelf());
    // Lead-in plus countdown plus a margin of 0.2 s. Time scale is 0 at this point, so the
    // countdown cannot depend on game time.
    Engine().RunFor(ContinueGameCount::kLeadIn + ContinueGameCount::kResumeCount + 0.2);
    EXPECT_TRUE(Countdown().isStart);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f) << "and resumes once it has counted down";
}

// Paused in the opening, before the first wave began: the snapshot holds no wave to resume, so
// the continue opens wave 1 in full instead of an empty wave that clears and pays at once.
TEST_F(RunPersistenceTest, ARunPausedBeforeItsFirstWaveContinuesIntoAWholeFirstWave) {
    EnterRun();
    // If the first wave had already begun, the snapshot would hold a wave and the case under test
    // would not arise.
    ASSERT_FALSE(EnemyMgr::_instance->isIngameStart) << "still in the opening";
    Pause();
    const std::optional<IngameData> stored = SnapshotStored();
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->enemyInfo.enemyCounts.empty());

    StartProcess();
    ASSERT_TRUE(GameDataMgr::isContinueState);
    const platform::LogCapture log;
    EnterRun();
    Engine().RunFor(ContinueGameCount::kLeadIn + ContinueGameCount::kResumeCount + 1.0);
    const EnemyMgr& director = *EnemyMgr::_instance;
    // Read from the stage's own data, so the test holds when the first wave is retuned. The check
    // below rules out a target of 0, which would count as cleared at once.
    const int firstTarget = director.stageInfo.waveInfos.front().nextKillCount;
    ASSERT_GT(firstTarget, 0);
    EXPECT_EQ(director.waveCount, 0);
    EXPECT_EQ(director.nextEnemyCount, firstTarget) << "wave 1's kill target";
    EXPECT_GT(EnemyMgr::enemyList.size(), 0u) << "its first batch";
    // A wave that cleared at once would leave a break running, some bonus gold and a clear id
    // above 0. These checks rule out all three.
    EXPECT_EQ(director.waitingTime, 0.0f) << "no break after an instant clear";
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.gold, 0) << "no clear bonus";
    EXPECT_EQ(GameDataMgr::clearWaveID, 0);
}

TEST_F(RunPersistenceTest, AProcessKilledOnTheResultScreenOffersNoContinueAndHasTheRunsGoldOnce) {
    EnterRun();
    // Read before the child starts, as the baseline for the sum at the end.
    const int profileGold = GameDataMgr::playerData.gold;
    SavingChild child([this](const Report& report) {
        Engine().RunFor(0.2);
        GameDataMgr::ingameData.playerInfo.gold = 120;
        Pause();
        report(SnapshotStored().has_value());
        // The wave bonus is still separate from the run's gold when the result opens, so both have
        // to be paid into the profile: 120 + 30 = 150.
        hud->waveClearReward = 30;
        session->ShowResult();
        Engine().RunFor(0.2);
        Pause();  // the app goes to the background on the result screen
        // Reports success when the snapshot is gone, the reverse of the first report.
        report(!SnapshotStored().has_value());
    });
    ASSERT_TRUE(child.WaitForReports(2));
    ASSERT_TRUE(child.Kill());

    StartProcess();
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_FALSE(SnapshotOnDisk());
    // A snapshot surviving next to the paid-out profile would let the same gold be earned twice,
    // so the exact sum and the missing snapshot belong together.
    EXPECT_EQ(GameDataMgr::playerData.gold, profileGold + 150) << "the run's gold with its wave bonus, once";
    EXPECT_EQ(GameDataMgr::rankingDatas.size(), 1u);
}

// Decodable but edited: every number at an extreme play never reaches, places not finite.
TEST_F(RunPersistenceTest, ATamperedSnapshotContinuesWithinWhatPlayCanReach) {
    EnterRun();
    Engine().RunFor(0.5);
    Pause();
    std::optional<IngameData> snapshot = SnapshotStored();
    ASSERT_TRUE(snapshot);
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // A reference into the snapshot, so these edits are part of what is written back below.
    IngamePlayerInfo& player = snapshot->playerInfo;
    player.level = player.exp = player.gold = player.score = player.revaivalCount = kMax;
    player.characterPosition = player.cameraPosition = player.petPosition = Vecter(kNaN, kNaN, kNaN);
    player.playTime = player.skillCoolTime = kNaN;
    IngameEnemyInfo& enemies = snapshot->enemyInfo;
    // Two enemies that differ in what matters: one has no finite place and must be dropped, the
    // other stands at z 8 with an extreme level and gives the restored wave someone to fight.
    EnemyInfo stray;
    stray.id = "Walker";
    stray.level = 1;
    stray.health = 10;
    stray.position = Vecter(kNaN, 0.0f, kNaN);
    EnemyInfo kept = stray;
    kept.position = Vecter(0.0f, 0.0f, 8.0f);
    kept.level = kMax;
    enemies.enemyInfos = {stray, kept};
    enemies.enemyCount = 5;
    enemies.nextEnemyCount = 7;
    enemies.waveCount = 1000000;
    RecordPrefs::Write(platform::Prefs::Shared(), ProfileKeys::Main().ingameData, *snapshot);
    // Saved explicitly, because the next start has to find the edited snapshot in the store.
    ASSERT_TRUE(platform::Prefs::Shared().Save());

    StartProcess();
    ASSERT_TRUE(GameDataMgr::isContinueState);
    const platform::LogCapture log;
    EnterRun();
    Engine().RunFor(ContinueGameCount::kLeadIn + ContinueGameCount::kResumeCount + 0.2);
    ASSERT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f) << "the continued run plays";
    const PlayerAbilityMgr& abilities = *PlayerAbilityMgr::_instance;
    const int level = abilities.currentLevel;
    // One above the maximum is accepted: the level is limited on loading, and one pending level-up
    // may still follow.
    EXPECT_LE(level, IngamePlayerInfo::kMaxLevel + 1);
    Engine().RunFor(2.0);
    // The level is sampled twice, 2 s apart. Extreme experience left unlimited would raise it
    // frame after frame and show up here as a large difference.
    EXPECT_LE(abilities.currentLevel - level, 1) << "at most the one pending level, not one a frame";

    const platform::Vector3 body = Player().GetTransform().Position();
    EXPECT_TRUE(std::isfinite(body.x) && std::isfinite(body.z)) << "the player stands on the arena";
    const EnemyMgr& director = EnemyMgr::Instance();
    EXPECT_LT(director.waveCount, static_cast<int>(director.stageInfo.waveInfos.size())) << "waves still come";
    EXPECT_TRUE(log.Contains("\"Walker\" is off the arena; it is not restored"));
    for (const platform::Ref<NpcCharacter>& enemy : EnemyMgr::enemyList) {
        // The list can hold references to enemies that no longer exist, and those have no position
        // to check.
        if (!enemy) {
            continue;
        }
        const platform::Vector3 place = enemy->GetTransform().Position();
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.z)) << "every enemy stands on the arena";
    }
    // The condition does the work: each time it is polled it kills the oldest enemy, then looks
    // whether a wave has been cleared. Stray values in the counts must not leave a wave that
    // cannot end within the 120 s.
    ASSERT_TRUE(stage->RunUntil(
        [] {
            StageRig::KillOldest();
            return GameDataMgr::clearWaveID > 0;
        },
        120.0f))
        << "the wave can be finished";
    // Gold and score already start at the largest 32-bit value. Adding a reward must hold them
    // there, as a plain addition would overflow.
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.gold, kMax) << "the wave's gold stops at the limit";
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.score, kMax);
    EXPECT_LE(GameDataMgr::ingameData.playerInfo.revaivalCount, IngamePlayerInfo::kRevivalsPerRun);
}

}  // namespace
}  // namespace game::testing
