/*
 * Checks the views an overlay puts above the game for a local video ad, store and game service. A
 * test calls a service, runs frames so that the overlay builds or updates its view, then presses a
 * button or key and reads the events that come back. The services are installed globally and queue
 * their events until DeliverEvents is called, so running the engine alone brings no answer. The
 * last test repeats the video in a real window and judges the captured pixels.
 */
#include "platform/desktop/SdkOverlay.h"

#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/UiInputRouter.h"
#include "platform/desktop/tests/TestWindow.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/LocalBilling.h"
#include "platform/sdk/LocalGameService.h"
#include "platform/sdk/LocalRewardedVideoAd.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/time/Clock.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UiTestDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using Events = std::vector<std::string>;

// The overlay on an engine of its own with this machine's three SDKs installed over scratch
// settings and files; the SDKs' events become lines of text. Frames deliver events as the
// game's managers do once a frame.
class SdkOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        NetworkReachability::Install(std::make_unique<FakeNetworkReachability>());
        // With no load time an ad is ready after a single frame, and a two-second video keeps the
        // countdown tests short.
        settings.Set(LocalRewardedVideoAd::kLoadSecondsSetting, "0");
        settings.Set(LocalRewardedVideoAd::kVideoSecondsSetting, "2");
        settings.Set(LocalGameService::kPlayerNameSetting, "Tester");
        engine = std::make_unique<Engine>();
        // The services are in place before the overlay joins the engine and before the first frame
        // runs.
        InstallServices();
        auto keys = std::make_unique<ScriptedInputSource>();
        devices = keys.get();
        engine->AddSystem(std::make_unique<InputSystem>(std::move(keys)));
        engine->AddSystem(std::make_unique<UiInputRouter>());
        engine->AddSystem(std::make_unique<SdkOverlay>());
        gameRoot = &engine->ActiveScene().CreateObject("UI Root");
        gameRoot->AddComponent<UIRoot>();
        engine->ActiveScene().CreateObject("Camera", &gameRoot->GetTransform()).AddComponent<UICamera>();
    }
    void TearDown() override {
        // The engine goes first, taking the overlay with it while the services are still
        // installed. A test may have reset it already, which does no harm.
        engine.reset();
        RewardedVideoAd::Install(nullptr);
        Billing::Install(nullptr);
        GameService::Install(nullptr);
        NetworkReachability::Install(nullptr);
    }
    void InstallServices() {
        auto video = std::make_unique<LocalRewardedVideoAd>(settings);
        // The plain pointer is taken before ownership passes to Install, and it is good only until
        // TearDown installs null. The store and the game service are handled the same way.
        ads = video.get();
        RewardedVideoAd::Events adEvents;
        adEvents.rewarded = [this](const std::string&, double) { seen.push_back("rewarded"); };
        adEvents.closed = [this] { seen.push_back("closed"); };
        ads->Subscribe(std::move(adEvents));
        RewardedVideoAd::Install(std::move(video));

        auto billing = std::make_unique<LocalBilling>(settings, folder.Path() / LocalBilling::kFileName);
        store = billing.get();
        Billing::Listener listener;
        listener.processPurchase = [this](const Billing::Purchase& purchase) {
            seen.push_back("purchase:" + purchase.productId);
            // Complete settles the purchase within the callback, so nothing is left pending for
            // later frames.
            return Billing::ProcessingResult::Complete;
        };
        listener.purchaseFailed = [this](const std::string& id, Billing::PurchaseFailureReason reason) {
            seen.push_back("failed:" + id + ":" + std::string(Billing::ReasonName(reason)));
        };
        store->Initialize({Billing::ProductDefinition{"crystal_100", Billing::ProductType::Consumable, {}, std::nullopt}},
                          std::move(listener));
        // Delivers whatever Initialize has queued, so that a test starts with the store's start-up
        // behind it.
        store->DeliverEvents();
        Billing::Install(std::move(billing));

        auto service = std::make_unique<LocalGameService>(settings);
        games = service.get();
        // The names the game gives; "weekly" has none.
        games->Initialize({.enableSavedGames = false, .debugLog = false, .displayName = [](std::string_view id) {
            // An empty string stands for "no name", and the views then fall back to the id.
            return id == "best" ? std::string("Best Score") : id == "first" ? std::string("First Blood") : std::string();
        }});
        GameService::Install(std::move(service));
    }
    // The engine runs first and the services deliver after it, so a button pressed in a frame has
    // its event in seen by the end of that same frame. The overlay reacts to the changed state in
    // the next one, which is why some tests run one more frame before they look for the view.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            engine->RunFrame();
            ads->DeliverEvents();
            store->DeliverEvents();
            games->DeliverEvents();
        }
    }
    // Empties the list as it returns it, so each check sees only the events since the one before.
    Events Take() { return std::exchange(seen, {}); }
    static std::string TextOf(const std::string& path) {
        const GameObject* object = GameObject::Find(path);
        const Label* label = object != nullptr ? object->GetComponent<Label>() : nullptr;
        return label != nullptr ? label->Text() : "<none>";
    }
    static bool Shows(const std::string& view) {
        return GameObject::Find(std::string(SdkOverlay::kRootName) + "/" + view) != nullptr;
    }
    static std::string Path(std::string_view view, const std::string& rest) {
        return std::string(SdkOverlay::kRootName) + "/" + std::string(view) + "/" + rest;
    }
    // Plays a video until the screen shows its placeholder.
    void StartVideo() {
        // The ASSERTs below end only this helper, not the test that called it.
        ads->LoadAd({}, "unit");
        Frames(1);
        ASSERT_TRUE(ads->IsLoaded());
        ads->Show();
        Frames(1);
        ASSERT_TRUE(Shows(std::string(AdPlaceholderView::kName)));
    }

    ScopedDataFolder    folder;
    Settings            settings;
    std::unique_ptr<Engine> engine;
    ScriptedInputSource* devices = nullptr;
    GameObject*         gameRoot = nullptr;
    LocalRewardedVideoAd* ads = nullptr;
    LocalBilling*       store = nullptr;
    LocalGameService*   games = nullptr;
    // The services' callbacks write here through this, so TearDown has to remove the services
    // before the members are destroyed.
    Events              seen;
};

