/*
 * Exercises GameDataMgr's saving and loading against a real preferences file, checking both what
 * stays in memory and what reaches the disk. Most cases load, let a StandInRun add savers and play
 * some steps, then trigger a save through an engine event or a direct call. The outcome is read
 * either through a second Prefs on the same file or by restarting and loading again. GameDataMgr's
 * state is static, so it is reset before and after each test, and a restart reads nothing back
 * until the test calls LoadData.
 */
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RankingList.h"
#include "foundation/profile/RecordPrefs.h"
#include "foundation/tests/SampleRecords.h"
#include "foundation/tests/StandInRun.h"
#include "foundation/util/CustomMathf.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/crypto/Base64.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace game {
namespace {

using testing::StandInRun;

// Two key sets share one store. Pause, quit and result saves write under kMain, the manual save
// writes its records under kSlot, and the cleared wave goes to both.
constexpr ProfileKeys kMain = ProfileKeys::Main();
constexpr ProfileKeys kSlot = ProfileKeys::UserSave();

// Looked up on every call and not kept in a reference, because Restart closes the shared store and
// a reference held across it would point at the closed one.
platform::Prefs& Store() {
    return platform::Prefs::Shared();
}

// Each test starts as a first start on an empty store in a folder of its own.
struct ProfilePersistenceTest : ::testing::Test {
    // Declared before the engine on purpose: members are built in order and destroyed in reverse,
    // so the folder is in place before the engine starts and stays until the engine is gone.
    platform::ScopedDataFolder        folder;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();

    // LoadData is left to each test, so a test can first put its own contents into the store.
    void SetUp() override { GameDataMgr::ResetAll(); }
    // Runs before the fixture's members are destroyed, so savers and gates held in static state
    // are dropped while the engine still exists.
    void TearDown() override { GameDataMgr::ResetAll(); }

    // As after the process ended: only what reached the file is left.
    void Restart() {
        // The old engine is released explicitly because assigning the new one directly would build
        // it while the old one still lived. A StandInRun made earlier belongs to the old engine's
        // scene, so after a restart a test needs a new one. Loading is left to the caller.
        engine.reset();
        platform::Prefs::CloseShared();
        GameDataMgr::ResetAll();
        engine = std::make_unique<platform::Engine>();
    }
    // An empty store and a first start again, for the next case of a table.
    void Wipe() {
        Store().DeleteAll();
        // The deletion has to be flushed before the restart. Left pending in memory, it would be
        // lost when the store closes and the next case would find the old keys again.
        Store().Save();
        Restart();
    }
    // What the file holds now, through a connection of its own.
    static platform::Prefs OnDisk() { return platform::Prefs(Store().File()); }

