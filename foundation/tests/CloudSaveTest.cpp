/*
 * Exercises the cloud save, load and first-load steps of GameDataMgr, mostly against a fake game
 * service whose answers can be held back, failed or left hanging. The fixture installs the
 * service, signs it in and then starts the keeper; StartProcess repeats that start on the same
 * store and service to play a restart. Completions are recorded as text, so a test compares
 * results, order and number of calls at once. The profile, the options and the hooks are static,
 * which is why both the restart and TearDown reset them.
 */
#include "foundation/common/Common.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/profile/ProfileKeys.h"
#include "foundation/table/TableMgr.h"
#include "foundation/tests/UiSceneFixture.h"
#include "foundation/util/CustomMathf.h"

#include "platform/sdk/FakeGameService.h"
#include "platform/sdk/LocalGameService.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using platform::FakeGameService;
using platform::GameService;
using Status = GameService::SavedGameStatus;
using Outcome = GameDataMgr::CloudeLoadOutcome;
using namespace std::chrono_literals;

const std::string kFile(GameDataMgr::kCloudeFileName);

// The form in which a profile lies in the cloud; CloudCopy turns it back.
std::vector<std::uint8_t> Bytes(const PlayerData& profile) {
    return CustomMathf::SerializeToByte(profile);
}

// Gold is the marker by which a test tells whose profile is in place, so each test picks a value
// of its own.
PlayerData CloudProfile(int gold, double playTime) {
    PlayerData profile = PlayerData::NewProfile();
    profile.gold = gold;
    profile.totalPlayTime = playTime;
    return profile;
}

// Every completion a test hands out, in the order they were called.
struct Completions {
    std::vector<std::string> heard;

    // The callback holds this, so the Completions must outlive the requests it is given to. As a
    // fixture member it lasts until after TearDown. A completion called twice leaves two entries,
    // "save:true" and "save:true".
    GameDataMgr::CloudeResult Named(std::string name) {
        return [this, name = std::move(name)](bool isSuccess) { heard.push_back(name + (isSuccess ? ":true" : ":false")); };
    }
};

// A lobby-like scene with its message box, an empty preferences store of its own, the profile
// keeper made as at start-up, and a fake game service the player is signed in to.
struct CloudSaveTest : UiSceneFixture {
    platform::ScopedDataFolder folder;
    FakeGameService*   service = nullptr;
    Completions        completions;
    int                bannerHides = 0;
    platform::LogCapture log;

    // The service has to be installed and signed in before StartProcess, because the keeper
    // initializes the service it finds when it starts. Only the texts are loaded here, not the
    // data tables; the first-load message needs them.
    void SetUp() override {
        UiSceneFixture::SetUp();
        TableMgr::LoadLocalize();
        // An empty scene at build index 0, the one the accepted first-load message leads to.
        engine.Scenes().Add(0, "Consent", [](platform::Scene&) {});
        Common::hideBannerAd = [this] { ++bannerHides; };
        InstallService(std::make_unique<FakeGameService>());
        service->SetSignedIn(true);
        StartProcess();
    }
    // The hook holds this and the rest is static, so all of it has to go before the next test
    // starts.
    void TearDown() override {
        Common::hideBannerAd = nullptr;
        GameDataMgr::ResetAll();
        GameService::Install(nullptr);
    }
    void InstallService(std::unique_ptr<FakeGameService> fake) {
        // The pointer is taken before the move empties the unique_ptr. Ownership goes to
        // GameService, so service is usable only while this fake stays installed.
        service = fake.get();
        GameService::Install(std::move(fake));
    }
    // A new process on the same store and the same cloud.
    void StartProcess() {
        // The first start, from SetUp, may find no keeper to remove.
        if (GameDataMgr* keeper = GameDataMgr::_instance.Get()) {
            platform::Object::DestroyImmediate(&keeper->GetGameObject());
        }
        // The store is closed before the reset and the reload, so that the profile has to come
        // back from it. The installed service is left alone and keeps its saved games.
        platform::Prefs::CloseShared();
        GameDataMgr::ResetAll();
        GameDataMgr::LoadData();
    }
    // 1 once the first load is settled, by an adopted copy or by a successful upload. A key that
    // was never written reads as 0.
    static int FirstLoadFlag() { return platform::Prefs::Shared().GetInt(GameDataMgr::kFirstLoadDataKey, 0); }
    // A second Prefs on the same file shows what has reached the disk, not what the shared store
    // merely holds in memory.
    static std::optional<PlayerData> StoredProfile() {
        const platform::Prefs disk(platform::Prefs::Shared().File());
        return CustomMathf::DeserializeFromString<PlayerData>(disk.GetString(ProfileKeys::Main().playerData));
    }
    std::optional<PlayerData> CloudCopy() const {
        const std::optional<FakeGameService::StoredGame> stored = service->SavedGame(kFile);
        return stored ? CustomMathf::DeserializeFromByte<PlayerData>(stored->data) : std::nullopt;
    }
    // The played time goes to the service beside the bytes and is separate from the totalPlayTime
    // inside them. A test about conflicts has to set both, as with 300.0 and 300s.
    void HoldCopy(const PlayerData& profile, std::chrono::milliseconds played = 1s) {
        service->SetSavedGame(kFile, {Bytes(profile), played, "Saved game at 01/02/2026 03:04:05", {}});
    }
};

