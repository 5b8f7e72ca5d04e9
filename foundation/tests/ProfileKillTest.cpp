#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/tests/SavingChild.h"
#include "foundation/tests/StandInRun.h"

#include "platform/core/Engine.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

namespace game {
namespace {

using testing::Report;
using testing::SavingChild;
using testing::StandInRun;

struct ProfileKillTest : ::testing::Test {
    platform::ScopedDataFolder        folder;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();

    void SetUp() override {
        GameDataMgr::ResetAll();
        GameDataMgr::LoadData();
    }
    void TearDown() override { GameDataMgr::ResetAll(); }

    // The next start of the program: a new process sees only the file.
    void StartAgain() {
        engine.reset();
        platform::Prefs::CloseShared();
        GameDataMgr::ResetAll();
        engine = std::make_unique<platform::Engine>();
        GameDataMgr::LoadData();
    }
};

TEST_F(ProfileKillTest, KilledDuringARunContinuesFromItsLastSave) {
    constexpr int kSaves = 5;
    StandInRun run(engine->ActiveScene());
    SavingChild child([&run](const Report& report) {
        for (int i = 0; i < kSaves; ++i) {
            run.Play();
            GameDataMgr::SaveData(true);
            report(true);
        }
        // Play after the last save goes with the process.
        run.Play();
        GameDataMgr::playerData.crystal -= 100;
        report(true);
    });
    ASSERT_TRUE(child.WaitForReports(kSaves + 1));
    ASSERT_TRUE(child.Kill());

    StartAgain();
    EXPECT_TRUE(GameDataMgr::isContinueState) << "the lobby offers to continue";
    StandInRun::ExpectSnapshotAt(GameDataMgr::ingameData, kSaves);
    EXPECT_EQ(GameDataMgr::playerData.crystal, PlayerData::kDefaultCrystal);
    EXPECT_EQ(GameDataMgr::playerData.gold, PlayerData::kDefaultGold) << "the run's gold is not paid before its result";
}

TEST_F(ProfileKillTest, KilledRightAfterTheResultSaveOffersNoContinueAndHasTheGoldOnce) {
    constexpr int kWaveBonus = 20;
    const int runGold = StandInRun::GoldAt(3) + kWaveBonus;
    StandInRun run(engine->ActiveScene());
    SavingChild child([&run, runGold](const Report& report) {
        run.Play(3);
        GameDataMgr::SaveData(true);
        report(true);
        report(GameDataMgr::SaveRunResult(runGold));
    });
    ASSERT_TRUE(child.WaitForReports(2));
    ASSERT_TRUE(child.Kill());

    StartAgain();
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_FALSE(platform::Prefs::Shared().HasKey(ProfileKeys::Main().ingameData));
    EXPECT_EQ(GameDataMgr::playerData.gold, PlayerData::kDefaultGold + runGold);
    ASSERT_EQ(GameDataMgr::rankingDatas.size(), 1u);
    EXPECT_EQ(GameDataMgr::rankingDatas[0].score, StandInRun::ScoreAt(3));
}

// Killed wherever it happens to be, the file holds one whole save: every key from the same one.
// The kills land a little later each time; the outcome never depends on where.
TEST_F(ProfileKillTest, KilledAtAnyMomentOfARunLeavesOneWholeSave) {
    for (int kill = 0; kill < 8; ++kill) {
        const int reportsBeforeKill = 1 + kill * 5;
        StartAgain();
        StandInRun run(engine->ActiveScene());
        SavingChild child([&run](const Report& report) {
            for (;;) {
                run.Play();
                GameDataMgr::playerData.crystal = run.Step();
                GameDataMgr::SetClearWave(run.Step());
                GameDataMgr::SaveData(true);
                report(true);
            }
        });
        ASSERT_TRUE(child.WaitForReports(reportsBeforeKill));
        ::usleep(static_cast<useconds_t>(kill * 400));
        ASSERT_TRUE(child.Kill());

        StartAgain();
        ASSERT_TRUE(GameDataMgr::isContinueState) << reportsBeforeKill;
        const int step = GameDataMgr::ingameData.playerInfo.level;
        EXPECT_GE(step, reportsBeforeKill) << "every reported save is kept";
        StandInRun::ExpectSnapshotAt(GameDataMgr::ingameData, step);
        EXPECT_EQ(GameDataMgr::playerData.crystal, step) << "profile and snapshot from the same save";
        EXPECT_EQ(GameDataMgr::clearWaveID, step) << "cleared wave and snapshot from the same save";
        platform::Prefs::Shared().DeleteAll();
        platform::Prefs::Shared().Save();
    }
}

// Runs that each save a snapshot and then their result, killed wherever: a run is either still
// to continue and unpaid, or finished and paid, never both and never neither.
TEST_F(ProfileKillTest, KilledAtAnyMomentAroundResultsNeverPaysARunTwiceOrNotAtAll) {
    constexpr int kRunGold = 10;
    // The kill lands a little later each time, to fall into every part of a run's saves.
    for (int kill = 0; kill < 12; ++kill) {
        const int reportsBeforeKill = 1 + kill * 3;
        StartAgain();
        StandInRun run(engine->ActiveScene());
        SavingChild child([&run](const Report& report) {
            for (int runNumber = 1;; ++runNumber) {
                GameDataMgr::CancelIngameData();
                run.AddSavers();
                GameDataMgr::SetClearWave(runNumber);  // the run's number rides on its snapshot's save
                run.Play();
                GameDataMgr::SaveData(true);
                report(true);
                report(GameDataMgr::SaveRunResult(kRunGold));
            }
        });
        ASSERT_TRUE(child.WaitForReports(reportsBeforeKill));
        ::usleep(static_cast<useconds_t>(kill * 400));
        ASSERT_TRUE(child.Kill());

        StartAgain();
        const int runNumber = GameDataMgr::clearWaveID;
        EXPECT_GE(runNumber, (reportsBeforeKill + 1) / 2);
        const int paidRuns = GameDataMgr::isContinueState ? runNumber - 1 : runNumber;
        EXPECT_EQ(GameDataMgr::playerData.gold, PlayerData::kDefaultGold + kRunGold * paidRuns)
            << "run " << runNumber << (GameDataMgr::isContinueState ? " offered to continue" : " finished");
        platform::Prefs::Shared().DeleteAll();
        platform::Prefs::Shared().Save();
    }
}

}  // namespace
}  // namespace game