    // Gives an empty optional when the stored text does not decode as T, so callers assert on the
    // result before they look inside it.
    template <SerializableRecord T>
    static std::optional<T> ReadOnDisk(std::string_view key) {
        const platform::Prefs disk = OnDisk();
        return CustomMathf::DeserializeFromString<T>(disk.GetString(key));
    }
};

TEST_F(ProfilePersistenceTest, FirstStartOnAnEmptyStoreGivesEveryDefault) {
    GameDataMgr::LoadData();
    EXPECT_TRUE(GameDataMgr::_instance) << "the data keeper exists";
    EXPECT_EQ(GameDataMgr::playerData.gold, PlayerData::kDefaultGold);
    // Only the length is checked, because the id is drawn anew and has no fixed value to compare
    // with.
    EXPECT_EQ(GameDataMgr::playerData.uuid.size(), PlayerData::kUuidLength) << "a new profile draws its id";
    EXPECT_EQ(GameDataMgr::optionData, OptionInfo{});
    EXPECT_TRUE(GameDataMgr::rankingDatas.empty());
    EXPECT_EQ(GameDataMgr::ingameData, IngameData{});
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_EQ(GameDataMgr::stageID, 4) << "the game scene of the Christmas lobby";
    EXPECT_EQ(GameDataMgr::clearWaveID, 0);
    EXPECT_FALSE(GameDataMgr::IsUserSaveData());
    EXPECT_EQ(GameDataMgr::GetUserDirectSaveDate(), "");
}

TEST_F(ProfilePersistenceTest, EveryRecordRoundTripsThroughTheStore) {
    GameDataMgr::LoadData();
    StandInRun run(engine->ActiveScene());
    run.Play(7);
    const PlayerData profile = testing::SampleProfile();
    GameDataMgr::playerData = profile;
    GameDataMgr::optionData = testing::SampleOptions();
    GameDataMgr::rankingDatas = {testing::SampleRanking(900), testing::SampleRanking(300), RankingInfo{}};
    IngameData snapshot = testing::SampleSnapshot();
    // Assigning the sample replaces the whole of ingameData, including what playing had put there.
    // Gold and score are therefore set to their values at step 7, so that the check after the
    // restart finds one consistent run.
    snapshot.playerInfo.gold = StandInRun::GoldAt(7);
    snapshot.playerInfo.score = StandInRun::ScoreAt(7);
    GameDataMgr::ingameData = snapshot;
    // Deliberately 5 and not 4: an empty store also yields 4, so a stage lost on the way would go
    // unnoticed.
    GameDataMgr::stageID = 5;
    GameDataMgr::SetClearWave(12);
    // One pause event has to carry everything set above to the file, since nothing else flushes
    // before the restart.
    engine->SendApplicationPause(true);

    Restart();
    GameDataMgr::LoadData();
    EXPECT_EQ(GameDataMgr::playerData, profile);
    EXPECT_EQ(GameDataMgr::optionData, testing::SampleOptions());
    ASSERT_EQ(GameDataMgr::rankingDatas.size(), 3u);
    EXPECT_EQ(GameDataMgr::rankingDatas[0], testing::SampleRanking(900));
    EXPECT_EQ(GameDataMgr::rankingDatas[2], RankingInfo{});
    StandInRun::ExpectSnapshotAt(GameDataMgr::ingameData, 7);
    EXPECT_EQ(GameDataMgr::ingameData.enemyInfo.enemyInfos, snapshot.enemyInfo.enemyInfos) << "fields no saver touched";
    EXPECT_EQ(GameDataMgr::ingameData.abilitySelectionList, snapshot.abilitySelectionList);
    EXPECT_TRUE(GameDataMgr::isContinueState) << "a stored snapshot is offered to continue";
    EXPECT_EQ(GameDataMgr::stageID, 5);
    EXPECT_EQ(GameDataMgr::clearWaveID, 12);
    EXPECT_EQ(OnDisk().GetInt(kMain.quitLoadLevel), static_cast<int>(Scene::Ingame));
}

TEST_F(ProfilePersistenceTest, LoadDataReadsTheStoreOncePerProcess) {
    GameDataMgr::LoadData();
    GameDataMgr::playerData.gold = 5;
    // Written straight into the shared store that LoadData uses, so a second read would pick it up
    // even without a flush and replace the 5.
    RecordPrefs::Write(Store(), kMain.playerData, testing::SampleProfile());
    GameDataMgr::LoadData();
    EXPECT_EQ(GameDataMgr::playerData.gold, 5) << "the profile in memory wins over the store";
}

// A continue loads stageID, so only a game scene may come out of the store.
TEST_F(ProfilePersistenceTest, AStoredStageThatIsNoGameSceneMeansTheDefaultGameScene) {
    // An empty stored value means the key is never written. Of the stored numbers only 4 and 5 are
    // kept; the neighbours 3 and 6, a negative number and INT_MAX all come out as 4.
    const struct {
        std::optional<int> stored;
        int                stageID;
    } cases[] = {{std::nullopt, 4}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 5}, {6, 4}, {-7, 4}, {INT_MAX, 4}};
    for (const auto& c : cases) {
        Wipe();
        if (c.stored) {
            Store().SetInt(kMain.stageID, *c.stored);
            Store().SetInt(kSlot.stageID, *c.stored);
            Store().Save();
        }
        GameDataMgr::LoadData();
        EXPECT_EQ(GameDataMgr::stageID, c.stageID) << c.stored.value_or(-99);
        // 99 is a marker that no load produces. With 6 in the slot the manual load turns it into
        // 4, with 5 into 5, and with no stage stored it stays 99, so a missing key leaves the
        // stage in memory alone.
        GameDataMgr::stageID = 99;
        GameDataMgr::UserDirectLoadData();
        EXPECT_EQ(GameDataMgr::stageID, c.stored ? c.stageID : 99) << "manual slot, " << c.stored.value_or(-99);
    }
}

