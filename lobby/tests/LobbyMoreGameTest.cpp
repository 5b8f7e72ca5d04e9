/*
 * Presses the lobby's "more" button with a catalogue put in memory or with none, and checks which
 * outcome follows: the panel, a popup or the maker's page in the browser. SetUp loads the game
 * data and opens the lobby, so a test body starts with the lobby on screen. Tests that want games
 * call Promote after that, since it writes to the open lobby's download hook and to the manager's
 * package list. The manager, the settings, the device and the first-show flag are shared statics,
 * so tests set them just before the step that reads them.
 */
#include "lobby/tests/LobbyFixture.h"

#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/ui/Grid.h"
#include "services/device/PlatformToolsManager.h"
#include "platform/net/HttpService.h"
#include "platform/storage/Settings.h"
#include "services/moregame/MoreGameManager.h"

#include <ostream>
#include <chrono>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr const char* kMoreButton = "UI Root/Lobby/MainUI/MainHide/btMoreGame";
constexpr const char* kPanelClose = "UI Root/MoreGame/Top/Close";

// Stands in for the catalogue refresh, keeping the catalogue the test set.
platform::Routine KeepCatalogue() {
    // The co_return is what makes this a coroutine; it finishes on its first run and touches
    // nothing.
    co_return;
}

struct LobbyMoreGameTest : LobbyFixture {
    void SetUp() override {
        LobbyFixture::SetUp();
        GameDataMgr::LoadData();
        OpenLobby();
    }
    // A catalogue already downloaded, so pressing "more" does not refresh it here.
    void Promote(int games) const {
        // The hook is a member of the lobby now open, so Promote has to come after OpenLobby.
        Lobby().moreGameDownload = KeepCatalogue;
        // Instance() hands back a manager to write to, so after Promote one exists. Tests that
        // need to know whether there is one read _instance instead.
        MoreGameManager& manager = MoreGameManager::Instance();
        // Clearing first keeps the count exact: Promote(3) leaves com.maker.game0 to
        // com.maker.game2, whatever the list held before.
        manager.moreGamePackages.clear();
        for (int game = 0; game < games; ++game) {
            manager.moreGamePackages.push_back(MoreGamePackage{"com.maker.game" + std::to_string(game), "", "", {}});
        }
    }
    platform::GameObject& Panel() const { return *Lobby().moreGameContainer; }
    int Tiles() const {
        // Counts the children directly under the panel's grid, one for each promoted game, so
        // Promote(3) should read as 3.
        return static_cast<int>(Panel().GetComponentInChildren<platform::Grid>()->GetTransform().Children().size());
    }
};

TEST_F(LobbyMoreGameTest, TheMoreButtonOpensThePanelWithThePromotedGames) {
    Promote(3);
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    // The press starts the lobby's routine, and the panel is looked for only after two frames have
    // run.
    engine->RunFrames(2);
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_EQ(Tiles(), 3);
}

// The panel's close button and the back key close it alike: the lobby hears of it, and the key
// goes to the panel only.
struct CloseCase {
    const char*         why;
    const char*         button;     // none: the back key
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CloseCase. Without it a failure would print the struct as raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.why;
}

struct LobbyMoreGameClose : LobbyMoreGameTest, ::testing::WithParamInterface<CloseCase> {};

TEST_P(LobbyMoreGameClose, ClosesThePanelAndTellsTheLobby) {
    Promote(2);
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    engine->RunFrames(2);
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    // Cleared only once the panel is open, so a true value further down can come from the close
    // alone and not from the opening.
    Common::isFirstShowMoreGame = false;
    if (GetParam().button == nullptr) {
        UiTestDriver::BackKey();
    } else {
        ASSERT_TRUE(UiTestDriver::PressButton(GetParam().button));
    }
    engine->RunFrame();
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    EXPECT_TRUE(Common::isFirstShowMoreGame) << "the lobby heard of the close";
    EXPECT_FALSE(Lobby().quit->ActiveSelf()) << "the quit panel stays hidden";
}

// No name generator is given, so the cases are numbered 0 and 1, and the text from PrintTo tells
// them apart.
INSTANTIATE_TEST_SUITE_P(Ways, LobbyMoreGameClose,
                         ::testing::Values(CloseCase{"the close button", kPanelClose}, CloseCase{"the back key", nullptr}));