// SetUp has started the keeper once, which accounts for the single initialization.
TEST_F(CloudSaveTest, TheKeeperSetsTheServiceUpForSavedGamesWithItsLog) {
    EXPECT_EQ(service->Initializations(), 1);
    EXPECT_TRUE(service->LastConfiguration().enableSavedGames);
    EXPECT_TRUE(service->LastConfiguration().debugLog);
}

// The fake answers within the call unless told to hold, so the results are checked without running
// a frame. The play time of 75.5 seconds must arrive as 75500 ms.
TEST_F(CloudSaveTest, ASaveUploadsTheProfileWithItsPlayTimeAndStampsTheTime) {
    GameDataMgr::playerData.gold = 4321;
    GameDataMgr::playerData.totalPlayTime = 75.5;
    GameDataMgr::CloudeSaveGame(completions.Named("save"));

    EXPECT_EQ(completions.heard, std::vector<std::string>{"save:true"});
    ASSERT_EQ(service->Opens().size(), 1u);
    EXPECT_EQ(service->Opens()[0].filename, "CloudeData.sav");
    EXPECT_EQ(service->Opens()[0].source, GameService::DataSource::ReadCacheOrNetwork);
    EXPECT_EQ(service->Opens()[0].strategy, GameService::ConflictStrategy::UseLongestPlaytime);
    ASSERT_TRUE(CloudCopy());
    EXPECT_EQ(*CloudCopy(), GameDataMgr::playerData) << "the profile's bytes alone";
    EXPECT_EQ(service->SavedGame(kFile)->playedTime, 75500ms) << "the profile's play time, not the time of day";
    // Only the shape is matched, since the values come from the clock. The description carries
    // seconds, the time stamped in the options ends at the minutes.
    EXPECT_TRUE(std::regex_match(service->SavedGame(kFile)->description,
                                 std::regex(R"(Saved game at \d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << service->SavedGame(kFile)->description;
    EXPECT_TRUE(std::regex_match(GameDataMgr::optionData.cloudSaveTime, std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d)")))
        << GameDataMgr::optionData.cloudSaveTime;

    // Back to the text of a fresh start, so that a new stamp would show. The second commit proves
    // that the upload itself took place.
    GameDataMgr::optionData.cloudSaveTime = "-";
    GameDataMgr::CloudeSaveGame(nullptr);
    EXPECT_EQ(service->Commits(), 2);
    EXPECT_EQ(GameDataMgr::optionData.cloudSaveTime, "-") << "a save without a completion stamps nothing";
}

TEST_F(CloudSaveTest, ThePlayedTimeOnlyGrowsWhilePlayingEvenWithGameTimeStopped) {
    GameDataMgr::CloudeSaveGame(nullptr);
    const auto first = service->SavedGame(kFile)->playedTime;
    platform::Time::SetTimeScale(0.0f);
    // Three seconds with the time scale at 0 must still add about 3000 ms; 100 ms either way is
    // allowed.
    engine.RunFor(3.0);
    // The scale is global and would otherwise stay at 0 for whatever runs next.
    platform::Time::SetTimeScale(1.0f);
    GameDataMgr::CloudeSaveGame(nullptr);
    const auto second = service->SavedGame(kFile)->playedTime;
    EXPECT_GE(second - first, 2900ms);
    EXPECT_LE(second - first, 3100ms);
}

TEST_F(CloudSaveTest, ACopyReplacesTheProfileAndIsSavedLocallyAtOnce) {
    // More than the copy's 120 seconds, so the larger local time must survive while the gold comes
    // from the copy. The conflict test covers the other direction, where the copy's 900 seconds
    // are the larger.
    GameDataMgr::playerData.totalPlayTime = 500.0;
    HoldCopy(CloudProfile(9999, 120.0));
    GameDataMgr::CloudeLoadGame(completions.Named("load"));

    EXPECT_EQ(completions.heard, std::vector<std::string>{"load:true"});
    EXPECT_EQ(GameDataMgr::LastCloudeLoadOutcome(), Outcome::Loaded);
    EXPECT_EQ(GameDataMgr::playerData.gold, 9999);
    EXPECT_EQ(GameDataMgr::playerData.totalPlayTime, 500.0) << "the play time this device counted is not lost";
    EXPECT_NE(GameDataMgr::optionData.cloudSaveTime, "-");
    ASSERT_TRUE(StoredProfile());
    EXPECT_EQ(StoredProfile()->gold, 9999) << "on disk before any pause or quit";
}

struct LoadFailure {
    const char*         why;
    std::function<void(FakeGameService&)> breakService;
    // NoSavedGame is kept apart from Failed because a first load uploads the local profile only
    // when the cloud is known to be empty.
    Outcome             outcome;

    // GoogleTest finds this by argument-dependent lookup and prints the reason instead of the raw
    // bytes of the struct.
    friend void PrintTo(const LoadFailure& c, std::ostream* out) { *out << c.why; }
};

class CloudLoadFailure : public CloudSaveTest, public ::testing::WithParamInterface<LoadFailure> {};

TEST_P(CloudLoadFailure, KeepsTheProfileAndTellsTheCallerFalse) {
    const LoadFailure& c = GetParam();
    // A good copy is in place before breakService runs, so without the breakage the load would
    // succeed and leave 1 gold.
    HoldCopy(CloudProfile(1, 1.0));
    c.breakService(*service);
    const PlayerData before = GameDataMgr::playerData;
    GameDataMgr::CloudeLoadGame(completions.Named("load"));
    EXPECT_EQ(completions.heard, std::vector<std::string>{"load:false"}) << c.why;
    EXPECT_EQ(GameDataMgr::playerData, before) << c.why;
    EXPECT_EQ(GameDataMgr::LastCloudeLoadOutcome(), c.outcome) << c.why;
    EXPECT_EQ(GameDataMgr::optionData.cloudSaveTime, "-") << c.why;
}

// The cases stop the load at successive points: at the open, at the read and at the decoding. The
// last one has nothing to read.
INSTANTIATE_TEST_SUITE_P(Cases, CloudLoadFailure, ::testing::Values(
    LoadFailure{"the open fails", [](FakeGameService& s) { s.SetOpenStatus(Status::NetworkError); }, Outcome::Failed},
    LoadFailure{"the read fails", [](FakeGameService& s) { s.SetReadStatus(Status::InternalError); }, Outcome::Failed},
    LoadFailure{"the copy is not a profile",
                [](FakeGameService& s) { s.SetSavedGame(kFile, {{0x47, 0x52, 0x45, 0x43, 1, 2}, 1s, "", {}}); },
                Outcome::Failed},
    LoadFailure{"no saved game", [](FakeGameService& s) { s.EraseSavedGame(kFile); }, Outcome::NoSavedGame}));

TEST_F(CloudSaveTest, AFailedOpenFailsBothPendingRequestsOnce) {
    service->Hold();
    GameDataMgr::CloudeSaveGame(completions.Named("save"));
    GameDataMgr::CloudeLoadGame(completions.Named("load"));
    // Set after both requests but before the release, so the held opens answer with the error. The
    // first failed open completes the save and then the load; the second finds nobody left to
    // tell, which keeps the list at two entries.
    service->SetOpenStatus(Status::NetworkError);
    service->ReleaseHeld();

    EXPECT_EQ(completions.heard, (std::vector<std::string>{"save:false", "load:false"}));
    EXPECT_TRUE(log.Contains("OpenWithAutomaticConflictResolution Faild!!"));
    EXPECT_EQ(service->Commits(), 0);
}

TEST_F(CloudSaveTest, ALoadToldItFailedChangesNothingWhenItsReadComesInLate) {
    GameDataMgr::playerData.gold = 800;
    // Puts 800 on disk, so that the late read can be shown to change neither the memory nor the
    // file.
    GameDataMgr::SaveProfile();
    HoldCopy(CloudProfile(424242, 1.0));
    // Holds reads only: the load's open is answered at once and its read stays on the way.
    service->HoldReads();
    GameDataMgr::CloudeLoadGame(completions.Named("load"));
    ASSERT_EQ(service->HeldCount(), 1u) << "the load's read is on its way";
    service->SetOpenStatus(Status::NetworkError);
    // This open fails at once and takes the pending load down with it, although the load's own
    // read has not been answered.
    GameDataMgr::CloudeSaveGame(completions.Named("save"));
    ASSERT_EQ(completions.heard, (std::vector<std::string>{"save:false", "load:false"}));

    service->SetOpenStatus(Status::Success);
    service->ReleaseHeld();
    EXPECT_EQ(GameDataMgr::playerData.gold, 800) << "the read of a failed load adopts nothing";
    ASSERT_TRUE(StoredProfile());
    EXPECT_EQ(StoredProfile()->gold, 800);
    EXPECT_EQ(completions.heard.size(), 2u);
    EXPECT_EQ(GameDataMgr::LastCloudeLoadOutcome(), Outcome::Failed);

    // The dropped read must not leave the keeper refusing later loads, nor harm the copy, whose
    // 424242 gold now arrives.
    GameDataMgr::CloudeLoadGame(completions.Named("again"));
    EXPECT_EQ(completions.heard.back(), "again:true") << "a new request is answered as usual";
    EXPECT_EQ(GameDataMgr::playerData.gold, 424242);
}

// There is one completion slot for loads. "first" is never called, not even with false, and the
// answer that comes in second finds the slot empty.
TEST_F(CloudSaveTest, ASecondRequestReplacesThePendingCompletionOfItsKind) {
    HoldCopy(CloudProfile(77, 1.0));
    service->Hold();
    GameDataMgr::CloudeLoadGame(completions.Named("first"));
    GameDataMgr::CloudeLoadGame(completions.Named("second"));
    service->ReleaseHeld();
    EXPECT_EQ(completions.heard, std::vector<std::string>{"second:true"}) << "the first to finish calls the second";
    EXPECT_EQ(GameDataMgr::playerData.gold, 77);
}

TEST_F(CloudSaveTest, AHangingServiceTimesOutAndItsLateAnswerAdoptsNothing) {
    HoldCopy(CloudProfile(31337, 1.0));
    service->Hold();
    GameDataMgr::CloudeSaveGame(completions.Named("save"));
    GameDataMgr::CloudeLoadGame(completions.Named("load"));
    // The two runs bracket the limit: one second short of it, then one second past it.
    engine.RunFor(GameDataMgr::kCloudeTimeLimitSeconds - 1.0);
    EXPECT_TRUE(completions.heard.empty()) << "still within the limit";

    engine.RunFor(2.0);
    EXPECT_EQ(completions.heard, (std::vector<std::string>{"save:false", "load:false"}));
    EXPECT_EQ(GameDataMgr::LastCloudeLoadOutcome(), Outcome::Failed);

    // Noted after the timeout and before the release, so an adopted late copy would show as 31337.
    const int gold = GameDataMgr::playerData.gold;
    service->ReleaseHeld();
    EXPECT_EQ(GameDataMgr::playerData.gold, gold) << "the late copy is dropped";
    EXPECT_EQ(service->Commits(), 0) << "the late open of the save commits nothing";
    EXPECT_EQ(completions.heard.size(), 2u);
}

TEST_F(CloudSaveTest, TheConflictRuleKeepsTheCopyPlayedLongest) {
    // The copy saved last played less: by the time of day it would have won.
    HoldCopy(CloudProfile(3, 300.0), 300s);
    // Gold tells the copies apart, 3 against 9, and 900 seconds beat 300. The new local profile
    // has played less than that, so the total becomes the copy's.
    service->SetConflictingCopy(kFile, {Bytes(CloudProfile(9, 900.0)), 900s, "", GameService::TimePoint{}});
    GameDataMgr::CloudeLoadGame(nullptr);
    EXPECT_EQ(GameDataMgr::playerData.gold, 9);
    EXPECT_EQ(GameDataMgr::playerData.totalPlayTime, 900.0);
}

TEST_F(CloudSaveTest, FirstLoadWithNoCopyUploadsTheLocalProfileOnce) {
    // The return value says that the cloud was asked; the completion says whether a copy was
    // adopted. Here they differ, true and false.
    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(completions.Named("result")));
    EXPECT_EQ(completions.heard, std::vector<std::string>{"result:false"});
    EXPECT_EQ(service->Commits(), 1);
    ASSERT_TRUE(CloudCopy());
    EXPECT_EQ(*CloudCopy(), GameDataMgr::playerData);
    EXPECT_EQ(GameDataMgr::optionData.cloudSaveTime, "-") << "the upload has no completion";
    EXPECT_EQ(FirstLoadFlag(), 1);
    EXPECT_FALSE(GameDataMgr::FirstLoadCloudeLoadData(nullptr));

    StartProcess();
    EXPECT_FALSE(GameDataMgr::FirstLoadCloudeLoadData(nullptr)) << "never asked again";
    EXPECT_EQ(service->Commits(), 1);
    // One open for the load and one for the upload; the restart adds none.
    EXPECT_EQ(service->Opens().size(), 2u);
}

TEST_F(CloudSaveTest, FirstLoadWithACopyReplacesTheProfileAndRestartsAtTheConsentScene) {
    HoldCopy(CloudProfile(9999, 10.0));
    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(completions.Named("result")));
    EXPECT_EQ(completions.heard, std::vector<std::string>{"result:true"});
    EXPECT_EQ(GameDataMgr::playerData.gold, 9999);
    EXPECT_EQ(StoredProfile()->gold, 9999);
    EXPECT_EQ(service->Commits(), 0);
    EXPECT_EQ(FirstLoadFlag(), 1);
    ASSERT_TRUE(box->isShow);
    // Guards the next comparison: a missing key gives the empty text, which an empty label would
    // match.
    EXPECT_FALSE(TableMgr::LocalizeString(GameDataMgr::kFirstLoadMessageKey).empty());
    EXPECT_EQ(box->lbContent->Text(), TableMgr::LocalizeString(GameDataMgr::kFirstLoadMessageKey));
    EXPECT_EQ(bannerHides, 0);

    // The profile is already replaced and saved by now; accepting only hides the banner and leads
    // to the first scene.
    ASSERT_TRUE(platform::UiTestDriver::Click("UI Root/Popup/Frame/Accept/Ok"));
    EXPECT_EQ(bannerHides, 1);
    engine.RunFrame();
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 0);
}

// Carries no outcome, because the cases must all end alike: false, nothing uploaded and the flag
// still 0.
struct FirstLoadError {
    const char*         why;
    std::function<void(FakeGameService&)> breakService;

    friend void PrintTo(const FirstLoadError& c, std::ostream* out) { *out << c.why; }
};

class CloudFirstLoadError : public CloudSaveTest, public ::testing::WithParamInterface<FirstLoadError> {};

TEST_P(CloudFirstLoadError, KeepsTheCloudCopyAndTriesAgainAtTheNextStart) {
    const FirstLoadError& c = GetParam();
    HoldCopy(CloudProfile(555, 10.0));
    // Copied before the service is broken, to compare byte for byte afterwards.
    const std::vector<std::uint8_t> cloudBytes = service->SavedGame(kFile)->data;
    c.breakService(*service);
    const int localGold = GameDataMgr::playerData.gold;

    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(completions.Named("result"))) << c.why;
    // Long enough for the hanging service to run into the time limit; the other cases have their
    // answer before this.
    engine.RunFor(GameDataMgr::kCloudeTimeLimitSeconds + 1.0);
    EXPECT_EQ(completions.heard, std::vector<std::string>{"result:false"}) << c.why;
    EXPECT_EQ(service->Commits(), 0) << c.why << ": nothing is uploaded over the cloud copy";
    EXPECT_EQ(service->SavedGame(kFile)->data, cloudBytes) << c.why;
    EXPECT_EQ(GameDataMgr::playerData.gold, localGold) << c.why;
    EXPECT_EQ(FirstLoadFlag(), 0) << c.why;
    EXPECT_FALSE(GameDataMgr::FirstLoadCloudeLoadData(nullptr)) << c.why << ": once per process";

    auto mended = std::make_unique<FakeGameService>();
    mended->SetSignedIn(true);
    // The saved game is copied out of the old fake before InstallService replaces it. The restart
    // follows the installation, so that the new keeper sets up the working service.
    mended->SetSavedGame(kFile, *service->SavedGame(kFile));
    InstallService(std::move(mended));
    StartProcess();
    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(nullptr)) << c.why << ": the next start tries again";
    EXPECT_EQ(GameDataMgr::playerData.gold, 555) << c.why;
    EXPECT_EQ(FirstLoadFlag(), 1) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudFirstLoadError, ::testing::Values(
    FirstLoadError{"the open fails", [](FakeGameService& s) { s.SetOpenStatus(Status::NetworkError); }},
    FirstLoadError{"the read fails", [](FakeGameService& s) { s.SetReadStatus(Status::TimeoutError); }},
    FirstLoadError{"the service hangs", [](FakeGameService& s) { s.Hang(); }}));