enum class AppEvent { Pause, Resume, Quit };

// One row of the pause and quit table. An empty chain also means that no snapshot may be on disk,
// so the row needs no separate column for it.
struct PauseCase {
    const char*              why;
    Scene                    scene;
    bool                     savers;
    bool                     gateOpen;  // alive, no result screen
    AppEvent                 event;
    bool                     profileWritten;
    std::vector<std::string> chain;  // the savers' calls; the snapshot is written exactly after them
};

// Covers the conditions for a snapshot one by one: the scene, the presence of savers, the gate and
// the kind of event. The profile depends on fewer of them: it is also written in the lobby and
// with the gate closed, but not in the logo scene or on resume.
TEST_F(ProfilePersistenceTest, PauseAndQuitWriteTheSnapshotOnlyInALiveRunAfterTheChainInOrder) {
    const std::vector<std::string> onPause = {"player pause", "enemies pause", "abilities pause"};
    const std::vector<std::string> onQuit = {"player quit", "enemies quit", "abilities quit"};
    const PauseCase cases[] = {
        {"logo scene writes nothing", Scene::Logo, false, true, AppEvent::Pause, false, {}},
        {"lobby writes the profile, no snapshot", Scene::Lobby, false, true, AppEvent::Pause, true, {}},
        {"Christmas lobby likewise", Scene::Lobby_X_MAS, false, true, AppEvent::Quit, true, {}},
        {"savers left over in the lobby are not run", Scene::Lobby, true, true, AppEvent::Pause, true, {}},
        {"live run, pause", Scene::Ingame, true, true, AppEvent::Pause, true, onPause},
        {"live run, quit", Scene::Ingame, true, true, AppEvent::Quit, true, onQuit},
        {"coming back from the background saves nothing", Scene::Ingame, true, true, AppEvent::Resume, false, {}},
        {"game scene with no saver yet", Scene::Ingame, false, true, AppEvent::Pause, true, {}},
        {"player dead or result shown", Scene::Ingame, true, false, AppEvent::Pause, true, {}},
    };
    for (const PauseCase& c : cases) {
        Wipe();
        GameDataMgr::LoadData();
        std::optional<StandInRun> run;
        if (c.savers) {
            run.emplace(engine->ActiveScene());
            run->Play(4);
        }
        // Scene and gate are set after the run is built, so the values of the case are the ones in
        // force when the event arrives, whatever the run set up itself.
        GameDataMgr::currentLoadLevel = c.scene;
        GameDataMgr::ingameSaveGate = [&c] { return c.gateOpen; };

        switch (c.event) {
            case AppEvent::Pause:  engine->SendApplicationPause(true); break;
            case AppEvent::Resume: engine->SendApplicationPause(false); break;
            case AppEvent::Quit:   engine->SendApplicationQuit(); break;
        }

        const platform::Prefs disk = OnDisk();
        // Wipe left the file empty, so a key found here was written by this event. The logo and
        // resume rows also show that LoadData alone does not put a new profile on disk.
        EXPECT_EQ(disk.HasKey(kMain.playerData), c.profileWritten) << c.why;
        EXPECT_EQ(disk.HasKey(kMain.rankingData), c.profileWritten) << c.why;
        if (c.profileWritten) {
            EXPECT_EQ(disk.GetInt(kMain.quitLoadLevel, -1), static_cast<int>(c.scene)) << c.why;
        }
        // Comparing whole vectors checks the order as well as the set of calls: a quit in a live
        // run must give player, enemies, abilities. Without a run the expected list is empty too.
        EXPECT_EQ(run ? run->Calls() : std::vector<std::string>{}, c.chain) << c.why;
        EXPECT_EQ(disk.HasKey(kMain.ingameData), !c.chain.empty()) << c.why;
        if (!c.chain.empty()) {
            const std::optional<IngameData> stored = ReadOnDisk<IngameData>(kMain.ingameData);
            ASSERT_TRUE(stored) << c.why;
            StandInRun::ExpectSnapshotAt(*stored, 4);
        }
    }
}