const std::string kAd(AdPlaceholderView::kName);
const std::string kStore(PurchaseConfirmView::kName);
const std::string kGames(GameServiceView::kName);

TEST_F(SdkOverlayTest, NothingIsAddedWhileNoSdkShowsAnything) {
    Frames(3);
    EXPECT_EQ(GameObject::Find(std::string(SdkOverlay::kRootName)), nullptr);
    EXPECT_EQ(UICamera::Main(), gameRoot->GetComponentInChildren<UICamera>()) << "the game's UI camera stays the main one";
}

TEST_F(SdkOverlayTest, TheVideoCountsDownAndWaitsForThePlayerToCloseItAfterTheReward) {
    StartVideo();
    EXPECT_EQ(TextOf(Path(kAd, "Countdown")), "2");
    // Some 70 frames are about 1.2 seconds at 60 a second. The 0.8 seconds left are shown rounded
    // up as "1", and 1.2 of 2 seconds fills the bar to 0.6.
    Frames(70);
    EXPECT_EQ(TextOf(Path(kAd, "Countdown")), "1");
    const Sprite* played = GameObject::Find(Path(kAd, "Played"))->GetComponent<Sprite>();
    EXPECT_NEAR(played->FillAmount(), 0.6f, 0.05f);
    // Brings the total to about 130 frames, or 2.2 seconds, just past the video's end.
    Frames(60);
    EXPECT_EQ(Take(), Events{"rewarded"}) << "the countdown's end pays";
    EXPECT_TRUE(Shows(kAd)) << "and the placeholder stays until closed";
    EXPECT_EQ(TextOf(Path(kAd, "Countdown")), "\u2713");

    ASSERT_TRUE(UiTestDriver::PressButton(Path(kAd, "Close")));
    Frames(1);
    EXPECT_EQ(Take(), Events{"closed"});
    // The closed event came in the frame before; the view itself is taken down in this one.
    Frames(1);
    EXPECT_FALSE(Shows(kAd));
    EXPECT_EQ(GameObject::Find(std::string(SdkOverlay::kRootName)), nullptr) << "the overlay goes with its last view";
}

