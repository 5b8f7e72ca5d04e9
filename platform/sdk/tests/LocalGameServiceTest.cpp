/*
 * Runs the local game service the way devices would: sign-in with and without a player at the
 * screen, saved games that pass between a local cache and a cloud folder, and scores and
 * achievements. Each Install is one device with its own data folder and service, and devices given
 * the same cloud folder share their saves. The helpers of Install point the data folder at that
 * device, make the call, deliver the events and return the answer. The data folder override and
 * the network are process-wide, so the fixture installs a fake network before each test and resets
 * both afterwards.
 */
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/GameService.h"
#include "platform/sdk/LocalGameRecords.h"
#include "platform/sdk/LocalGameService.h"

#include "platform/base/Log.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Status = GameService::SavedGameStatus;
using SignInStatus = GameService::SignInStatus;
using Metadata = GameService::SavedGameMetadata;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

constexpr std::string_view kName = "CloudeData.sav";

// One install of the game on this machine: its own data folder and service, with the network
// switchable. Installs made with the same cloud folder share one "cloud".
struct Install {
    fs::path            dataFolder;
    Settings            settings;
    std::unique_ptr<LocalGameService> service;

    Install(fs::path folder, const std::optional<fs::path>& cloud) : dataFolder(std::move(folder)) {
        // Without a cloud folder the setting stays unset, and the service then uses "cloud" inside
        // its own data folder, which gives the device a cloud to itself.
        if (cloud) {
            settings.Set(LocalGameService::kCloudFolderSetting, cloud->string());
        }
        settings.Set(LocalGameService::kPlayerNameSetting, "Tester");
        // Comes last because the service is built from the settings filled in above.
        Restart();
    }
    // A new process: only what reached the files is left.
    void Restart() {
        // Must come before the service is made: another Install may have left the override
        // pointing at its own folder.
        Use();
        // The settings and the files carry over, while the old object takes its sign-in state and
        // its opened games with it.
        service = std::make_unique<LocalGameService>(settings);
        service->Initialize({.enableSavedGames = true, .debugLog = false, .displayName = {}});
    }
    // The override is a single value for the whole process and the last call wins. Each helper
    // that calls the service sets it first; a test that calls the service directly while several
    // installs are in use has to do the same.
    void Use() const { AppFolders::SetDataFolderOverride(dataFolder); }

    SignInStatus SignIn(GameService::SignInMode mode) {
        Use();
        std::optional<SignInStatus> answer;
        service->SignIn(mode, [&answer](SignInStatus status) { answer = status; });
        // Proves that the callback does not run inside SignIn. An answer that never comes, even
        // after delivery, is returned as InternalError below.
        EXPECT_FALSE(answer) << "answers wait for the main loop";
        service->DeliverEvents();
        return answer.value_or(SignInStatus::InternalError);
    }
    // Returns the status with the metadata that Commit and Read need as their handle. The result
    // starts as InternalError, so a call that is never answered is not taken for a success. By
    // default it may use the cache and settles a conflict by the longest playtime.
    std::pair<Status, Metadata> Open(GameService::ConflictStrategy strategy = GameService::ConflictStrategy::UseLongestPlaytime,
                                     GameService::DataSource source = GameService::DataSource::ReadCacheOrNetwork) {
        Use();
        std::pair<Status, Metadata> result{Status::InternalError, {}};
        service->OpenWithAutomaticConflictResolution(kName, source, strategy, [&result](Status status, const Metadata& game) {
            result = {status, game};
        });
        service->DeliverEvents();
        return result;
    }
    // A successful commit uses up the handle, so the next commit needs another Open first.
    Status Commit(const Metadata& game, const Bytes& data, std::chrono::milliseconds played, std::string description) {
        Use();
        Status result = Status::InternalError;
        service->CommitUpdate(game, {played, std::move(description)}, data, [&result](Status status, const Metadata&) { result = status; });
        service->DeliverEvents();
        return result;
    }
    // The bytes are copied out inside the callback, so the result does not depend on how long the
    // service keeps its buffer.
    std::pair<Status, Bytes> Read(const Metadata& game) {
        Use();
        std::pair<Status, Bytes> result{Status::InternalError, {}};
        service->ReadBinaryData(game, [&result](Status status, const Bytes& data) { result = {status, data}; });
        service->DeliverEvents();
        return result;
    }
    // Opens and commits in one go, as the game's save does.
    void Save(const Bytes& data, std::chrono::milliseconds played) {
        // ASSERT returns from the function without a value, so it works only in a function
        // returning void. That is why Load, which returns the bytes, checks with EXPECT.
        const auto [status, game] = Open();
        ASSERT_EQ(status, Status::Success);
        ASSERT_EQ(Commit(game, data, played, "saved"), Status::Success);
    }
    // More than a read: the open inside it is also the moment when an offline commit is uploaded
    // and a conflict is settled. The order of Load calls on two devices therefore matters.
    Bytes Load(GameService::ConflictStrategy strategy = GameService::ConflictStrategy::UseLongestPlaytime) {
        const auto [status, game] = Open(strategy);
        EXPECT_EQ(status, Status::Success);
        return Read(game).second;
    }
};