TEST_F(ProfilePersistenceTest, SaversOfAGameSceneLeftBehindAreDropped) {
    GameDataMgr::LoadData();
    StandInRun left(engine->ActiveScene());
    left.Play(2);
    // Destroys the owners of the savers while their callbacks are still registered, as when a
    // scene is left without cancelling the run.
    platform::Object::DestroyImmediate(&left.Managers());
    EXPECT_FALSE(GameDataMgr::IsIngameSaveLive()) << "no saver is alive";
    engine->SendApplicationPause(true);
    EXPECT_FALSE(OnDisk().HasKey(kMain.ingameData));

    StandInRun reloaded(engine->ActiveScene());
    reloaded.Play(3);
    engine->SendApplicationPause(true);
    // Three and not six: the savers of the destroyed scene are out of the list by now, and only
    // those of the reloaded one remain.
    EXPECT_EQ(GameDataMgr::ingameSaveCallback.size(), 3u);
    EXPECT_TRUE(left.Calls().empty());
    EXPECT_EQ(reloaded.Calls().size(), 3u);
}

// One damaged record: the text stored under key and the check that its defaults are in place once
// LoadData has run.
struct CorruptCase {
    const char*           why;
    std::string_view      key;
    std::string           text;
    std::function<void()> expectDefaults;
};

// Drops the last three bytes of the decoded record and encodes the rest again, so 40 bytes become
// 37. The result is still valid Base64, which moves the failure from the text decoding to the
// reading of the record. The text passed in must be Base64 of at least three bytes, or the
// subtraction would wrap.
std::string CutShort(const std::string& text) {
    std::vector<std::uint8_t> bytes = platform::Base64::Decode(text).value();
    bytes.resize(bytes.size() - 3);
    return platform::Base64::Encode(bytes);
}

TEST_F(ProfilePersistenceTest, UndecodableRecordIsBackedUpAndItsDefaultsUsed) {
    // The id is copied from the actual profile because it differs each time. All other fields must
    // equal the defaults, and the id is then checked by its length.
    const auto newProfile = [] {
        PlayerData expected;
        expected.uuid = GameDataMgr::playerData.uuid;
        EXPECT_EQ(GameDataMgr::playerData, expected);
        EXPECT_EQ(GameDataMgr::playerData.uuid.size(), PlayerData::kUuidLength);
    };
    // The rows fail at different depths: text that is no Base64, a well-formed record of another
    // type, a record that ends too early, and bytes that form no record.
    const CorruptCase cases[] = {
        {"profile that is not Base64", kMain.playerData, "%%% not a record %%%", newProfile},
        {"profile key holding the options", kMain.playerData, CustomMathf::SerializeToString(testing::SampleOptions()),
         newProfile},
        {"options cut short", kMain.optionData, CutShort(CustomMathf::SerializeToString(testing::SampleOptions())),
         [] { EXPECT_EQ(GameDataMgr::optionData, OptionInfo{}); }},
        {"ranking of bytes that mean nothing", kMain.rankingData, platform::Base64::Encode(std::vector<std::uint8_t>{1, 2, 3}),
         [] { EXPECT_TRUE(GameDataMgr::rankingDatas.empty()); }},
        {"snapshot cut short", kMain.ingameData, CutShort(CustomMathf::SerializeToString(testing::SampleSnapshot())),
         [] {
             EXPECT_EQ(GameDataMgr::ingameData, IngameData{});
             EXPECT_FALSE(GameDataMgr::isContinueState) << "nothing to continue";
         }},
    };
    for (const CorruptCase& c : cases) {
        Wipe();
        Store().SetString(c.key, c.text);
        Store().Save();
        // The damaged text must be in the file before this restart, so that LoadData meets it as a
        // new process would.
        Restart();

        platform::LogCapture log;
        GameDataMgr::LoadData();
        c.expectDefaults();
        EXPECT_TRUE(log.Contains(c.key)) << c.why;
        const std::string backupKey = RecordPrefs::BackupKey(c.key, 1);
        {
            // Read before any save is made, so LoadData itself must have flushed the move to the
            // backup key. The block ends this connection before SaveData writes through the shared
            // store.
            const platform::Prefs disk = OnDisk();
            EXPECT_EQ(disk.GetString(backupKey), c.text) << c.why << ": backed up at once";
            EXPECT_FALSE(disk.HasKey(c.key)) << c.why << ": moved, so it is not read again";
        }

        GameDataMgr::currentLoadLevel = Scene::Lobby;
        GameDataMgr::SaveData(false);
        const platform::Prefs disk = OnDisk();
        EXPECT_EQ(disk.GetString(backupKey), c.text) << c.why << ": saving the defaults leaves the backup";
        // For the snapshot row this holds because the key stays absent: a save in the lobby writes
        // no snapshot.
        EXPECT_NE(disk.GetString(c.key), c.text) << c.why;
    }
}