TEST_F(SdkOverlayTest, ClosingTheVideoEarlyEarnsNothing) {
    StartVideo();
    Frames(30);
    ASSERT_TRUE(UiTestDriver::PressButton(Path(kAd, "Close")));
    // Far more frames than the whole video would take, so a reward that came late would show up as
    // well.
    Frames(200);
    EXPECT_EQ(Take(), Events{"closed"});
}

TEST_F(SdkOverlayTest, TheBackKeyClosesWhatShowsAndTheGameDoesNotHearIt) {
    int gameHeard = 0;
    const BackKey::ListenerId listener = BackKey::AddListener([&gameHeard] { ++gameHeard; });
    StartVideo();
    // Started while the video plays, so two views are open at once and the order in which the key
    // closes them can be seen.
    store->InitiatePurchase("crystal_100");
    Frames(1);
    devices->TapKey(Key::Escape);
    Frames(2);
    EXPECT_EQ(Take(), Events{"closed"}) << "the video on top goes first, without its reward";
    EXPECT_TRUE(Shows(kStore));
    devices->TapKey(Key::Escape);
    Frames(2);
    EXPECT_EQ(Take(), Events{"failed:crystal_100:UserCancelled"});
    EXPECT_EQ(gameHeard, 0);
    devices->TapKey(Key::Escape);
    Frames(2);
    EXPECT_EQ(gameHeard, 1) << "with nothing of the SDKs' showing the game has the key";
    // The listener holds a reference to a local counter, so it has to be removed before the test
    // returns.
    BackKey::RemoveListener(listener);
}

TEST_F(SdkOverlayTest, ThePlaceholderCoversTheGameSoItsButtonsCannotBePressed) {
    GameObject& gameButton = engine->ActiveScene().CreateObject("Shop", &gameRoot->GetTransform());
    gameButton.AddComponent<Sprite>().SetDimensions(400, 400);
    gameButton.AddComponent<BoxCollider2D>();
    int pressed = 0;
    gameButton.AddComponent<Button>().onClick.Add([&pressed] { ++pressed; });
    StartVideo();
    // PressButton reports whether the press reached the button. The counter then confirms that the
    // handler did not run.
    EXPECT_FALSE(UiTestDriver::PressButton("UI Root/Shop"));
    EXPECT_EQ(pressed, 0);
}

struct ConfirmCase {
    const char*         why;
    // The name of the button's object directly under the store's view.
    const char*         button;
    Events              expected;
};

class SdkOverlayConfirm : public SdkOverlayTest, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(SdkOverlayConfirm, ThePlayersButtonAnswersThePurchase) {
    const ConfirmCase& c = GetParam();
    // A setting that would answer the purchase by itself. The empty event list after three frames
    // shows that the open view holds that answer back.
    settings.Set(LocalBilling::kConfirmSetting, "decline");
    store->InitiatePurchase("crystal_100");
    Frames(3);
    EXPECT_EQ(Take(), Events{}) << "the setting does not answer while a player is there";
    ASSERT_TRUE(Shows(kStore));
    EXPECT_EQ(TextOf(Path(kStore, "Price")), "$0.99");
    EXPECT_EQ(TextOf(Path(kStore, "Product")), "crystal_100") << "no title: the product's id";
    ASSERT_TRUE(UiTestDriver::PressButton(Path(kStore, c.button))) << c.why;
    Frames(2);
    EXPECT_EQ(Take(), c.expected) << c.why;
    EXPECT_FALSE(Shows(kStore));
}

