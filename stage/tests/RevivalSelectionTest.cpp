/*
 * Drives the popup offered after a death through its real buttons and checks what each way out
 * does to the purse, the popup stack and the run. Setup enters a run and kills the player, so a
 * test begins with the popup on top of the HUD's stack. From there a revival by gold, crystals or
 * the free offer closes the popup and puts the player back at full health, while skipping or going
 * back ends the run at the result screen. The video is different: it pays crystals and leaves the
 * popup waiting. Message boxes, the cash shop, ads and network come from the shared rig, which
 * records or steers them.
 */
#include "foundation/table/TableMgr.h"
#include "platform/time/Time.h"
#include "platform/ui/UiTestDriver.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

namespace game::testing {
namespace {

// A run whose player has just died with revivals left: the popup is open on the HUD's stack.
struct RevivalSelectionTest : ::testing::Test, ScreensRig {
    void SetUp() override {
        EnterRun();
        Die();
        ASSERT_TRUE(Player().isDead);
        ASSERT_TRUE(Shown(Revival())) << "a death with revivals left offers a revival";
        // The tests judge opening and closing by this stack, so the popup has to be on top before
        // they start.
        ASSERT_EQ(hud->popupMono.Peek(), &Revival());
    }

    // The popup's own buttons, pressed as a player presses them.
    static void Press(const char* button) { EXPECT_TRUE(platform::UiTestDriver::PressButton(button)) << button; }
    static constexpr const char* kGold = "RevivalSelection/Frame/GoldOffer/btGold";
    static constexpr const char* kCrystal = "RevivalSelection/Frame/CrystalOffer/btCrystal";
    static constexpr const char* kFree = "RevivalSelection/Frame/FreeOffer/btFree";
    static constexpr const char* kVideo = "RevivalSelection/Frame/btVideo";
    static constexpr const char* kSkip = "RevivalSelection/Frame/btJump";

    // Writes the balances directly and then shows the popup again, so that it works from the new
    // totals.
    void SetPurse(int gold, int crystal) {
        GameDataMgr::playerData.gold = gold;
        GameDataMgr::playerData.crystal = crystal;
        Revival().ShowRevivalSelection();
    }
    // The player's revival has begun, at full health.
    bool Revived() { return Player().IsReviving() && Player().Health == Player().MaxHealth; }
    // Hidden is not enough: a popup left on the stack would still be the one a back key reaches.
    bool Closed() { return !Shown(Revival()) && !hud->popupMono.Contains(Revival()); }
    std::string Total(const platform::Ref<UILabelGroupControl>& group) const { return group->text(); }
};

// The price is 500 gold. With 499 the press leads to a box and then to the cash shop, and nothing
// is spent. With 1499 the second press leaves 999. Coming back from the shop does not revive by
// itself; the player has to press again.
TEST_F(RevivalSelectionTest, WithTooLittleGoldTheGoldPageOpensAndAfterBuyingTheSecondPressRevives) {
    SetPurse(499, 0);
    Press(kGold);
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), TableMgr::LocalizeString(RevivalSelection::kShortOfGoodsKey));
    BoxOk();
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(cashShop->pages, std::vector<GoodsType>{GoodsType::Gold}) << "the cash shop opens on its gold page";
    EXPECT_TRUE(Shown(*cashShop));
    EXPECT_EQ(hud->popupMono.Peek(), cashShop) << "the cash shop sits on the popup";
    // Accepting the box takes no gold and does not revive, so both are checked before anything is
    // bought.
    EXPECT_EQ(GameDataMgr::playerData.gold, 499);
    EXPECT_TRUE(Player().isDead);

    GameDataMgr::playerData.gold = 1499;  // bought in the cash shop
    // Closed through its own button, because that is the path that brings the popup back to the
    // top and refreshes its totals.
    Press("UI Root/CashShop/Frame/Close");
    EXPECT_FALSE(Shown(*cashShop));
    EXPECT_EQ(hud->popupMono.Peek(), &Revival());
    EXPECT_EQ(Total(Revival().lbGold), "1499") << "back from the shop the popup shows the new totals";

    Press(kGold);
    EXPECT_EQ(GameDataMgr::playerData.gold, 999);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Revived());
    EXPECT_FLOAT_EQ(GameDataMgr::ingameData.playerInfo.revaivalTime, 5.0f) << "5 s of invincibility";
    EXPECT_FALSE(IngameMgr::isResult);
}

TEST_F(RevivalSelectionTest, CancelOnTheShortOfGoldBoxKeepsThePopupAndTheGold) {
    SetPurse(499, 0);
    Press(kGold);
    BoxCancel();
    EXPECT_FALSE(BoxShown());
    // An empty page list means the shop was not opened at all, where accepting the box would have
    // recorded the gold page.
    EXPECT_TRUE(cashShop->pages.empty());
    EXPECT_TRUE(Shown(Revival()));
    EXPECT_EQ(GameDataMgr::playerData.gold, 499);
}