TEST_F(ProfilePersistenceTest, EachNewUndecodableTextGetsABackupOfItsOwn) {
    const std::string first = "first broken text";
    const std::string second = "second broken text";
    platform::LogCapture log;
    // There is no wipe between the passes, so backups pile up. The first pass fills backup 1, the
    // second finds the same text already kept there and adds nothing, and the third fills backup
    // 2, leaving number 3 unused.
    for (const std::string& text : {first, first, second}) {
        Store().SetString(kMain.playerData, text);
        Store().Save();
        Restart();
        GameDataMgr::LoadData();
    }
    const platform::Prefs disk = OnDisk();
    EXPECT_EQ(disk.GetString(RecordPrefs::BackupKey(kMain.playerData, 1)), first);
    EXPECT_EQ(disk.GetString(RecordPrefs::BackupKey(kMain.playerData, 2)), second) << "the same text is kept once";
    EXPECT_FALSE(disk.HasKey(RecordPrefs::BackupKey(kMain.playerData, 3)));
}

TEST_F(ProfilePersistenceTest, RecordStoredAsANumberIsIgnoredWithALogLine) {
    // Here the type is wrong and not just the content: the key holds an integer, so there is no
    // text to decode. Loading still has to end with default options and name the key in the log.
    Store().SetInt(kMain.optionData, 7);
    Store().Save();
    Restart();
    platform::LogCapture log;
    GameDataMgr::LoadData();
    EXPECT_EQ(GameDataMgr::optionData, OptionInfo{});
    EXPECT_TRUE(log.Contains("OptionData"));
}

TEST_F(ProfilePersistenceTest, ResultSavePaysTheRunAndDeletesTheSnapshotInOneFlush) {
    GameDataMgr::LoadData();
    // An earlier, higher score gives the new entry something to be ranked against.
    GameDataMgr::rankingDatas = {testing::SampleRanking(1000)};
    StandInRun run(engine->ActiveScene());
    run.Play(3);
    // Puts a snapshot on disk first, so that its absence after the result save is a real deletion.
    engine->SendApplicationPause(true);
    ASSERT_TRUE(OnDisk().HasKey(kMain.ingameData));

    const int runGold = StandInRun::GoldAt(3) + 20;  // the wave bonus is the result screen's
    EXPECT_TRUE(GameDataMgr::SaveRunResult(runGold));
    EXPECT_FALSE(Store().HasUnsavedChanges()) << "everything went out in the one flush";
    {
        const platform::Prefs disk = OnDisk();
        EXPECT_FALSE(disk.HasKey(kMain.ingameData));
        const std::optional<PlayerData> profile = ReadOnDisk<PlayerData>(kMain.playerData);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->gold, PlayerData::kDefaultGold + runGold);
        const std::optional<RankingList> ranking = ReadOnDisk<RankingList>(kMain.rankingData);
        ASSERT_TRUE(ranking);
        ASSERT_EQ(ranking->entries.size(), 2u);
        // The run stands at index 1, behind the entry with 1000 that was there before.
        EXPECT_EQ(ranking->entries[1].score, StandInRun::ScoreAt(3));
    }
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_EQ(GameDataMgr::ingameData.playerInfo.score, StandInRun::ScoreAt(3)) << "the result screen still shows the run";

    // The earlier pause has already recorded three calls, so the list is emptied to let the next
    // check see only what this second pause does.
    run.ClearCalls();
    engine->SendApplicationPause(true);
    EXPECT_TRUE(run.Calls().empty()) << "the run's savers are not run after its result";
    EXPECT_FALSE(OnDisk().HasKey(kMain.ingameData));

    platform::LogCapture log;
    // The result can be booked once per run. The repeat returns false and leaves the gold at the
    // default plus a single runGold, and the ranking at two entries.
    EXPECT_FALSE(GameDataMgr::SaveRunResult(runGold)) << "a second result save pays nothing";
    EXPECT_EQ(GameDataMgr::playerData.gold, PlayerData::kDefaultGold + runGold);
    EXPECT_EQ(GameDataMgr::rankingDatas.size(), 2u);

    Restart();
    GameDataMgr::LoadData();
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_EQ(GameDataMgr::playerData.gold, PlayerData::kDefaultGold + runGold);
}