INSTANTIATE_TEST_SUITE_P(Cases, SdkOverlayConfirm, ::testing::Values(
    ConfirmCase{"bought", "Buy", {"purchase:crystal_100"}},
    ConfirmCase{"called off", "Cancel", {"failed:crystal_100:UserCancelled"}}));

TEST_F(SdkOverlayTest, TheStoresConfirmationStandsAboveTheGamesTouchLock) {
    store->InitiatePurchase("crystal_100");
    Frames(1);
    // Switches off each UI camera there is once the view is up, as a game does to lock touches.
    // One frame later the Buy button has to take a press again.
    for (UICamera* camera : UICamera::All()) {
        camera->SetEnabled(false);
    }
    Frames(1);
    ASSERT_TRUE(UiTestDriver::PressButton(Path(kStore, "Buy")));
    Frames(1);
    EXPECT_EQ(Take(), Events{"purchase:crystal_100"});
}

TEST_F(SdkOverlayTest, SignInAsksThePlayerThenTheLeaderboardListsTheScores) {
    std::vector<GameService::SignInStatus> answers;
    games->SignIn(GameService::SignInMode::Interactive, [&answers](GameService::SignInStatus status) { answers.push_back(status); });
    Frames(2);
    ASSERT_TRUE(Shows(kGames));
    EXPECT_EQ(TextOf(Path(kGames, "Box/Player")), "as Tester");
    // The view being open is not yet an answer: the callback waits for the button.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(UiTestDriver::PressButton(Path(kGames, "Box/SignIn")));
    Frames(2);
    EXPECT_EQ(answers, std::vector<GameService::SignInStatus>{GameService::SignInStatus::Success});
    EXPECT_FALSE(Shows(kGames));

    games->ReportScore(700, "best", nullptr);
    games->ShowLeaderboardUI("best");
    Frames(1);
    EXPECT_EQ(TextOf(Path(kGames, "Box/Heading")), "Best Score") << "the game's name for the board, not its id";
    // Rows are numbered from 0 in the object names, while the rank in the text starts at 1.
    EXPECT_EQ(TextOf(Path(kGames, "Box/Row0")), "1. Tester");
    EXPECT_EQ(TextOf(Path(kGames, "Box/Value0")), "700");
    // The leaderboard is left open on purpose, so the new view has to take its place.
    games->ShowAchievementsUI();
    Frames(1);
    EXPECT_EQ(TextOf(Path(kGames, "Box/Heading")), "Achievements") << "a new view replaces the old one";
    EXPECT_EQ(TextOf(Path(kGames, "Box/Empty")), "No achievements yet");
    ASSERT_TRUE(UiTestDriver::PressButton(Path(kGames, "Box/Close")));
    Frames(1);
    EXPECT_FALSE(Shows(kGames));
}

TEST_F(SdkOverlayTest, BoardsAndAchievementsShowTheGamesNamesAndTheIdOnlyWhereThereIsNone) {
    // The callback may be null; IsSignedIn is asked below to learn the result.
    games->SignIn(GameService::SignInMode::Interactive, nullptr);
    Frames(2);
    ASSERT_TRUE(UiTestDriver::PressButton(Path(kGames, "Box/SignIn")));
    Frames(2);
    ASSERT_TRUE(games->IsSignedIn());
    games->UnlockAchievement("first", nullptr);
    // The ids are not announced at Initialize, so an achievement gets its row by being used. One
    // step of progress is enough, without an unlock.
    games->IncrementAchievement("unnamed", 1, nullptr);
    games->ShowAchievementsUI();
    Frames(1);
    EXPECT_EQ(TextOf(Path(kGames, "Box/Row0")), "First Blood");
    EXPECT_EQ(TextOf(Path(kGames, "Box/Row1")), "unnamed");
    games->ShowLeaderboardUI("weekly");
    Frames(1);
    EXPECT_EQ(TextOf(Path(kGames, "Box/Heading")), "weekly");
}