TEST_F(LobbyMoreGameTest, WithNoCatalogueServerTheMoreButtonSaysTheServiceIsNotAvailable) {
    auto fakeDevice = std::make_unique<platform::FakeDeviceInfo>();
    // Bound before the move, because the unique_ptr is empty once Install has taken it.
    const platform::FakeDeviceInfo& device = *fakeDevice;
    platform::DeviceInfo::Install(std::move(fakeDevice));
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    // The popup comes after the refresh has ended, so frames run until it shows, for at most 5
    // seconds.
    ASSERT_TRUE(engine->RunUntil([] { return LobbyPopup::_instance->isShow; }, 5.0)) << "after the refresh found nothing";
    EXPECT_EQ(LobbyPopup::_instance->lbContent->Text(), TableMgr::LocalizeString(LobbyMain::kServiceUnavailableKey));
    EXPECT_TRUE(device.OpenedInBrowser().empty());
    EXPECT_TRUE(device.OpenedInStore().empty());
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    platform::DeviceInfo::Install(nullptr);
}

TEST_F(LobbyMoreGameTest, WithNoGamesToPromoteTheMoreButtonRefreshesTheCatalogueThenOpensTheMakersPage) {
    // A catalogue server that does not answer: the refresh finds no game.
    platform::Settings::Current().Set(MoreGameManager::kContentServerSetting, "http://127.0.0.1:1");
    auto fakeDevice = std::make_unique<platform::FakeDeviceInfo>();
    const platform::FakeDeviceInfo& device = *fakeDevice;
    platform::DeviceInfo::Install(std::move(fakeDevice));
    // No manager before the press means that the one found at the end was made by the refresh.
    ASSERT_EQ(MoreGameManager::_instance.Get(), nullptr);
    ASSERT_TRUE(UiTestDriver::PressButton(kMoreButton));
    // Either list ends the wait, so a page opened in the wrong place fails the exact check below
    // at once instead of running into the deadline.
    const auto opened = [&device] { return !device.OpenedInBrowser().empty() || !device.OpenedInStore().empty(); };
    // The refused connection is real, so frames wait on real time for it; bounded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // With 20 ms spent per round when nothing arrives, the limit of 10 seconds allows about 500
    // frames.
    while (!opened() && std::chrono::steady_clock::now() < deadline) {
        platform::HttpService::Of(*engine).WaitForResults(std::chrono::milliseconds(20));
        engine->RunFrame();
    }
    ASSERT_TRUE(opened()) << "the lobby waited for the manager's refresh and found no game";
    ASSERT_NE(MoreGameManager::_instance.Get(), nullptr) << "the refresh ran on the manager";
    EXPECT_TRUE(MoreGameManager::_instance->isDownloadComplete);
    EXPECT_EQ(device.OpenedInBrowser(), std::vector<std::string>{PlatformToolsManager::DeveloperPage()});
    EXPECT_FALSE(Panel().ActiveInHierarchy());
    platform::DeviceInfo::Install(nullptr);
    // The settings outlive the test; a server address left here would change the test that expects
    // none.
    platform::Settings::Current().Remove(MoreGameManager::kContentServerSetting);
}

TEST_F(LobbyMoreGameTest, ALaterLobbyStartOpensThePanelOnlyWhenTheManagerPromotesGames) {
    Prefs::SetBoolean(PrefsKeys::isFirstPlay, false);
    ASSERT_EQ(MoreGameManager::_instance.Get(), nullptr);
    Common::isFirstShowMoreGame = false;
    Lobby().CheckFirstShowMoreGame();
    EXPECT_EQ(MoreGameManager::_instance.Get(), nullptr) << "asking made no manager";
    EXPECT_FALSE(Panel().ActiveInHierarchy());

    Promote(4);
    // Put back so the second call starts from the same flag as the first, and only the number of
    // games, none against 4, differs.
    Common::isFirstShowMoreGame = false;
    Lobby().CheckFirstShowMoreGame();
    engine->RunFrames(2);
    ASSERT_TRUE(Panel().ActiveInHierarchy());
    EXPECT_EQ(Tiles(), 4);
}

}  // namespace
}  // namespace game::testing