TEST_F(ProfilePersistenceTest, NextRunSavesItsSnapshotAgainAfterTheResultWasLeft) {
    GameDataMgr::LoadData();
    StandInRun first(engine->ActiveScene());
    first.Play(1);
    GameDataMgr::SaveRunResult(StandInRun::GoldAt(1));
    // Needed between the two runs: after a result, pauses no longer run savers. Cancelling drops
    // the first run's savers and lets the second run's snapshot be saved again.
    GameDataMgr::CancelIngameData();
    EXPECT_TRUE(GameDataMgr::ingameSaveCallback.empty());

    // The first run object is still alive here, so a snapshot at step 2 also shows that its savers
    // at step 1 no longer take part.
    StandInRun second(engine->ActiveScene());
    second.Play(2);
    EXPECT_TRUE(GameDataMgr::IsIngameSaveLive());
    engine->SendApplicationPause(true);
    const std::optional<IngameData> stored = ReadOnDisk<IngameData>(kMain.ingameData);
    ASSERT_TRUE(stored);
    StandInRun::ExpectSnapshotAt(*stored, 2);
}

TEST_F(ProfilePersistenceTest, ResultOfARunFromTheManualSlotZeroesOnlyTheSlotGold) {
    GameDataMgr::LoadData();
    StandInRun run(engine->ActiveScene());
    run.Play(4);
    GameDataMgr::UserDirectSaveData();
    const std::optional<IngameData> before = ReadOnDisk<IngameData>(kSlot.ingameData);
    ASSERT_TRUE(before);
    ASSERT_EQ(before->playerInfo.gold, StandInRun::GoldAt(4));

    // Marks the run as one that came out of the manual slot, which is what makes the result save
    // touch the slot at all.
    GameDataMgr::IsLoadedGame = true;
    ASSERT_TRUE(GameDataMgr::SaveRunResult(StandInRun::GoldAt(4)));
    const std::optional<IngameData> after = ReadOnDisk<IngameData>(kSlot.ingameData);
    ASSERT_TRUE(after);
    // Built from the slot's earlier contents with one field changed, so the comparison fails if
    // the result save alters anything besides the gold.
    IngameData expected = *before;
    expected.playerInfo.gold = 0;
    EXPECT_EQ(*after, expected);
}

TEST_F(ProfilePersistenceTest, AfterCancelIngameDataARestartOffersNoContinue) {
    GameDataMgr::LoadData();
    // Item, skill and the gate below are given values first, because checking that they are
    // cleared would prove nothing if they started out empty.
    GameDataMgr::playerData.selectItem = {"item001"};
    GameDataMgr::playerData.selectSkills = {"Skill01"};
    StandInRun run(engine->ActiveScene());
    run.Play(2);
    engine->SendApplicationPause(true);

    GameDataMgr::ingameSaveGate = [] { return true; };
    GameDataMgr::CancelIngameData();
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_TRUE(GameDataMgr::ingameSaveCallback.empty());
    EXPECT_FALSE(GameDataMgr::ingameSaveGate);
    EXPECT_TRUE(GameDataMgr::playerData.selectItem.empty());
    EXPECT_TRUE(GameDataMgr::playerData.selectSkills.empty());
    EXPECT_EQ(GameDataMgr::ingameData, IngameData{});

    // No save is called between the cancel and this restart, so CancelIngameData has to remove the
    // stored snapshot from the file itself.
    Restart();
    GameDataMgr::LoadData();
    EXPECT_FALSE(GameDataMgr::isContinueState);
}

