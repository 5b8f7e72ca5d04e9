// The wave director: replacements, the end of a wave, the clear bonus, broken rows, and a run
// saved and continued.
#include "foundation/profile/ProfileKeys.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "stage/tests/StageTestRig.h"

#include <map>

namespace game {
namespace {

// Drives the wave director through a stage rig by scripting stage rows, killing enemies and
// stepping frames, then compares live enemies, kill counters, HUD records and saved run data with
// worked numbers. Small builders make rows whose kill target matches their entries, and a fixture
// puts them into the director before starting it. Parameterised tests cover replacements and clear
// bonuses; single tests cover rows with duplicate or unknown kinds. The continue tests play the
// stage's own rows, save through the director, reload the stage and check that counters and
// enemies carry on. Rows must be in place before the start, and the director needs a frame after a
// kill to announce a clear.
StageInfo::EnemyInfo Entry(std::string id, int totalCount, int maxCount, int level = 1) {
    return StageInfo::EnemyInfo{std::move(id), level, totalCount, maxCount, "normal"};
}

// The kill target is the sum of the entries' totals, so entries of 4 and 6 give 10. The sum is
// taken before the move, because the moved-from vector can no longer be relied on for its
// contents.
StageInfo::WaveInfo Wave(std::vector<StageInfo::EnemyInfo> entries) {
    StageInfo::WaveInfo wave;
    for (const StageInfo::EnemyInfo& entry : entries) {
        wave.nextKillCount += entry.totalCount;
    }
    wave.enemyInfos = std::move(entries);
    return wave;
}

struct WaveFixture : StageFixture {
    // Replaces the stage's rows before the start signal, as a table with these rows would.
    void StartWith(std::vector<StageInfo::WaveInfo> waves) {
        Director().stageInfo.waveInfos = std::move(waves);
        Start();
    }
    // The three frames let the director bring its first batch, so callers can check live enemies
    // straight after this returns.
    void Start() {
        Director().GameStart();
        engine.RunFrames(3);
    }
    // Kills the oldest enemy and lets the director see it.
    void KillAndStep() {
        ASSERT_TRUE(KillOldest());
        engine.RunFrame();
    }
};

// One row with a single kind. The list holds the live count expected after each kill, so its
// length doubles as the expected number of kills: 12 values mean the wave ends at kill 12.
struct ReplacementCase {
    const char*         why;
    int                 maxCount;
    int                 totalCount;
    std::vector<int>    liveAfterKill;      // its size is the kill that clears the wave
};

class ReplacementTest : public WaveFixture, public ::testing::WithParamInterface<ReplacementCase> {};

TEST_P(ReplacementTest, KillsBringReplacementsUntilTheWaveIsCleared) {
    const ReplacementCase& c = GetParam();
    StartWith({Wave({Entry("Walker", c.totalCount, c.maxCount)})});
    EXPECT_EQ(LiveEnemies(), c.maxCount) << "the first batch";
    const int clearingKill = static_cast<int>(c.liveAfterKill.size());
    for (int kill = 1; kill <= clearingKill; ++kill) {
        ASSERT_TRUE(KillOldest());
        // Checked before the next frame runs, so replacements have to arrive as part of the kill
        // itself. The banner below is checked only after a frame.
        EXPECT_EQ(LiveEnemies(), c.liveAfterKill[kill - 1]) << "after kill " << kill;
        engine.RunFrame();
        EXPECT_EQ(hud.clearBanners, kill == clearingKill ? 1 : 0) << "after kill " << kill;
    }
    EXPECT_EQ(Director().enemyCount, clearingKill);
}

// With a batch of 5 from 12, the first kill leaves 4 and brings the other 7, giving 11. With 15
// from 20, five kills each bring one of the remaining 5, so the count holds at 15 and then falls.
// With 8 against a total of 5, the wave is cleared at the fifth kill while 3 enemies still stand.
INSTANTIATE_TEST_SUITE_P(Rule, ReplacementTest, ::testing::Values(
    ReplacementCase{"a thin wave brings its rest at the first kill", 5, 12, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    ReplacementCase{"a crowded wave replaces one kill at a time", 15, 20,
                    {15, 15, 15, 15, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    ReplacementCase{"a batch above the total brings none and ends at the total", 8, 5, {7, 6, 5, 4, 3}}));

struct BonusCase {
    const char*         why;
    int                 bestBefore;
    int                 gold;
    int                 bestAfter;
};

// The folder is a member, so it exists before the test body runs and any bonus or best wave is
// stored.
class ClearBonusTest : public WaveFixture, public ::testing::WithParamInterface<BonusCase> {
protected:
    // An empty store: what is on disk after the clears is what the clears stored.
    const platform::ScopedDataFolder folder;
};

TEST_P(ClearBonusTest, OnlyANewBestWavePays) {
    const BonusCase& c = GetParam();
    // The old best has to be set before the stage starts, since each clear is measured against it.
    GameDataMgr::clearWaveID = c.bestBefore;
    StartWith({Wave({Entry("Walker", 1, 1)}), Wave({Entry("Walker", 1, 1)}), Wave({Entry("Walker", 1, 1)})});
    for (int wave = 1; wave <= 3; ++wave) {
        // The first pass finds its enemy at once; later passes wait out the break between waves,
        // which the 8 second limit leaves room for.
        ASSERT_TRUE(RunUntil([] { return LiveEnemies() == 1; }, 8.0f)) << "wave " << wave;
        KillAndStep();
        ASSERT_EQ(hud.clearBanners, wave);
    }
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.gold, c.gold) << "paid into the run's gold at the clear";
    EXPECT_EQ(GameDataMgr::clearWaveID, c.bestAfter);
    // When the best does not rise there is no new value to look for on disk. The default of 0
    // makes a missing key fail, because the expected best here is above 0.
    if (c.bestAfter > c.bestBefore) {
        // What a kill right after the clear leaves: the store's file, read by a connection of its own.
        const platform::Prefs disk(platform::Prefs::Shared().File());
        EXPECT_EQ(disk.GetInt(ProfileKeys::Main().clearWaveID, 0), c.bestAfter) << "stored at the clear";
    }
}

// Each clear pays 50 times its wave number if that number beats the best so far. From a best of 2,
// waves 1 and 2 pay nothing and wave 3 pays 150. A best of 5 is not lowered to 3.
INSTANTIATE_TEST_SUITE_P(Best, ClearBonusTest, ::testing::Values(
    BonusCase{"a first run pays 50 per wave number", 0, 50 + 100 + 150, 3},
    BonusCase{"only the waves beyond the best pay", 2, 150, 3},
    BonusCase{"reaching the best again pays nothing", 3, 0, 3},
    BonusCase{"a better best stays", 5, 0, 5}));

TEST_F(WaveFixture, TheSnapshotHoldsTheRowIndexWhileAWaveRuns) {
    StartWith({Wave({Entry("Walker", 1, 1)}), Wave({Entry("Walker", 1, 1)})});
    // The stored value counts rows from 0 while the label counts from 1, so "Wave 1" goes with 0
    // and "Wave 2" with 1.
    EXPECT_EQ(GameDataMgr::ingameData.enemyInfo.waveCount, 0);
    KillAndStep();
    ASSERT_TRUE(RunUntil([this] { return hud.waveLabels.size() == 2; }, 8.0f));
    EXPECT_EQ(hud.waveLabels, (std::vector<std::string>{"Wave 1", "Wave 2"}));
    EXPECT_EQ(GameDataMgr::ingameData.enemyInfo.waveCount, 1);
}

TEST_F(WaveFixture, ARowNamingAKindTwiceIsMergedWithALogLine) {
    // The capture has to exist before the start, because the line is logged while the wave is
    // being set up.
    platform::LogCapture log;
    StartWith({Wave({Entry("Walker", 4, 2), Entry("Walker", 6, 3)})});
    EXPECT_TRUE(log.Contains("Statge overlap Key : 0, Walker"));
    // Merging adds both fields: batches 2 + 3 put 5 on the field, and totals 4 + 6 make the 10
    // checked below.
    EXPECT_EQ(LiveEnemies(), 5);
    const EnemyMgr::EnemyCountInfo* walkers = Director().FindCount("Walker");
    ASSERT_NE(walkers, nullptr);
    EXPECT_EQ(walkers->info.totalCount, 10);
    for (int kill = 1; kill <= 10; ++kill) {
        EXPECT_EQ(hud.clearBanners, 0) << "before kill " << kill;
        KillAndStep();
    }
    EXPECT_EQ(hud.clearBanners, 1) << "ten kills, as the row's target says";
}

TEST_F(WaveFixture, AnUnknownKindIsWrittenOffSoTheWaveStillEnds) {
    platform::LogCapture log;
    StartWith({Wave({Entry("Nobody", 5, 2), Entry("Walker", 3, 1)})});
    EXPECT_TRUE(log.Contains("Nobody"));
    // The row asks for 8 kills; the 5 of the unknown kind are taken off, leaving the 3 walkers
    // that can really be killed.
    EXPECT_EQ(Director().nextEnemyCount, 3);
    EXPECT_EQ(LiveEnemies(), 1);
    EXPECT_EQ(hud.progressLabel, "0/3");
    for (int kill = 1; kill <= 3; ++kill) {
        KillAndStep();
    }
    EXPECT_EQ(hud.clearBanners, 1);
    EXPECT_EQ(hud.progressLabel, "3/3");
}

TEST_F(WaveFixture, AWaveOfOnlyUnknownKindsEndsAtOnceWithAFullBar) {
    platform::LogCapture log;
    StartWith({Wave({Entry("Nobody", 5, 2)})});
    // Writing off all 5 leaves a target of 0, which is already met, so the banner comes during the
    // start frames without a kill.
    EXPECT_EQ(hud.clearBanners, 1);
    EXPECT_EQ(hud.progressLabel, "0/0");
    EXPECT_FLOAT_EQ(hud.progressValue, 1.0f) << "no division by a zero target";
}

// The straggler is spawned beside the row's 12 walkers. Its death counts as a kill, but the
// walkers' count stays at 12, so none of the 8 still to come is used up.
TEST_F(WaveFixture, AKillOfAKindOutsideTheCrowdedWaveBringsNothing) {
    StartWith({Wave({Entry("Walker", 20, 12)})});
    NpcCharacter& straggler = Spawn("Spitter", {0.0f, 0.0f, 15.0f});
    ASSERT_EQ(LiveEnemies(), 13);
    Kill(straggler);
    EXPECT_EQ(LiveEnemies(), 12);
    EXPECT_EQ(Director().FindCount("Walker")->count, 12);
    EXPECT_EQ(Director().enemyCount, 1);
}

// ----------------------------------------------------------------------------- save and continue

struct SavedEnemy {
    std::string         id;
    int                 level;
    std::string         tag;
    int                 health;
    platform::Vector3   position;
};

// Copies plain values instead of keeping references, so the list can still be compared after the
// stage has been reloaded. It keeps the order of the enemy list, which the comparison by index
// relies on.
std::vector<SavedEnemy> ListedEnemies() {
    std::vector<SavedEnemy> listed;
    for (const platform::Ref<NpcCharacter>& enemy : EnemyMgr::enemyList) {
        listed.push_back({enemy->id, enemy->level, enemy->NpcTag, enemy->Health, enemy->GetTransform().Position()});
    }
    return listed;
}

struct ContinueFixture : WaveFixture {
    // Wave 1 of "Jpt" (12 walkers) cleared, its break over, and the given kills into wave 2.
    void PlayIntoWave2(int kills) {
        Start();
        for (int kill = 0; kill < 12; ++kill) {
            KillAndStep();
        }
        ASSERT_TRUE(RunUntil([this] { return hud.waveLabels.size() == 2; }, 8.0f));
        for (int kill = 0; kill < kills; ++kill) {
            KillAndStep();
        }
    }
    // The game scene again, continuing the stored run with a fresh director.
    void Continue() {
        // A fresh recorder starts with no labels and no banners, so everything it holds afterwards
        // comes from the continued run.
        hud = RecordingHud{};
        hud.Install();
        LoadStage(true);
        engine.RunFrames(3);
    }
};

TEST_F(ContinueFixture, ARunSavedMidWaveComesBackWithItsCountersAndEnemies) {
    PlayIntoWave2(5);
    // Damages one enemy so that its saved health differs from full health; otherwise a restore
    // that ignored the saved value would still pass.
    EnemyMgr::enemyList.front()->Hit(5, HitType::Normal, false, false);
    RunFor(1.0f);
    Director().SaveData(false);
    const IngameEnemyInfo saved = GameDataMgr::ingameData.enemyInfo;
    const std::vector<SavedEnemy> before = ListedEnemies();
    EXPECT_EQ(saved.waveCount, 1) << "the row index";
    // Targets and kills run on across waves: 12 from the first plus 20 from the second give 32,
    // and 12 + 5 kills give 17.
    EXPECT_EQ(saved.nextEnemyCount, 12 + 20);
    EXPECT_EQ(saved.enemyCount, 17);
    // These are the enemies brought so far, dead ones included: 4 + 16 = 20, less the 5 killed in
    // this wave, leaves the 15 listed below.
    EXPECT_EQ(saved.enemyCounts, (std::map<std::string, std::int32_t>{{"Officer", 4}, {"Walker", 16}}));
    ASSERT_EQ(before.size(), 15u);

    Continue();
    EnemyMgr& director = Director();
    EXPECT_EQ(director.nextEnemyCount, 32);
    EXPECT_EQ(director.enemyCount, 17);
    EXPECT_EQ(director.waveCount, 1);
    EXPECT_EQ(director.waitingTime, 0.0f);
    EXPECT_EQ(director.fieldEnemyCount, 15) << "restored enemies stand on the field";
    EXPECT_EQ(director.FindCount("Walker")->count, 16);
    EXPECT_EQ(director.FindCount("Officer")->count, 4);
    EXPECT_EQ(hud.waveLabels, std::vector<std::string>{"Wave 2"});
    const std::vector<SavedEnemy> after = ListedEnemies();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, before[i].id) << i;
        EXPECT_EQ(after[i].level, before[i].level) << i;
        EXPECT_EQ(after[i].tag, before[i].tag) << i;
        EXPECT_EQ(after[i].health, before[i].health) << i << ": saved health, not full health";
        // Positions get a tolerance because frames have already run since the reload.
        EXPECT_LT((after[i].position - before[i].position).Magnitude(), 0.5f) << i;
    }

    // 17 kills are already counted, so 15 more reach 32. The banner must stay away until the last
    // of them.
    for (int kill = 0; kill < 15; ++kill) {
        EXPECT_EQ(hud.clearBanners, 0);
        KillAndStep();
    }
    EXPECT_EQ(hud.clearBanners, 1) << "the wave ends at its saved target";
    ASSERT_TRUE(RunUntil([this] { return hud.waveLabels.size() == 2; }, 8.0f));
    EXPECT_EQ(hud.waveLabels.back(), "Wave 3");
}

TEST_F(ContinueFixture, ARunSavedInABreakFinishesTheBreakThenBeginsTheNextWave) {
    Start();
    for (int kill = 0; kill < 12; ++kill) {
        KillAndStep();
    }
    RunFor(2.0f);
    Director().SaveData(false);
    const IngameEnemyInfo saved = GameDataMgr::ingameData.enemyInfo;
    EXPECT_EQ(saved.waveCount, 0);
    // Two seconds into the break about three remain, so the whole break is about five.
    EXPECT_NEAR(saved.waitingTime, 3.0f, 0.1f);
    EXPECT_TRUE(saved.enemyInfos.empty());

    Continue();
    EXPECT_EQ(Director().waveCount, 0);
    // Kills equal the target because the first wave is already cleared; the row index stays at 0
    // until the break ends.
    EXPECT_EQ(Director().enemyCount, 12);
    EXPECT_EQ(Director().nextEnemyCount, 12);
    EXPECT_NEAR(Director().waitingTime, saved.waitingTime, 0.1f);
    // Stops 0.3 seconds short of the end to show the wave has not begun, then runs 0.6 more to
    // pass it by about the same margin.
    RunFor(saved.waitingTime - 0.3f);
    EXPECT_TRUE(hud.waveLabels.empty()) << "still resting";
    RunFor(0.6f);
    EXPECT_EQ(hud.waveLabels, std::vector<std::string>{"Wave 2"});
    EXPECT_EQ(LiveEnemies(), 8);
    EXPECT_EQ(Director().nextEnemyCount, 32);
}

TEST_F(ContinueFixture, AContinueWithoutAKindsCountOrWithALostEnemyStillAddsUp) {
    PlayIntoWave2(1);
    Director().SaveData(false);
    // A reference, unlike the copies in the tests above: the edits below must reach the stored run
    // that the continue reads.
    IngameEnemyInfo& saved = GameDataMgr::ingameData.enemyInfo;
    const std::size_t listed = saved.enemyInfos.size();
    saved.enemyCounts.erase("Officer");
    // Copied before the push, so the new entry differs from a real saved enemy only in its unknown
    // id. The size was taken earlier and leaves this extra entry out.
    EnemyInfo lost = saved.enemyInfos.front();
    lost.id = "Nobody";
    saved.enemyInfos.push_back(lost);
    saved.enemyInfos.front().health = 100000;

    platform::LogCapture log;
    Continue();
    EXPECT_TRUE(log.Contains("Nobody"));
    EXPECT_EQ(EnemyMgr::enemyList.size(), listed);
    // The unknown enemy is taken off the saved target, giving 31; otherwise the wave would wait
    // for a kill that cannot happen.
    EXPECT_EQ(Director().nextEnemyCount, 32 - 1) << "the enemy that could not come back is not waited for";
    EXPECT_EQ(Director().FindCount("Officer")->count, 2) << "a missing count takes the batch size";
    EXPECT_EQ(EnemyMgr::enemyList.front()->Health, EnemyMgr::enemyList.front()->MaxHealth) << "clamped to the maximum";
}

}  // namespace
}  // namespace game