TEST_F(SdkOverlayTest, WithoutTheFrontEndTheSdksAnswerByTheirSettingsAgain) {
    Frames(1);
    // Takes the overlay away while the services stay installed. Frames needs the engine, so from
    // here on the test delivers the events itself.
    engine.reset();
    settings.Set(LocalBilling::kConfirmSetting, "cancel");
    store->InitiatePurchase("crystal_100");
    store->DeliverEvents();
    EXPECT_EQ(Take(), Events{"failed:crystal_100:UserCancelled"});
    std::vector<GameService::SignInStatus> answers;
    games->SignIn(GameService::SignInMode::Interactive, [&answers](GameService::SignInStatus status) { answers.push_back(status); });
    games->DeliverEvents();
    EXPECT_EQ(answers, std::vector<GameService::SignInStatus>{GameService::SignInStatus::Success});
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The placeholder in a real window: it covers the game's picture, and its close button is where
// a click finds it.
TEST(SdkOverlayWindowTest, TheVideoPlaceholderCoversTheScreenWithItsCloseButtonInTheCorner) {
    const ScopedDataFolder folder;
    const std::filesystem::path previousRoot = Resources::Root();
    Resources::SetRoot(std::filesystem::path(std::getenv("GAME_DATA_DIR")) / "Resources");
    Settings settings;
    settings.Set(LocalRewardedVideoAd::kLoadSecondsSetting, "0");
    auto video = std::make_unique<LocalRewardedVideoAd>(settings);
    // Stays valid after the move, because Install takes over the same object and keeps it until
    // null is installed below.
    LocalRewardedVideoAd& ads = *video;
    RewardedVideoAd::Install(std::move(video));
    {
        // The inner block ends the front end and then the engine before the ad service they show
        // is removed. Without a display there is no front end and the checks are passed over.
        Engine engine(EngineSettings{}, std::make_unique<SteadyClock>());
        const std::unique_ptr<DesktopFrontEnd> frontEnd = DesktopFrontEnd::Attach(engine, TestWindowOptions());
        if (frontEnd) {
            GameObject& cameraObject = engine.ActiveScene().CreateObject("Main Camera");
            cameraObject.SetTag("MainCamera");
            // A strong green makes the cover measurable: an uncovered corner would read about 0.6
            // in green, against the 0.1 allowed below.
            cameraObject.AddComponent<Camera>().backgroundColor = Color(0.2f, 0.6f, 0.2f);
            ads.LoadAd({}, "unit");
            engine.RunFrame();
            ads.DeliverEvents();
            ads.Show();
            engine.RunFrames(2);
            const Image picture = frontEnd->CaptureFrame();
            const char* tmp = std::getenv("GAME_TEST_TMP");
            // Saved only for a person to look at; no check reads the file.
            picture.SavePng(std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "desktop_ad_placeholder.png");
            const Color corner = picture.PixelFromBottom(3, 3);
            EXPECT_LT(corner.g, 0.1f) << "the game's green is covered";
            const std::optional<Vector2> close = UiTestDriver::ScreenPointOf(std::string(SdkOverlay::kRootName) + "/" +
                                                                             std::string(AdPlaceholderView::kName) + "/Close");
            ASSERT_TRUE(close);
            EXPECT_GT(close->x, 560.0f) << "right";
            // Screen y counts from the bottom, so a large value means near the top.
            EXPECT_GT(close->y, 280.0f) << "top";
            // Sampled 12 pixels left of and above the button's point, a spot that still has to
            // show the button's red.
            const Color button = picture.PixelFromBottom(static_cast<int>(close->x) - 12, static_cast<int>(close->y) + 12);
            EXPECT_GT(button.r, 0.6f) << "the red close button";
            EXPECT_LT(button.g, 0.4f);
        }
    }
    RewardedVideoAd::Install(nullptr);
    Resources::SetRoot(previousRoot);
}

}  // namespace
}  // namespace platform