TEST_F(ProfilePersistenceTest, RewardReachesTheFileAtOnce) {
    // The None row expects success as well, with both gold and crystal unchanged.
    const struct {
        GoodsType type;
        int       amount;
        int       gold;
        int       crystal;
    } cases[] = {
        {GoodsType::Crystal, 15, PlayerData::kDefaultGold, PlayerData::kDefaultCrystal + 15},
        {GoodsType::Gold, 340, PlayerData::kDefaultGold + 340, PlayerData::kDefaultCrystal},
        {GoodsType::None, 99, PlayerData::kDefaultGold, PlayerData::kDefaultCrystal},
    };
    for (const auto& c : cases) {
        Wipe();
        GameDataMgr::LoadData();
        StandInRun run(engine->ActiveScene());
        run.Play(1);
        engine->SendApplicationPause(true);
        // Moves the run in memory on to step 2 while the file still holds step 1. A reward that
        // saved the run too would therefore show up as a snapshot at step 2.
        run.Play(1);

        EXPECT_TRUE(GameDataMgr::AddReward(c.type, c.amount));
        const std::optional<PlayerData> profile = ReadOnDisk<PlayerData>(kMain.playerData);
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->gold, c.gold) << static_cast<int>(c.type);
        EXPECT_EQ(profile->crystal, c.crystal) << static_cast<int>(c.type);
        const std::optional<IngameData> stored = ReadOnDisk<IngameData>(kMain.ingameData);
        ASSERT_TRUE(stored);
        StandInRun::ExpectSnapshotAt(*stored, 1);  // the snapshot stays as the last pause left it
    }
}

