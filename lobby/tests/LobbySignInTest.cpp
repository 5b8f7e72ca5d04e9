/*
 * Follows signing in to the game service from the lobby, against a fake that can accept, decline,
 * hold its answers or never give one. On the first visit of an install the lobby waits for the
 * answer and, if accepted, for the first cloud load before it opens. On later visits it signs in
 * only if the saved wish says so, and does not wait. The answer has to be chosen before the lobby
 * starts or the button is pressed, and tests that loop over cases end each round with
 * FreshInstall.
 */
#include "lobby/tests/LobbyFixture.h"

#include "foundation/ui/UILoading.h"
#include "platform/time/Time.h"

#include <string>

namespace game::testing {
namespace {

using platform::GameService;
using platform::UiTestDriver;

constexpr const char* kAchievementButton = "UI Root/Lobby/MainUI/MainHide/btAchievement";

// The lobby's side of the game service, against the fixture's fake service.
struct LobbySignInTest : LobbyFixture {
    static GameService::SignInStatus Answer(bool accepted) {
        return accepted ? GameService::SignInStatus::Success : GameService::SignInStatus::Canceled;
    }
    void AcceptSignIn() const { gameService->SetSignInStatus(Answer(true)); }
    // Loads the scene without running until the lobby is open, so a test can look at it while it
    // still waits.
    void StartLobby() {
        GameDataMgr::LoadData();
        engine->LoadSceneImmediate(2);
    }
    // The instance is tested first because there is none until the scene has built the lobby.
    bool Opened() const { return LobbyMain::instance && LobbyMain::instance->IsOpened(); }
    static bool SpinnerShown() {
        // No spinner object counts as not shown, so this can be asked at any time.
        const UILoading* spinner = UILoading::uiLoading.Get();
        return spinner != nullptr && spinner->GetGameObject().ActiveInHierarchy();
    }
    static int FirstLoadDone() { return platform::Prefs::Shared().GetInt(GameDataMgr::kFirstLoadDataKey, 0); }
    static const std::string& PopupText() { return LobbyPopup::_instance->lbContent->Text(); }
    // Another player's first start: a fresh install, a service that is signed out and declines.
    void FreshInstall() {
        // Signing out and declining come before Restart, so the new start already meets them. The
        // preferences are deleted and saved first too, which makes the next lobby a first visit
        // again.
        gameService->SignOut();
        gameService->SetSignInStatus(Answer(false));
        platform::Prefs::Shared().DeleteAll();
        platform::Prefs::Shared().Save();
        Restart();
    }
};

// ---- the first visit ----

TEST_F(LobbySignInTest, ASignInThatNeverAnswersEndsAfterTheSpinnersLimit) {
    gameService->Hang();
    StartLobby();
    const float start = platform::Time::RealtimeSinceStartup();
    // The 20 seconds are only a guard against a real hang and have to be longer than
    // LoadingWaitingTime.
    ASSERT_TRUE(engine->RunUntil([this] { return Opened(); }, 20.0)) << "the lobby never hangs";
    const float waited = platform::Time::RealtimeSinceStartup() - start;
    // The lower bound shows that the lobby did wait the full time, and the upper one allows a
    // second for the frames that follow.
    EXPECT_GE(waited, static_cast<float>(Common::LoadingWaitingTime));
    EXPECT_LT(waited, static_cast<float>(Common::LoadingWaitingTime) + 1.0f);
    EXPECT_EQ(gameService->SignIns().size(), 1u);
    EXPECT_TRUE(gameService->Opens().empty()) << "it went on as a failure: no cloud load";
    EXPECT_FALSE(UIFadeInOut::isTouchLock);
    // Written even though no answer came, so the next start counts as a later visit and does not
    // wait again.
    EXPECT_EQ(platform::Prefs::Shared().GetInt(LobbyMain::kAuthenticatedKey, 0), 1);
}

TEST_F(LobbySignInTest, AFirstSignInWaitsForItsCloudLoadAndIsNotRepeated) {
    AcceptSignIn();
    gameService->Hold();
    StartLobby();
    engine->RunFor(1.0);
    ASSERT_EQ(gameService->SignIns().size(), 1u);
    EXPECT_FALSE(Opened()) << "waiting for the sign-in";

    gameService->ReleaseHeld();
    // ReleaseHeld lets the sign-in answer through. Holding again before the next frame catches the
    // cloud request that follows, so the two waits can be checked one at a time.
    gameService->Hold();
    engine->RunFor(1.0);
    ASSERT_EQ(gameService->Opens().size(), 1u) << "the first cloud load of this install";
    EXPECT_EQ(gameService->Opens()[0].filename, GameDataMgr::kCloudeFileName);
    EXPECT_FALSE(Opened()) << "waiting for the cloud";

    gameService->ReleaseHeld();
    ASSERT_TRUE(engine->RunUntil([this] { return Opened(); }, 2.0));
    EXPECT_TRUE(GameDataMgr::isGoogleLogin());
    EXPECT_EQ(gameService->Commits(), 1) << "no copy in the cloud: this profile went up";
    EXPECT_EQ(FirstLoadDone(), 1);
    EXPECT_FALSE(SpinnerShown());
    // Kept as a number because the fake goes on counting across the restart.
    const std::size_t cloudRequests = gameService->Opens().size();

    Restart();
    // The service never answers this time, so the lobby opening at all shows that a later visit
    // does not wait for it.
    gameService->Hang();
    OpenLobby();
    EXPECT_EQ(gameService->SignIns().size(), 2u) << "signed in again in the background";
    EXPECT_EQ(gameService->Opens().size(), cloudRequests) << "no second first load";
}

TEST_F(LobbySignInTest, AFirstSignInWithACloudCopyTakesItAndRestartsAtTheConsentScene) {
    engine->Scenes().Add(0, "Consent", [](platform::Scene&) {});
    PlayerData cloud = PlayerData::NewProfile();
    cloud.gold = 4321;
    const GameService::Milliseconds playedTime(5000);
    gameService->SetSavedGame(std::string(GameDataMgr::kCloudeFileName),
                              {.data = CustomMathf::SerializeToByte(cloud), .playedTime = playedTime});
    AcceptSignIn();
    OpenLobby();
    EXPECT_EQ(Profile().gold, 4321);
    EXPECT_EQ(ProfileOnDisk().gold, 4321) << "kept at once";
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString(GameDataMgr::kFirstLoadMessageKey));
    // An upload at this point would replace the cloud copy with the fresh local profile.
    EXPECT_EQ(gameService->Commits(), 0) << "the cloud copy is not written over";