struct LocalGameServiceTest : ::testing::Test {
    ScopedDataFolder    folder;
    // Not owned. The fake belongs to NetworkReachability from SetUp until TearDown replaces it.
    FakeNetworkReachability* network = nullptr;

    void SetUp() override {
        auto fake = std::make_unique<FakeNetworkReachability>();
        network = fake.get();
        NetworkReachability::Install(std::move(fake));
    }
    void TearDown() override {
        NetworkReachability::Install(nullptr);
        // Install::Use leaves the override on some device's folder. It is cleared here, while the
        // scratch folder member still exists, so that no later test inherits the path.
        AppFolders::SetDataFolderOverride(std::nullopt);
    }
    // Each name becomes a subfolder of the scratch folder. Passing the same cloud path to two
    // calls makes two devices of one player.
    std::unique_ptr<Install> MakeInstall(const std::string& name, std::optional<fs::path> cloud = std::nullopt) {
        return std::make_unique<Install>(folder.Path() / name, cloud);
    }
};

TEST_F(LocalGameServiceTest, SilentSignInNeedsAnInteractiveOneFirstAndThenSurvivesARestart) {
    const auto install = MakeInstall("device");
    // With no earlier interactive sign-in there is no remembered account, and a silent one may not
    // ask for it.
    EXPECT_EQ(install->SignIn(GameService::SignInMode::Silent), SignInStatus::UiSignInRequired);
    EXPECT_FALSE(install->service->IsSignedIn());
    EXPECT_EQ(install->service->LocalPlayer().id, "");

    EXPECT_EQ(install->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    const GameService::Player player = install->service->LocalPlayer();
    // regex_match must match the whole text, so the id is "g" followed by exactly 20 digits.
    EXPECT_TRUE(std::regex_match(player.id, std::regex("g[0-9]{20}"))) << player.id;
    EXPECT_EQ(player.name, "Tester");

    install->Restart();
    EXPECT_FALSE(install->service->IsSignedIn()) << "a new process starts signed out";
    EXPECT_EQ(install->SignIn(GameService::SignInMode::Silent), SignInStatus::Success);
    EXPECT_EQ(install->service->LocalPlayer().id, player.id) << "the account is kept in the cloud";

    // The restart above kept the account and a silent sign-in worked. After SignOut the same
    // restart needs an interactive one, so signing out also forgets what was stored.
    install->service->SignOut();
    install->Restart();
    EXPECT_EQ(install->SignIn(GameService::SignInMode::Silent), SignInStatus::UiSignInRequired);
}

// One interactive sign-in with nobody at the screen, where the setting and the network decide the
// answer.
struct SignInCase {
    const char*         why;
    const char*         setting;              // "gameService.signIn"; null: not set
    bool                online;
    SignInStatus        interactive;
};

class LocalSignIn : public LocalGameServiceTest, public ::testing::WithParamInterface<SignInCase> {};

TEST_P(LocalSignIn, AnswersAsTheSettingAndTheNetworkSay) {
    const SignInCase& c = GetParam();
    const LogCapture log;
    const auto install = MakeInstall("device");
    if (c.setting != nullptr) {
        // This changes after the service was built and initialised, so the service has to look the
        // setting up at sign-in, in this same Settings object.
        install->settings.Set(LocalGameService::kSignInSetting, c.setting);
    }
    network->SetReachable(c.online);
    EXPECT_EQ(install->SignIn(GameService::SignInMode::Interactive), c.interactive) << c.why;
    EXPECT_EQ(install->service->IsSignedIn(), c.interactive == SignInStatus::Success) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalSignIn, ::testing::Values(
    SignInCase{"nobody to ask on a desktop: accepted", nullptr, true, SignInStatus::Success},
    SignInCase{"the player declines", "cancel", true, SignInStatus::Canceled},
    SignInCase{"the service errs", "fail", true, SignInStatus::InternalError},
    SignInCase{"offline", nullptr, false, SignInStatus::NetworkError}));

// With a player at the screen, the sign-in view asks; what the player does decides the answer.
struct PromptCase {
    const char*         why;
    bool                online;
    bool                viewShown;
    // A plain function pointer, so the lambdas in the table cannot capture and get the service
    // passed in. It is null in the offline row, where no view appears and it is not called.
    void              (*act)(LocalGameService& service);
    SignInStatus        expected;
};

class LocalSignInPrompt : public LocalGameServiceTest, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(LocalSignInPrompt, ThePlayersChoiceAnswersTheSignIn) {
    const PromptCase& c = GetParam();
    const LogCapture log;
    const auto install = MakeInstall("device");
    LocalGameService& service = *install->service;
    // Turns the configured answer off and the view on: from here an interactive sign-in waits for
    // one of the view's actions.
    service.SetPlayerAtScreen(true);
    network->SetReachable(c.online);
    std::optional<SignInStatus> answer;
    service.SignIn(GameService::SignInMode::Interactive, [&answer](SignInStatus status) { answer = status; });
    service.DeliverEvents();
    EXPECT_EQ(service.GetShownView().kind == LocalGameService::ViewKind::SignIn, c.viewShown) << c.why;
    if (c.viewShown) {
        EXPECT_FALSE(answer) << "waits for the player: " << c.why;
        EXPECT_EQ(service.GetShownView().playerName, "Tester");
        c.act(service);
        EXPECT_EQ(service.GetShownView().kind, LocalGameService::ViewKind::None) << c.why;
        // The action closes the view at once, but its answer is only queued and needs the delivery
        // that follows.
        EXPECT_FALSE(answer) << "answers still wait for the main loop";
        service.DeliverEvents();
    }
    // An empty optional does not equal any status, so an answer that never came fails here too.
    EXPECT_EQ(answer, c.expected) << c.why;
    EXPECT_EQ(service.IsSignedIn(), c.expected == SignInStatus::Success) << c.why;
}

// Closing the view without choosing counts as declining. Offline the sign-in fails before a view
// is shown, because no choice could make it succeed.
INSTANTIATE_TEST_SUITE_P(Cases, LocalSignInPrompt, ::testing::Values(
    PromptCase{"accepted", true, true, [](LocalGameService& s) { s.AcceptSignIn(); }, SignInStatus::Success},
    PromptCase{"declined", true, true, [](LocalGameService& s) { s.CancelSignIn(); }, SignInStatus::Canceled},
    PromptCase{"closed", true, true, [](LocalGameService& s) { s.CloseView(); }, SignInStatus::Canceled},
    PromptCase{"offline: nothing to ask", false, false, nullptr, SignInStatus::NetworkError}));

TEST_F(LocalGameServiceTest, OnlyAPlayerNeitherSignedInNorRememberedIsAskedToSignIn) {
    const auto install = MakeInstall("device");
    // Signs in interactively and reports whether the view appeared. It accepts in either case, so
    // that each step ends signed in, and an accept without a prompt must do no harm. The player is
    // put at the screen every time because Restart builds a new service.
    const auto asks = [&install] {
        install->Use();
        install->service->SetPlayerAtScreen(true);
        install->service->SignIn(GameService::SignInMode::Interactive, nullptr);
        const bool asked = install->service->GetShownView().kind == LocalGameService::ViewKind::SignIn;
        install->service->AcceptSignIn();
        install->service->DeliverEvents();
        return asked;
    };
    struct Step {
        const char*     why;
        void          (*before)(Install& install);
        bool            asked;
    };
    // The steps build on each other and must stay in this order. The third relies on the account
    // remembered from the first; the fourth signs out before restarting, which removes it and
    // brings the question back.
    const Step steps[] = {
        {"nobody has signed in here", nullptr, true},
        {"signed in already", nullptr, false},
        {"remembered by the next start", [](Install& i) { i.Restart(); }, false},
        {"signed out, then started again", [](Install& i) { i.service->SignOut(); i.Restart(); }, true},
    };
    for (const Step& step : steps) {
        if (step.before != nullptr) {
            step.before(*install);
        }
        EXPECT_EQ(asks(), step.asked) << step.why;
        EXPECT_TRUE(install->service->IsSignedIn()) << step.why;
    }
}

TEST_F(LocalGameServiceTest, ANewSignInTakesThePromptOverAndASilentOneNeverAsks) {
    const auto install = MakeInstall("device");
    LocalGameService& service = *install->service;
    service.SetPlayerAtScreen(true);
    // Lists instead of single values, so that a request answered twice would show.
    std::vector<SignInStatus> first;
    std::vector<SignInStatus> second;
    service.SignIn(GameService::SignInMode::Interactive, [&first](SignInStatus status) { first.push_back(status); });
    // Asked before the first was answered. The first is cancelled and the open view now belongs to
    // this request, so every request still gets one answer.
    service.SignIn(GameService::SignInMode::Interactive, [&second](SignInStatus status) { second.push_back(status); });
    service.DeliverEvents();
    EXPECT_EQ(first, (std::vector<SignInStatus>{SignInStatus::Canceled})) << "the replaced request is answered";
    EXPECT_TRUE(second.empty());
    service.AcceptSignIn();
    // The first accept closed the prompt, so this one finds nothing to accept and must not queue
    // another answer.
    service.AcceptSignIn();
    service.DeliverEvents();
    EXPECT_EQ(second, (std::vector<SignInStatus>{SignInStatus::Success})) << "answered once";

    service.SignOut();
    std::optional<SignInStatus> silent;
    service.SignIn(GameService::SignInMode::Silent, [&silent](SignInStatus status) { silent = status; });
    // The player is still at the screen, so it is the silent mode alone that keeps the view away.
    // The account was forgotten by SignOut, hence the answer that a sign-in with a view is needed.
    EXPECT_EQ(service.GetShownView().kind, LocalGameService::ViewKind::None);
    service.DeliverEvents();
    EXPECT_EQ(silent, SignInStatus::UiSignInRequired);
}

TEST_F(LocalGameServiceTest, ASavedGameSurvivesARestartWithItsPlayedTimeAndDescription) {
    const auto install = MakeInstall("device");
    ASSERT_EQ(install->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    const auto [opened, game] = install->Open();
    ASSERT_EQ(opened, Status::Success);
    EXPECT_TRUE(game.isNew) << "nothing was ever committed";
    // A game that was never committed reads as a success with no bytes, so a first start is not
    // mistaken for a failed read.
    EXPECT_EQ(install->Read(game), (std::pair<Status, Bytes>{Status::Success, {}})) << "a new game reads empty";
    // Compared byte for byte after the restart. The zero in the middle would cut the data short if
    // it were ever handled as a C string.
    const Bytes profile{0x47, 0x52, 0x45, 0x43, 0x00, 0xFF, 0x0A, 0x01};
    ASSERT_EQ(install->Commit(game, profile, 754321ms, "Saved game at 12/25/2026 15:04:05"), Status::Success);

    // The new service has nothing in memory, so all that is checked from here on came from files.
    install->Restart();
    ASSERT_EQ(install->SignIn(GameService::SignInMode::Silent), SignInStatus::Success);
    const auto [reopened, stored] = install->Open();
    ASSERT_EQ(reopened, Status::Success);
    EXPECT_FALSE(stored.isNew);
    EXPECT_EQ(stored.filename, kName);
    EXPECT_EQ(stored.totalTimePlayed, 754321ms);
    EXPECT_EQ(stored.description, "Saved game at 12/25/2026 15:04:05");
    // The service stamps the time itself, so the test can only check that it is no longer the
    // default value.
    EXPECT_NE(stored.lastModified, GameService::TimePoint{});
    EXPECT_EQ(install->Read(stored), (std::pair<Status, Bytes>{Status::Success, profile}));
    EXPECT_TRUE(fs::exists(install->service->CloudFolder() / "saves" / kName));
    // No cloud folder was given to MakeInstall, so this is the default place inside the device's
    // data folder.
    EXPECT_EQ(install->service->CloudFolder(), folder.Path() / "device" / "cloud");
}

TEST_F(LocalGameServiceTest, ACommitClosesTheGameAndAStaleHandleIsRefused) {
    const LogCapture log;
    const auto install = MakeInstall("device");
    ASSERT_EQ(install->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    const auto [opened, game] = install->Open();
    ASSERT_EQ(install->Commit(game, {1}, 1s, "first"), Status::Success);
    // The first commit closed the game, so the same handle is refused for writing and for reading.
    // The final Load opens the game again and finds 1, so the refused commit changed nothing.
    EXPECT_EQ(install->Commit(game, {2}, 2s, "again"), Status::BadInputError);
    EXPECT_EQ(install->Read(game).first, Status::BadInputError);
    EXPECT_EQ(install->Load(), Bytes{1});
}

// One open that must be refused: whether saved games are enabled, whether somebody is signed in,
// and the name asked for.
struct RefusalCase {
    const char*         why;
    bool                savedGamesEnabled;
    bool                signedIn;
    const char*         filename;
    Status              expected;
};

class LocalSavedGameRefusal : public LocalGameServiceTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(LocalSavedGameRefusal, OpenIsRefused) {
    const RefusalCase& c = GetParam();
    const LogCapture log;
    const auto install = MakeInstall("device");
    // A second Initialize replaces the options given by Restart, which had enabled saved games.
    install->service->Initialize({.enableSavedGames = c.savedGamesEnabled, .debugLog = true, .displayName = {}});
    if (c.signedIn) {
        ASSERT_EQ(install->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    }
    std::optional<Status> answer;
    // Called directly because Install::Open is fixed to kName and the cases need names of their
    // own.
    install->service->OpenWithAutomaticConflictResolution(c.filename, GameService::DataSource::ReadCacheOrNetwork,
                                                          GameService::ConflictStrategy::UseLongestPlaytime,
                                                          [&answer](Status status, const Metadata&) { answer = status; });
    install->service->DeliverEvents();
    EXPECT_EQ(answer, c.expected) << c.why;
    EXPECT_FALSE(fs::exists(folder.Path() / "outside")) << c.why;
}

// The last three rows are signed in with saved games enabled, so the name alone is the reason for
// the refusal. Nobody being signed in has a status of its own, apart from bad input.
INSTANTIATE_TEST_SUITE_P(Cases, LocalSavedGameRefusal, ::testing::Values(
    RefusalCase{"saved games not enabled", false, true, "CloudeData.sav", Status::BadInputError},
    RefusalCase{"nobody signed in", true, false, "CloudeData.sav", Status::AuthenticationError},
    RefusalCase{"a name that climbs out of the cloud", true, true, "../../outside", Status::BadInputError},
    RefusalCase{"a hidden file", true, true, ".hidden", Status::BadInputError},
    RefusalCase{"an empty name", true, true, "", Status::BadInputError}));

TEST_F(LocalGameServiceTest, OfflineTheCacheServesAndTheCommitIsUploadedOnceOnline) {
    const fs::path cloud = folder.Path() / "shared-cloud";
    // Both devices sign in while the network is up; the rest of the test is about what each can
    // reach afterwards.
    const auto phone = MakeInstall("phone", cloud);
    const auto tablet = MakeInstall("tablet", cloud);
    ASSERT_EQ(phone->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    ASSERT_EQ(tablet->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    phone->Save({1}, 10s);

    // The network is one process-wide fake, so both devices go offline together.
    network->SetReachable(false);
    // The phone has a cached copy from its save, but this source forbids using it. The default
    // source falls back to the cache, as the next save shows.
    const auto [networkOnly, none] = phone->Open(GameService::ConflictStrategy::UseLongestPlaytime,
                                                 GameService::DataSource::ReadNetworkOnly);
    EXPECT_EQ(networkOnly, Status::NetworkError);
    // Opens from the cache and commits to it. The cloud still holds 1 until the phone opens the
    // game online.
    phone->Save({2}, 20s);
    EXPECT_EQ(phone->Load(), Bytes{2}) << "the cached copy, with the offline commit";
    EXPECT_EQ(tablet->Open().first, Status::NetworkError) << "the tablet never cached the game";

    network->SetReachable(true);
    // The tablet has to look before the phone does. The network coming back uploads nothing by
    // itself; the phone's Load on the next line does, and only then does the tablet see 2.
    EXPECT_EQ(tablet->Load(), Bytes{1}) << "the offline commit has not reached the cloud yet";
    EXPECT_EQ(phone->Load(), Bytes{2});
    EXPECT_EQ(tablet->Load(), Bytes{2}) << "the phone's next open uploaded it";
}

// One conflict between two devices: the strategy used to settle it, the playtime of both copies
// and the copy that must win.
struct ConflictCase {
    const char*         why;
    GameService::ConflictStrategy strategy;
    std::chrono::milliseconds offlinePlayed;  // the phone's commit while offline
    std::chrono::milliseconds otherPlayed;    // the tablet's commit meanwhile, later in time
    std::uint8_t        kept;                 // 1: the phone's, 2: the tablet's
};

class LocalConflict : public LocalGameServiceTest, public ::testing::WithParamInterface<ConflictCase> {};

TEST_P(LocalConflict, TheStrategyKeepsOneCopyEverywhere) {
    const ConflictCase& c = GetParam();
    const fs::path cloud = folder.Path() / "shared-cloud";
    const auto phone = MakeInstall("phone", cloud);
    const auto tablet = MakeInstall("tablet", cloud);
    ASSERT_EQ(phone->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    ASSERT_EQ(tablet->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    // Gives the cloud a first version that both later saves start from. The phone then builds on
    // it offline while the tablet replaces it online, so the phone's copy no longer follows from
    // what the cloud holds.
    phone->Save({0}, 1s);
    network->SetReachable(false);
    phone->Save({1}, c.offlinePlayed);
    network->SetReachable(true);
    // Saved after the phone's offline commit, which makes the tablet's copy the most recent one
    // whatever the playtimes are.
    tablet->Save({2}, c.otherPlayed);

    const LogCapture log;
    // The conflict comes to light in this open, and the strategy passed to it decides. The
    // tablet's save did not notice anything, since the phone's copy had not left the phone.
    EXPECT_EQ(phone->Load(c.strategy), Bytes{c.kept}) << c.why;
    EXPECT_TRUE(log.Contains("changed in the cloud")) << c.why;
    EXPECT_EQ(tablet->Load(), Bytes{c.kept}) << c.why << ": the cloud holds the kept copy";
    // Loads with the default strategy, longest playtime, whatever the case used. In the "original"
    // row the phone played 90s against 60s and 2 was kept; a conflict still open would now be
    // settled again and give 1.
    EXPECT_EQ(phone->Load(), Bytes{c.kept}) << c.why << ": settled once, no conflict left";
}

// The longest-playtime strategy is tried both ways: 90s against 60s keeps the phone's copy, 30s
// against 60s the tablet's. The "original" row keeps the shorter play and the "unmerged" row does
// too, which shows that these two do not look at the time played.
INSTANTIATE_TEST_SUITE_P(Cases, LocalConflict, ::testing::Values(
    ConflictCase{"longest play: the offline copy played longer", GameService::ConflictStrategy::UseLongestPlaytime, 90s, 60s, 1},
    ConflictCase{"longest play: the cloud copy played longer", GameService::ConflictStrategy::UseLongestPlaytime, 30s, 60s, 2},
    ConflictCase{"most recent: the tablet saved last", GameService::ConflictStrategy::UseMostRecentlySaved, 30s, 60s, 2},
    ConflictCase{"original: the cloud's", GameService::ConflictStrategy::UseOriginal, 90s, 60s, 2},
    ConflictCase{"unmerged: the phone's", GameService::ConflictStrategy::UseUnmerged, 30s, 60s, 1}));

TEST_F(LocalGameServiceTest, ABrokenCloudFileIsNeverWrittenOver) {
    const LogCapture log;
    const auto install = MakeInstall("device");
    ASSERT_EQ(install->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    install->Save({7}, 5s);
    const fs::path file = install->service->CloudFolder() / "saves" / kName;
    // The first line promises 99 bytes but only the 9 of "cut short" follow, so the file is
    // recognised as incomplete.
    ASSERT_TRUE(Files::WriteAllText(file, "{\"format\":1,\"size\":99}\ncut short"));

    const auto [status, game] = install->Open();
    // This device saved the game itself a moment ago, yet the open reports an error instead of
    // carrying on as if the game were new.
    EXPECT_EQ(status, Status::InternalError);
    EXPECT_TRUE(log.Contains("is not a saved game"));
    // The damaged text must still be there after the open, unchanged to the last byte.
    EXPECT_EQ(Files::ReadAllText(file), "{\"format\":1,\"size\":99}\ncut short");
}

TEST_F(LocalGameServiceTest, ScoresKeepEachPlayersBestAndAchievementsTheirProgress) {
    const auto install = MakeInstall("device");
    LocalGameService& service = *install->service;
    std::vector<bool> reports;
    // One callback for all the calls, so the list shows how many were answered as well as how each
    // went.
    const auto note = [&reports](bool success) { reports.push_back(success); };
    {
        const LogCapture log;
        service.ReportScore(500, "best", note);
        service.UnlockAchievement("skins", note);
        service.DeliverEvents();
    }
    // Both calls are answered with false when nobody is signed in; they are not dropped without an
    // answer.
    EXPECT_EQ(reports, (std::vector<bool>{false, false})) << "nobody signed in";

    ASSERT_EQ(install->SignIn(GameService::SignInMode::Interactive), SignInStatus::Success);
    // Defines "kills" as taking 3 steps, which the increments below count against. "skins" has no
    // entry and can still be unlocked.
    ASSERT_TRUE(Files::WriteAllText(service.CloudFolder() / LocalGameRecords::kAchievementsFile,
                                    R"({"kills": {"totalSteps": 3}})"));
    reports.clear();
    service.ReportScore(500, "best", note);
    // Lower than the score before it. The report still succeeds, but the best value stays 500.
    service.ReportScore(300, "best", note);
    service.UnlockAchievement("skins", note);
    service.IncrementAchievement("kills", 2, note);
    // Brings the count to 2 + 2 = 4 of 3 steps. That unlocks the achievement, and the stored
    // progress stops at 3.
    service.IncrementAchievement("kills", 2, note);
    service.DeliverEvents();
    EXPECT_EQ(reports, (std::vector<bool>(5, true)));

    std::vector<GameService::LeaderboardScore> scores;
    std::vector<GameService::Achievement> achievements;
    // The lists are copied out in the callbacks, which run during the DeliverEvents below.
    service.LoadScores("best", [&scores](bool, const auto& loaded) { scores = loaded; });
    service.LoadAchievements([&achievements](bool, const auto& loaded) { achievements = loaded; });
    service.DeliverEvents();
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, 500) << "a lower score does not replace the best";
    EXPECT_EQ(scores[0].rank, 1);
    EXPECT_EQ(scores[0].playerName, "Tester");
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_EQ(achievements[0].id, "kills");
    EXPECT_TRUE(achievements[0].unlocked) << "4 steps of 3";
    EXPECT_EQ(achievements[0].currentSteps, 3);
    EXPECT_EQ(achievements[1].id, "skins");
    EXPECT_TRUE(achievements[1].unlocked);

    service.ShowLeaderboardUI("best");
    // The view is filled by the call itself, scores included, so no events have to be delivered
    // before looking at it.
    EXPECT_EQ(service.GetShownView().kind, LocalGameService::ViewKind::Leaderboard);
    EXPECT_EQ(service.GetShownView().leaderboardId, "best");
    ASSERT_EQ(service.GetShownView().scores.size(), 1u) << "the view holds what it shows";
    EXPECT_EQ(service.GetShownView().scores[0].value, 500);
    // Replaces the leaderboard without closing it first. The old scores must go, so that the view
    // never mixes the contents of two kinds.
    service.ShowAchievementsUI();
    EXPECT_EQ(service.GetShownView().kind, LocalGameService::ViewKind::Achievements);
    EXPECT_EQ(service.GetShownView().achievements.size(), 2u);
    EXPECT_TRUE(service.GetShownView().scores.empty());
    service.CloseView();
    EXPECT_EQ(service.GetShownView().kind, LocalGameService::ViewKind::None);
}

// The cast gives null for any other type, so this fails if something else is the default or an
// earlier test left its own service installed.
TEST(GameService, CurrentIsLocalUntilAnotherIsInstalled) {
    EXPECT_NE(dynamic_cast<LocalGameService*>(&GameService::Current()), nullptr);
}

}  // namespace
}  // namespace platform