TEST_F(CloudSaveTest, FirstLoadOfACopyThatIsNoProfileWritesNothing) {
    // An unreadable copy counts as a failure and not as an empty cloud. The three bytes stay as
    // they are, and the flag at 0 leaves the question open for the next start.
    service->SetSavedGame(kFile, {{1, 2, 3}, 5s, "", {}});
    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(completions.Named("result")));
    EXPECT_EQ(completions.heard, std::vector<std::string>{"result:false"});
    EXPECT_EQ(service->SavedGame(kFile)->data, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(FirstLoadFlag(), 0);
}

TEST_F(CloudSaveTest, AFailedUploadOfTheFirstLoadIsTriedAgainAtTheNextStart) {
    // The load finds no saved game and the upload after it fails. The flag waits for the commit to
    // succeed, so sending the upload is not enough to set it.
    service->SetCommitStatus(Status::NetworkError);
    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(nullptr));
    EXPECT_EQ(FirstLoadFlag(), 0);
    service->SetCommitStatus(Status::Success);
    StartProcess();
    EXPECT_TRUE(GameDataMgr::FirstLoadCloudeLoadData(nullptr));
    EXPECT_EQ(FirstLoadFlag(), 1);
    EXPECT_TRUE(CloudCopy());
}

TEST_F(CloudSaveTest, ReportsFromTheProfileReachTheGameService) {
    // With no hooks set, reports go to the service.
    GameDataMgr::achievementReport = nullptr;
    GameDataMgr::scoreReport = nullptr;
    // Starting at 1 adds kSkinAchievementCount - 1 skins, by which point the achievement must have
    // been reported exactly once.
    for (int i = 1; i < static_cast<int>(GameDataMgr::kSkinAchievementCount); ++i) {
        GameDataMgr::AddItem(ShopModel::Character, "Skin_" + std::to_string(i));
    }
    EXPECT_EQ(service->Unlocked(), std::vector<std::string>{std::string(GameDataMgr::kAchievementTwentySkins)});

    GameDataMgr::ingameData.playerInfo.score = 4200;
    GameDataMgr::SetRanking();
    // 100 stays below the 4200 already ranked, so no second score is sent.
    GameDataMgr::ingameData.playerInfo.score = 100;
    GameDataMgr::SetRanking();
    ASSERT_EQ(service->Scores().size(), 1u) << "only a run that takes first place";
    EXPECT_EQ(service->Scores()[0].value, 4200);
    EXPECT_EQ(service->Scores()[0].leaderboardId, GameDataMgr::kLeaderboardId);

    std::vector<std::string> diverted;
    GameDataMgr::achievementReport = [&diverted](std::string_view id) { diverted.emplace_back(id); };
    GameDataMgr::UnlockingAchievement(GameDataMgr::kAchievementWave10);
    // The lambda refers to the local list and must not stay behind in the static hook.
    GameDataMgr::achievementReport = nullptr;
    EXPECT_EQ(diverted, std::vector<std::string>{std::string(GameDataMgr::kAchievementWave10)});
    EXPECT_EQ(service->Unlocked().size(), 1u) << "a hook takes the report instead of the service";
}