// The boundary case: a purse equal to the price is enough, so the comparison must not demand more
// than the price.
TEST_F(RevivalSelectionTest, ExactlyTheCrystalPriceRevivesAndLeavesNone) {
    SetPurse(0, RevivalSelection::kCrystalPrice);
    Press(kCrystal);
    EXPECT_EQ(GameDataMgr::playerData.crystal, 0);
    EXPECT_FALSE(BoxShown());
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(Revived());
    EXPECT_TRUE(GameDataMgr::ingameData.playerInfo.isRevivalMiniGunState) << "a crystal revival is spent in the mech";
    EXPECT_FALSE(IngameMgr::isResult);
}

TEST_F(RevivalSelectionTest, TheFreeReviveCompletesAtOnceBecauseTheOldAdServiceAnswersAtOnce) {
    Press(kFree);
    // Checked right after the press with no frame run in between, so the revival has to be
    // complete within the button's own handler.
    EXPECT_TRUE(Closed()) << "the free revive never waits on an answer that does not come";
    EXPECT_TRUE(Revived());
    EXPECT_FALSE(GameDataMgr::ingameData.playerInfo.isRevivalMiniGunState) << "the video revival, not the crystal one";
    EXPECT_FALSE(IngameMgr::isResult);
}

// Every way out without a revival ends the run, so the player is never left lying dead.
TEST_F(RevivalSelectionTest, SkipTakesThePopupOffTheStackAndShowsTheResult) {
    Press(kSkip);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(IngameMgr::isResult);
    EXPECT_TRUE(Shown(Result()));
}

TEST_F(RevivalSelectionTest, TheBackKeyClosesThePopupIntoTheResult) {
    // Closes the popup through the stack it lives on instead of pressing a button; the outcome has
    // to match skipping.
    Revival().Close(hud->popupMono);
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(IngameMgr::isResult);
    EXPECT_TRUE(Shown(Result()));
    EXPECT_EQ(hud->popupMono.Count(), 1) << "only the HUD is left on its stack";
}

// The two runs of 0.3 s bracket the wait: nothing is granted after the first and the 15 crystals
// are there after the second, so it lies between 0.3 and 0.6 s. Changing the wait beyond that
// range means changing these steps.
TEST_F(RevivalSelectionTest, TheVideosCrystalsAreSavedAtOnceOnRealTimeEvenWhenThePlayerThenSkips) {
    // Makes a video available. Without this call the button shows the no-video notice instead.
    ads->Load();
    const int before = GameDataMgr::playerData.crystal;
    // Stops game time. A wait counted in scaled time would not end, and the reward would not
    // arrive.
    platform::Time::SetTimeScale(0.0f);
    Press(kVideo);
    ASSERT_EQ(ads->ShowRequests(), 1);
    ads->Reward();
    ads->Close();
    Engine().RunFor(0.3);
    EXPECT_EQ(GameDataMgr::playerData.crystal, before) << "granted after the settle wait";
    Engine().RunFor(0.3);
    EXPECT_EQ(GameDataMgr::playerData.crystal, before + 15) << "the wait runs on real time";
    // Compared with the stored profile as well as the one in memory, since a reward kept only in
    // memory would be lost if the app closed now.
    EXPECT_EQ(ProfileOnDisk().crystal, before + 15) << "and the reward is on disk at once";
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(box->lbContentIcon->Text(), "15");
    EXPECT_EQ(box->contentIcon->spriteName, RevivalSelection::kRewardIcon);
    EXPECT_TRUE(Player().isDead) << "the video does not revive";
    ASSERT_FALSE(analytics->Records().empty());
    EXPECT_EQ(analytics->Records().back().name, "AD_Revival");

    BoxOk();
    Press(kSkip);
    // Skipping ends the run but must not take back or overwrite the saved reward.
    EXPECT_EQ(ProfileOnDisk().crystal, before + 15);
}

// No video is loaded for either press, so the first also settles the order: with both missing, the
// network notice is the one shown. Once the network is back, the missing video is reported.
TEST_F(RevivalSelectionTest, WithoutAVideoOrANetworkOnlyANoticeShows) {
    network->SetReachable(false);
    Press(kVideo);
    EXPECT_EQ(BoxText(), TableMgr::LocalizeString(RevivalSelection::kNoNetworkKey));
    BoxOk();
    network->SetReachable(true);
    Press(kVideo);
    EXPECT_EQ(BoxText(), TableMgr::LocalizeString(RevivalSelection::kNoVideoKey));
    BoxOk();
    EXPECT_FALSE(BoxShown());
    // Neither press may reach the ad service, because a show request without a video would have
    // nothing to play.
    EXPECT_EQ(ads->ShowRequests(), 0);
    EXPECT_TRUE(Shown(Revival()));
}

}  // namespace
}  // namespace game::testing