TEST_F(ProfilePersistenceTest, ManualSlotKeepsTheRunAndLoadingItLeavesTheGoodsAlone) {
    GameDataMgr::LoadData();
    GameDataMgr::stageID = 4;
    StandInRun run(engine->ActiveScene());
    run.Play(6);
    GameDataMgr::UserDirectSaveData();
    // A manual save runs the same chain as quitting does, not the pause chain.
    EXPECT_EQ(run.Calls(), (std::vector<std::string>{"player quit", "enemies quit", "abilities quit"}));
    EXPECT_TRUE(GameDataMgr::IsUserSaveData());
    // The pattern fixes the layout only, as in 01/02/2000 03:04:05, since the actual time differs
    // on each run.
    EXPECT_TRUE(std::regex_match(GameDataMgr::GetUserDirectSaveDate(),
                                 std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << GameDataMgr::GetUserDirectSaveDate();
    {
        const platform::Prefs disk = OnDisk();
        EXPECT_FALSE(disk.HasKey(kMain.ingameData)) << "the manual slot writes its own keys only";
        EXPECT_EQ(disk.GetInt(kSlot.quitLoadLevel), static_cast<int>(Scene::Ingame));
        for (const std::string_view key : {kSlot.playerData, kSlot.optionData, kSlot.rankingData}) {
            EXPECT_TRUE(disk.HasKey(key)) << key;
        }
    }

    Restart();
    GameDataMgr::LoadData();
    // Gold and pet are changed after the slot was written, so a load that also brought back the
    // slot's profile would overwrite them and be noticed.
    GameDataMgr::playerData.gold = 42;
    GameDataMgr::playerData.possessPet = {"Dog"};
    GameDataMgr::UserDirectLoadData();
    StandInRun::ExpectSnapshotAt(GameDataMgr::ingameData, 6);
    EXPECT_EQ(GameDataMgr::stageID, 4);
    EXPECT_TRUE(GameDataMgr::isContinueState);
    EXPECT_EQ(GameDataMgr::playerData.gold, 42);
    EXPECT_EQ(GameDataMgr::playerData.possessPet, std::vector<std::string>{"Dog"});
}

TEST_F(ProfilePersistenceTest, ManualSaveInTheLobbyOrLogo) {
    GameDataMgr::LoadData();
    GameDataMgr::currentLoadLevel = Scene::Logo;
    GameDataMgr::UserDirectSaveData();
    EXPECT_FALSE(GameDataMgr::IsUserSaveData()) << "nothing in the logo scene";
    // With no slot stored the load has to be a no-op, and above all must not switch on the
    // continue state.
    GameDataMgr::UserDirectLoadData();
    EXPECT_FALSE(GameDataMgr::isContinueState) << "no slot, no load";

    GameDataMgr::currentLoadLevel = Scene::Lobby;
    GameDataMgr::UserDirectSaveData();
    EXPECT_TRUE(OnDisk().HasKey(kSlot.playerData));
    EXPECT_FALSE(OnDisk().HasKey(kSlot.ingameData)) << "no run in the lobby";
    GameDataMgr::UserDirectLoadData();
    EXPECT_EQ(GameDataMgr::ingameData, IngameData{});
    // Unlike LoadData, which offers to continue only when a snapshot was stored, loading the slot
    // sets the continue state even when the slot holds no run.
    EXPECT_TRUE(GameDataMgr::isContinueState);
}

TEST_F(ProfilePersistenceTest, ManualSaveAfterTheRunEndedKeepsNoRun) {
    GameDataMgr::LoadData();
    StandInRun run(engine->ActiveScene());
    run.Play(2);
    // A closed gate stands for a run that is over. The manual save still writes the profile, but
    // it neither runs the savers nor stores a snapshot.
    GameDataMgr::ingameSaveGate = [] { return false; };
    GameDataMgr::UserDirectSaveData();
    EXPECT_TRUE(run.Calls().empty());
    EXPECT_TRUE(OnDisk().HasKey(kSlot.playerData));
    EXPECT_FALSE(OnDisk().HasKey(kSlot.ingameData));
}

TEST_F(ProfilePersistenceTest, ClearWaveGoesToBothSlotsAtTheNextFlush) {
    GameDataMgr::LoadData();
    GameDataMgr::SetClearWave(9);
    EXPECT_EQ(GameDataMgr::clearWaveID, 9);
    EXPECT_FALSE(OnDisk().HasKey(kMain.clearWaveID)) << "no flush of its own";
    // SetClearWave only leaves its two values pending in the shared store, so whichever flush
    // comes next carries them out, here that of the profile.
    GameDataMgr::SaveProfile();
    const platform::Prefs disk = OnDisk();
    EXPECT_EQ(disk.GetInt(kMain.clearWaveID), 9);
    EXPECT_EQ(disk.GetInt(kSlot.clearWaveID), 9);
}

TEST_F(ProfilePersistenceTest, LoadPlayerDataReplacesTheProfileOnlyWithAProfile) {
    // LoadPlayerData takes its text directly, so this test needs neither LoadData nor anything in
    // the store.
    const PlayerData profile = testing::SampleProfile();
    const std::string sample = CustomMathf::SerializeToString(profile);
    const struct {
        const char* why;
        std::string text;
        bool        replaced;
    } cases[] = {
        {"a profile", sample, true},
        {"empty text", "", false},
        {"not Base64", "#not a profile#", false},
        {"another record", CustomMathf::SerializeToString(testing::SampleOptions()), false},
    };
    for (const auto& c : cases) {
        GameDataMgr::ResetAll();
        // A full copy, so a rejected text is shown to leave each field of the profile as it was
        // and not just to avoid taking over the new one.
        const PlayerData before = GameDataMgr::playerData;
        platform::LogCapture log;
        GameDataMgr::LoadPlayerData(c.text);
        EXPECT_EQ(GameDataMgr::playerData, c.replaced ? profile : before) << c.why;
    }
}

}  // namespace
}  // namespace game