    ASSERT_TRUE(UiTestDriver::PressButton(kAcceptOk));
    engine->RunFrames(2);
    EXPECT_EQ(ActiveBuildIndex(), 0);
}

TEST_F(LobbySignInTest, ADeclinedFirstSignInGoesOnWithoutTheServiceAndKeepsTheWish) {
    OpenLobby();
    EXPECT_EQ(gameService->SignIns().size(), 1u);
    EXPECT_TRUE(gameService->Opens().empty());
    EXPECT_TRUE(GameDataMgr::isGoogleLogin()) << "only a later visit's answer writes it";
    // Left at 0 because no load took place; setting it here would make a later sign-in skip the
    // player's cloud copy.
    EXPECT_EQ(FirstLoadDone(), 0) << "a later sign-in still loads the cloud copy first";
    EXPECT_EQ(platform::Prefs::Shared().GetInt(LobbyMain::kAuthenticatedKey, 0), 1);
}

// ---- later visits ----

TEST_F(LobbySignInTest, ALaterVisitSignsInOnlyWhenThePlayerWantsItAndKeepsTheAnswer) {
    const struct {
        const char*     why;
        bool            wish;
        bool            accepted;
        std::size_t     signIns;
        bool            wishAfter;
    } cases[] = {
        {"wanted and accepted", true, true, 1, true},
        {"wanted but declined", true, false, 1, false},
        {"not wanted", false, true, 0, false},
    };
    for (const auto& c : cases) {
        OpenLobby();   // the first visit, declined
        // Written after the first visit and before the restart, so the second lobby finds it as
        // the saved wish.
        GameDataMgr::isGoogleLogin(c.wish);
        Restart();
        // The fake's count runs on through all the cases, so only the difference is compared. In
        // the third case the service would accept, yet the difference is 0, because the wish alone
        // decides.
        const std::size_t before = gameService->SignIns().size();
        gameService->SetSignInStatus(Answer(c.accepted));
        OpenLobby();
        EXPECT_EQ(gameService->SignIns().size() - before, c.signIns) << c.why;
        EXPECT_EQ(GameDataMgr::isGoogleLogin(), c.wishAfter) << c.why;
        EXPECT_TRUE(gameService->Opens().empty()) << c.why << ": no first load on a later visit";

        // Without this the next round's first OpenLobby would already be a later visit.
        FreshInstall();
    }
}

// ---- the achievements button ----

TEST_F(LobbySignInTest, SignedInTheAchievementsButtonShowsTheViewAtOnce) {
    OpenLobby();
    // Marks the service as signed in without a request, so the count taken next must not change
    // when the button is pressed.
    gameService->SetSignedIn(true);
    const std::size_t signIns = gameService->SignIns().size();
    ASSERT_TRUE(UiTestDriver::PressButton(kAchievementButton));
    EXPECT_EQ(gameService->AchievementViews(), 1);
    EXPECT_EQ(gameService->SignIns().size(), signIns);
    EXPECT_TRUE(gameService->Opens().empty());
}

TEST_F(LobbySignInTest, SignedOutTheAchievementsButtonSignsInFirst) {
    const struct {
        const char*     why;
        bool            accepted;
        int             views;
        int             firstLoadDone;
    } cases[] = {
        {"accepted: the view, and the first cloud load of this install", true, 1, 1},
        {"declined: nothing shown, nothing loaded", false, 0, 0},
    };
    for (const auto& c : cases) {
        OpenLobby();
        // Set to the opposite of the expected result: with accepted true the wish starts false and
        // must end true, so an unwritten wish fails.
        GameDataMgr::isGoogleLogin(!c.accepted);
        const std::size_t signIns = gameService->SignIns().size();
        const int views = gameService->AchievementViews();
        gameService->SetSignInStatus(Answer(c.accepted));
        ASSERT_TRUE(UiTestDriver::PressButton(kAchievementButton));
        engine->RunFrames(2);
        EXPECT_EQ(gameService->SignIns().size(), signIns + 1) << c.why;
        EXPECT_EQ(gameService->AchievementViews() - views, c.views) << c.why;
        // Compared as it stands, not as a difference, because FreshInstall wipes the flag along
        // with the preferences after each case.
        EXPECT_EQ(FirstLoadDone(), c.firstLoadDone) << c.why;
        EXPECT_EQ(GameDataMgr::isGoogleLogin(), c.accepted) << c.why << ": the answer is the wish";
        EXPECT_FALSE(SpinnerShown()) << c.why;
        FreshInstall();
    }
}

}  // namespace
}  // namespace game::testing
