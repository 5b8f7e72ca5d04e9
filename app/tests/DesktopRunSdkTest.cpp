/*
 * Plays the game from its scenes and reads what the sign-in, store, leaderboard and achievement
 * views show. Each test presses buttons by their scene path, lets the engine run on so the views
 * can follow, and then compares label texts or the service's state. OpenLobby and the run-until
 * waits come from the shared fixture. Frames between a press and a read matter, since the views
 * are looked up in the live scene.
 */
#include "app/tests/DesktopRunFixture.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "lobby/cashshop/CashItem.h"
#include "platform/sdk/GameService.h"
#include "platform/ui/Label.h"
#include "services/store/InAppManager.h"
#include "services/store/UIAPManager.h"

#include <string>

namespace game {
namespace {

using DesktopRunSdkTest = DesktopRunFixture;

// Loads the lobby scene directly instead of calling OpenLobby, which comes back with the player
// already signed in and so would pass over the moment tested here.
TEST_F(DesktopRunSdkTest, TheLobbysFirstVisitAsksThePlayerToSignInAndWaitsForTheAnswer) {
    engine->LoadSceneImmediate(static_cast<int>(BuildIndex::Lobby));
    ASSERT_TRUE(engine->RunUntil(SignInAsked, kPatience)) << "the game service's own sign-in view";
    // Thirty further frames give a lobby that fails to wait the time to open; checked at once, it
    // could look closed merely because it was still loading.
    engine->RunFrames(30);
    EXPECT_FALSE(LobbyOpen()) << "the lobby waits for the player";
    EXPECT_FALSE(platform::GameService::Current().IsSignedIn());
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kSignInButton));
    ASSERT_TRUE(engine->RunUntil(LobbyOpen, kPatience));
    EXPECT_TRUE(platform::GameService::Current().IsSignedIn());
    EXPECT_FALSE(SignInAsked());
}

TEST_F(DesktopRunSdkTest, APlayerWhoSignedInIsSignedInSilentlyOnLaterVisitsAndAfterARestart) {
    OpenLobby();
    ASSERT_TRUE(platform::GameService::Current().IsSignedIn()) << "the first visit asks and signs in";
    for (const bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "the next start of the game" : "the next visit to the lobby");
        if (restart) {
            // A restart is played by running the fixture's own teardown and setup inside the test.
            // SetUp has to follow, because the framework calls TearDown once more when the test
            // ends.
            TearDown();
            SetUp();
            ASSERT_FALSE(platform::GameService::Current().IsSignedIn()) << "a new process starts signed out";
        }
        engine->LoadSceneImmediate(static_cast<int>(BuildIndex::Lobby));
        // Waits for either outcome, so a sign-in view that wrongly appears ends the wait early and
        // is reported by the expectations below instead of as a timeout.
        ASSERT_TRUE(engine->RunUntil([] { return LobbyOpen() || SignInAsked(); }, kPatience));
        engine->RunFrames(30);
        EXPECT_FALSE(SignInAsked()) << "the service's own screen stays away";
        EXPECT_TRUE(LobbyOpen());
        EXPECT_TRUE(platform::GameService::Current().IsSignedIn());
    }
}

// A missing object and a missing label both give a text that holds the path, so the comparison in
// the caller fails with the place named and nothing null is dereferenced.
std::string TextAt(const std::string& path) {
    const platform::GameObject* object = platform::GameObject::Find(path);
    const platform::Label* label = object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(no label at " + path + ")";
}

TEST_F(DesktopRunSdkTest, EachCrystalPackShowsItsOwnPriceAndTheStoresConfirmationNamesThePack) {
    // The start-up scenes read the tables and start the store before the lobby; the store's
    // listing comes from the shipped page.
    TableMgr::Instance().LoadTable();
    InAppManager::Instance().Initialize();
    ASSERT_TRUE(engine->RunUntil([] { return UIAPManager::Instance().IsInitilize(); }, kPatience));
    OpenLobby();
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/Crystal/Plus"));
    engine->RunFrames(2);
    struct Case {
        const char*     pack;
        const char*     price;
        const char*     title;
    };
    const Case cases[] = {
        {"crystal_100", "0.99", "100 Crystals"},
        {"crystal_550", "4.99", "550 Crystals"},
        {"crystal_1200", "9.99", "1200 Crystals"},
    };
    // Tiles are named after their pack, so "crystal_100" is read at
    // ".../CrystalList/crystal_100/Price/Value". A tile keeps the amount and the currency in two
    // labels, while the confirmation joins them: "$" and "0.99" make "$0.99".
    const std::string list = "UI Root/CashShop/Frame/List/CrystalList/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        EXPECT_EQ(TextAt(list + c.pack + "/Price/Value"), c.price);
        EXPECT_EQ(TextAt(list + c.pack + "/Price/Currency"), "$");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        ASSERT_TRUE(platform::UiTestDriver::PressButton(list + c.pack));
        engine->RunFrames(2);
        EXPECT_EQ(TextAt("SDK Overlay/PurchaseConfirm/Product"), c.title);
        EXPECT_EQ(TextAt("SDK Overlay/PurchaseConfirm/Price"), std::string("$") + c.price);
        // Cancelling buys nothing and clears the confirmation, so the next pack's title is not
        // read from this one's view.
        ASSERT_TRUE(platform::UiTestDriver::PressButton("SDK Overlay/PurchaseConfirm/Cancel"));
        engine->RunFrames(2);
        // The result is not checked: the loop goes on whether or not a popup with this button came
        // up after the cancel.
        platform::UiTestDriver::PressButton("UI Root/Popup/Frame/Accept/Ok");
        engine->RunFrames(2);
    }
}

TEST_F(DesktopRunSdkTest, TheLeaderboardAndTheAchievementsAreShownByTheirNames) {
    OpenLobby();
    // Unlocking directly at the service spares the test a run up to wave 10 before it reads the
    // achievement's row.
    platform::GameService::Current().UnlockAchievement(GameDataMgr::kAchievementWave10, nullptr);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btRanking"));
    engine->RunFrames(2);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/RankingRoot/Ranking/Leaderboard"));
    engine->RunFrames(2);
    EXPECT_EQ(TextAt("SDK Overlay/GameServiceView/Box/Heading"), "Best Score");
    // The leaderboard and the achievements appear under the same GameServiceView path, so the
    // first view is closed before the second is opened and read.
    ASSERT_TRUE(platform::UiTestDriver::PressButton("SDK Overlay/GameServiceView/Box/Close"));
    engine->RunFrames(2);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/RankingRoot/Ranking/TopRight/Close"));
    engine->RunFrames(2);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btAchievement"));
    engine->RunFrames(2);
    EXPECT_EQ(TextAt("SDK Overlay/GameServiceView/Box/Row0"), "Reach wave 10");
}

}  // namespace
}  // namespace game
