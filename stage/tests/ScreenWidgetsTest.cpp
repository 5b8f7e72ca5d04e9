/*
 * Presses the shipped screens' buttons by their scene paths and checks what each press changed in
 * the profile, the player, the shown screens and the time scale. Each test starts in a run freshly
 * entered through the rig. Where a press follows the opening of a screen, a frame is run in
 * between.
 */
#include "foundation/table/TableMgr.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using platform::UiTestDriver;

// The shipped screens pressed through the real touch routing, as a player or the autopilot would.
struct ScreenWidgetsTest : ::testing::Test, ScreensRig {
    void SetUp() override { EnterRun(); }
};

TEST_F(ScreenWidgetsTest, TheRevivalPopupsButtonsReachTheirEntries) {
    Die();
    Engine().RunFrame();
    // Set after the death and just before the press, so the 100 left over shows that exactly 500
    // was taken.
    GameDataMgr::playerData.gold = 600;
    ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/GoldOffer/btGold"));
    EXPECT_EQ(GameDataMgr::playerData.gold, 100);
    EXPECT_TRUE(Player().IsReviving());
    EXPECT_FALSE(Shown(Revival()));
}

TEST_F(ScreenWidgetsTest, SkippingOnThePopupAndLeavingTheResultGoBackToALobby) {
    Die();
    Engine().RunFrame();
    EXPECT_EQ(Revival().lbTitle->text(), TableMgr::LocalizeString("6Ozg")) << "texts are filled on the first opening";
    ASSERT_TRUE(UiTestDriver::PressButton("RevivalSelection/Frame/btJump"));
    ASSERT_TRUE(Shown(Result()));
    Engine().RunFrame();
    ASSERT_TRUE(UiTestDriver::PressButton("IngameResult/Frame/btLobby"));
    // The rig registers empty scenes 2 and 3 as lobbies, and either passes, since the check is
    // only that the active index is no longer 4.
    EXPECT_TRUE(stage->RunUntil([this] { return Engine().ActiveScene().BuildIndex() != StageRig::kIngameIndex; }, 5.0f));
}

TEST_F(ScreenWidgetsTest, ThePausePanelsButtonsReachTheirEntries) {
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/HUD/PauseButton"));
    Engine().RunFrame();
    ASSERT_TRUE(UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btSound"));
    EXPECT_FALSE(GameDataMgr::optionData.effectSound);
    ASSERT_TRUE(UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btSave"));
    EXPECT_TRUE(GameDataMgr::IsUserSaveData());
    ASSERT_TRUE(UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btContinue"));
    EXPECT_FALSE(hud->isOptionState);
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f);
    // Continue has ended the pause, so the panel is opened again before its exit button is
    // pressed.
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/HUD/PauseButton"));
    Engine().RunFrame();
    ASSERT_TRUE(UiTestDriver::PressButton("UI Ingame/IngameOption/Frame/btExit"));
    EXPECT_TRUE(Shown(Result()));
}

}  // namespace
}  // namespace game::testing