TEST_F(CloudSaveTest, TheSignInWishIsOnUntilThePlayerTurnsItOff) {
    EXPECT_TRUE(GameDataMgr::isGoogleLogin());
    GameDataMgr::isGoogleLogin(false);
    StartProcess();
    EXPECT_FALSE(GameDataMgr::isGoogleLogin());
    GameDataMgr::isGoogleLogin(true);
    // The fallback of -1 tells a stored 1 from a key that was never written, which isGoogleLogin
    // would read as on too.
    EXPECT_EQ(platform::Prefs::Shared().GetInt(GameDataMgr::kGoogleLoginKey, -1), 1);
}

TEST_F(CloudSaveTest, TheLocalServicesCloudCopySurvivesARestart) {
    // Installed directly, since InstallService takes only the fake. From here on service must not
    // be used.
    GameService::Install(std::make_unique<platform::LocalGameService>());
    StartProcess();
    bool signedIn = false;
    GameService::Current().SignIn(GameService::SignInMode::Interactive,
                                  [&signedIn](GameService::SignInStatus status) { signedIn = status == GameService::SignInStatus::Success; });
    engine.RunFrame();
    ASSERT_TRUE(signedIn);
    GameDataMgr::playerData.gold = 2468;
    GameDataMgr::CloudeSaveGame(completions.Named("save"));
    // Unlike the fake, the local service is given frames in which to answer.
    engine.RunFrames(3);
    EXPECT_EQ(completions.heard, std::vector<std::string>{"save:true"});

    // A new service object and emptied preferences leave neither the old object's memory nor the
    // local profile to supply the 2468 gold, so it has to come from what the service stored
    // itself.
    GameService::Install(std::make_unique<platform::LocalGameService>());
    platform::Prefs::Shared().DeleteAll();
    platform::Prefs::Shared().Save();
    StartProcess();
    EXPECT_NE(GameDataMgr::playerData.gold, 2468) << "the local profile is gone";
    GameService::Current().SignIn(GameService::SignInMode::Silent, nullptr);
    GameDataMgr::CloudeLoadGame(completions.Named("load"));
    engine.RunFrames(3);
    EXPECT_EQ(completions.heard.back(), "load:true");
    EXPECT_EQ(GameDataMgr::playerData.gold, 2468);
}

}  // namespace
}  // namespace game::testing
