/*
 * Drives the end-of-run screen inside the running game scene and checks what gold it shows, what
 * it pays into the profile and when its doubling video is on offer. A case plants the run's
 * figures in the global run data and the HUD, lets the session open the screen, then acts through
 * button paths, the ad and network objects or the back key. Results are read from the screen's
 * labels, from the profile in memory and from the profile on disk. What the screen takes in as it
 * opens has to be planted before OpenWith, because the gold is settled at that moment.
 */
#include "foundation/table/TableMgr.h"
#include "platform/time/Time.h"
#include "platform/core/Screen.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/UiTestDriver.h"
#include "services/device/PlatformToolsManager.h"
#include "stage/tests/ScreensRig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {
namespace {

struct IngameResultTest : ::testing::Test, ScreensRig {
    int profileGold = 0;

    void SetUp() override {
        EnterRun();
        // The baseline is read before a result can pay, so expected totals are this value plus the
        // run's gold and hold for whatever gold the profile starts with.
        profileGold = GameDataMgr::playerData.gold;
    }

    // The run ends with this gold earned and this wave bonus waiting on the HUD.
    void OpenWith(int runGold, int waveBonus) {
        // Both amounts must be in place before ShowResult, which adds them up and pays them at
        // once. The ASSERT below leaves only this helper when it fails; the calling test goes on.
        GameDataMgr::ingameData.playerInfo.gold = runGold;
        hud->waveClearReward = waveBonus;
        session->ShowResult();
        ASSERT_TRUE(Shown(Result()));
    }
    std::string GoldLabel() { return Result().lbGold->Text(); }
    static constexpr const char* kVideoButton = "IngameResult/Frame/btAD";
    static constexpr const char* kLobbyButton = "IngameResult/Frame/btLobby";
    static void PressVideo() { EXPECT_TRUE(platform::UiTestDriver::PressButton(kVideoButton)); }
    std::string VideoLabel() {
        return Result().btAD->GetTransform().Find("RewardLabel")->GetGameObject().GetComponent<platform::Label>()->Text();
    }
    // True needs both halves: the button enabled and the object that carries the pulse switched
    // on. A check for false therefore passes as soon as one of them is off.
    bool VideoOffered() {
        const platform::Button& button = *Result().btAD;
        const platform::TweenAlpha* pulse = button.GetGameObject().GetComponentInChildren<platform::TweenAlpha>(true);
        return button.isEnabled && pulse->GetGameObject().ActiveSelf();
    }
    // Watches the doubling video to its end and returns the gold label of every frame after it.
    std::vector<std::string> WatchVideo() {
        // Reward has to come before Close, since a close without a reward counts as a video broken
        // off and brings no bonus.
        ads->Load();
        PressVideo();
        ads->Reward();
        ads->Close();
        std::vector<std::string> shown;
        for (int frame = 0; frame < 60; ++frame) {
            Engine().RunFrame();
            // A text is stored only when it differs from the last one stored. The frames spent
            // waiting for the count-up thus collapse into one entry, and index 1 is the first step
            // however long the wait was.
            if (shown.empty() || shown.back() != GoldLabel()) {
                shown.push_back(GoldLabel());
            }
        }
        return shown;
    }
};

// With 120 earned and 50 waiting on the HUD, the screen must show 170, empty the HUD's bonus and
// have 170 more on disk before any button is pressed.
TEST_F(IngameResultTest, TheRunsGoldTakesTheWaveBonusAndIsSettledTheMomentTheScreenOpens) {
    OpenWith(120, 50);
    EXPECT_EQ(GoldLabel(), "+170");
    EXPECT_EQ(VideoLabel(), "+170") << "the video adds as much again";
    EXPECT_EQ(hud->waveClearReward, 0) << "the bonus is paid once";
    EXPECT_EQ(Result().lbUserGold->text(), std::to_string(profileGold + 170));
    EXPECT_TRUE(VideoOffered());
    EXPECT_EQ(ProfileOnDisk().gold, profileGold + 170) << "paid in the save that ends the run";
    EXPECT_FALSE(SnapshotOnDisk()) << "a finished run is never offered to continue";
    EXPECT_FALSE(GameDataMgr::isContinueState);
    ASSERT_FALSE(analytics->Records().empty());
}

TEST_F(IngameResultTest, AWatchedVideoDoublesTheGoldCountingUpAndLeavingPaysNothingMore) {
    OpenWith(120, 50);
    // A count-up that ran on scaled time would stand still here, leaving one entry in the list and
    // failing the size check below.
    platform::Time::SetTimeScale(0.0f);  // the settle wait is real time
    const std::vector<std::string> shown = WatchVideo();
    // Stops the test before the fixed indexes below could read past the end of a short list.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "+170");
    EXPECT_EQ(shown[1], "+173") << "the count-up grows by 3, 5, 7...";
    EXPECT_EQ(shown[2], "+178");
    EXPECT_EQ(shown[3], "+185");
    // Steps of 3, 5, 7 and so on add up to n(n+2): 168 after twelve, 195 after thirteen. The
    // thirteenth would carry the label from 170 to 365, so it has to stop at the doubled sum, 340.
    EXPECT_EQ(shown.back(), "+340");
    EXPECT_FALSE(VideoOffered()) << "one video per result";
    EXPECT_EQ(Result().gold, 340);
    EXPECT_EQ(ProfileOnDisk().gold, profileGold + 340) << "the video's gold is on disk as soon as it is earned";
    EXPECT_EQ(Result().lbUserGold->text(), std::to_string(profileGold + 340));
    ASSERT_TRUE(BoxShown());
    EXPECT_EQ(box->lbContentIcon->Text(), "340");
    EXPECT_EQ(box->contentIcon->spriteName, IngameResult::kGoldIcon);
    EXPECT_EQ(analytics->Records().back().name, "AD_X2");

    BoxOk();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kLobbyButton));
    // The second request comes while the first is still being carried out. A second payment would
    // show in the profile, and a second entry in the ranking list.
    Result().ClickLobby();   // again, as the back key would
    EXPECT_EQ(GameDataMgr::playerData.gold, profileGold + 340) << "leaving pays once, and only what was shown";
    EXPECT_EQ(GameDataMgr::rankingDatas.size(), 1u);
}

TEST_F(IngameResultTest, AVideoClosedEarlySwitchesTheButtonOffWithoutABonus) {
    OpenWith(120, 0);
    ads->Load();
    PressVideo();
    ads->Close();
    // The close is given 0.6 s to be handled before the button is judged.
    Engine().RunFor(0.6);
    EXPECT_FALSE(VideoOffered());
    EXPECT_EQ(GoldLabel(), "+120");
    EXPECT_EQ(ProfileOnDisk().gold, profileGold + 120);
}

TEST_F(IngameResultTest, WithoutANetworkTheNoticeSwitchesTheVideoOff) {
    OpenWith(120, 0);
    // The network goes away after the screen has opened, so the button can still be pressed and it
    // is the press that finds no connection. The notice then takes the place of the video: no show
    // request reaches the ads.
    network->SetReachable(false);
    PressVideo();
    EXPECT_EQ(BoxText(), TableMgr::LocalizeString(IngameResult::kNoNetworkKey));
    BoxOk();
    EXPECT_FALSE(VideoOffered());
    EXPECT_EQ(ads->ShowRequests(), 0);
}

TEST_F(IngameResultTest, TheRankingRowShowsThisRunWithTheFirstSkillAndThreeItemPlaces) {
    // The row is looked up before the screen opens and filled in by the opening, which is why its
    // content is first checked for presence and then read.
    const RankingRowStandIn& row = *Result().rankingItem->GetComponent<RankingRowStandIn>();
    GameDataMgr::playerData.selectSkills = {"OVP", "nOC"};
    GameDataMgr::playerData.selectItem = {"item001"};
    GameDataMgr::ingameData.playerInfo.score = 4200;
    GameDataMgr::ingameData.enemyInfo.waveCount = 6;   // the row of wave 7
    GameDataMgr::ingameData.enemyInfo.enemyCount = 96;
    OpenWith(10, 0);
    ASSERT_TRUE(row.row);
    EXPECT_EQ(row.row->first, 0) << "no rank shown";
    const RankingInfo& entry = row.row->second;
    EXPECT_EQ(entry.score, 4200);
    EXPECT_EQ(entry.waveCount, 7) << "the wave reached, not its row";
    EXPECT_EQ(entry.enemyCount, 96);
    EXPECT_EQ(entry.equipCharacterSkin, GameDataMgr::playerData.equipCharacterSkin);
    // Two chosen skills are cut down to the first, while one chosen item is padded with empty
    // strings to three places.
    EXPECT_EQ(entry.selectSkill, std::vector<std::string>{"OVP"});
    EXPECT_EQ(entry.selectItem, (std::vector<std::string>{"item001", "", ""}));
}

// Where the shipped screen puts its two currency counters, on a plain and on a notched screen.
TEST_F(IngameResultTest, OnANotchedScreenTheTopCornersMoveInward) {
    const auto corners = [this](bool notched) {
        // Both measurements start from a fresh process. The notch flag is set after that restart
        // and before the scene is built, and it is put back at the end because it sits on a shared
        // instance that later tests also use.
        StartProcess();
        PlatformToolsManager::Instance().isiPhoneXDevice = notched;
        EnterRun();
        OpenWith(10, 0);
        Engine().RunFrames(2);
        PlatformToolsManager::Instance().isiPhoneXDevice = false;
        return std::pair{platform::UiTestDriver::ScreenPointOf("IngameResult/TopLeft/Crystal").value_or(platform::Vector2()),
                         platform::UiTestDriver::ScreenPointOf("IngameResult/TopRight/Gold").value_or(platform::Vector2())};
    };
    const auto [plainLeft, plainRight] = corners(false);
    const auto [notchedLeft, notchedRight] = corners(true);
    EXPECT_GT(plainLeft.x, 0.0f);
    EXPECT_LT(plainRight.x, static_cast<float>(platform::Screen::Width()));
    // The two differences are taken in opposite order, so that a move towards the middle is
    // positive on both sides: x grows on the left and shrinks on the right.
    EXPECT_NEAR(notchedLeft.x - plainLeft.x, IngameResult::kNotchOffset, 1.0f) << "the left counter clears the notch";
    EXPECT_NEAR(plainRight.x - notchedRight.x, IngameResult::kNotchOffset, 1.0f) << "and the right one the other side";
    EXPECT_FLOAT_EQ(notchedLeft.y, plainLeft.y);
    EXPECT_EQ(Result().lbBack->Text(), TableMgr::LocalizeString(IngameResult::kBackKey));
}

// Doubling nothing would add nothing, so a sum of 0 keeps the button off from the start.
TEST_F(IngameResultTest, ARunWithoutGoldNeverOffersTheVideo) {
    OpenWith(0, 0);
    EXPECT_EQ(GoldLabel(), "+0");
    EXPECT_FALSE(VideoOffered());
}

// The screen's video button plays the rewarded video; the old video path is on nothing it shows.
TEST_F(IngameResultTest, TheVideoButtonPlaysTheRewardedVideoNotTheOldPath) {
    OpenWith(120, 0);
    ads->Load();
    PressVideo();
    EXPECT_EQ(ads->ShowRequests(), 1);
    EXPECT_FALSE(Result().isAdShow) << "the old path never started";
    ads->Close();   // before the reward
    Engine().RunFor(1.0);
    EXPECT_FALSE(VideoOffered()) << "one try, then the button is off";
    EXPECT_EQ(Result().gold, 120);
}

TEST_F(IngameResultTest, TheBackKeyTwiceLeavesOnceForALobby) {
    OpenWith(120, 0);
    Engine().RunFrame();
    platform::BackKey::Tap();
    Engine().RunFrame();
    EXPECT_TRUE(Result().isClickLobby);
    platform::BackKey::Tap();
    // Waits for any scene other than the game scene, because leaving may lead to either of two
    // lobbies. The second tap falls into the time the first one needs to leave.
    ASSERT_TRUE(stage->RunUntil([this] { return Engine().ActiveScene().BuildIndex() != StageRig::kIngameIndex; }, 5.0f));
    EXPECT_EQ(GameDataMgr::playerData.gold, profileGold + 120);
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_FALSE(SnapshotOnDisk());
}

// One row of the badge table: the scores already in the ranking, the score of the run, and whether
// the badge must show. The text in why is printed when the row fails.
struct NewRecordCase {
    const char*         why;
    std::vector<int>    stored;
    int                 score;
    bool                badge;
};

class NewRecordBadge : public IngameResultTest, public ::testing::WithParamInterface<NewRecordCase> {};

TEST_P(NewRecordBadge, ShowsOnlyWhenTheRunBeatsEveryStoredScore) {
    for (const int score : GetParam().stored) {
        // The stored scores go in before OpenWith, since the opening adds the run itself to the
        // ranking and decides about the badge.
        GameDataMgr::rankingDatas.push_back(RankingInfo{.score = score});
    }
    GameDataMgr::ingameData.playerInfo.score = GetParam().score;
    OpenWith(10, 0);
    EXPECT_EQ(Result().goNew->ActiveSelf(), GetParam().badge) << GetParam().why;
}

// The first row has a score of 0 with nothing stored, which a plain comparison with a best score
// starting at 0 would refuse. The last row beats 100 but not 900, so beating one stored score is
// not enough.
INSTANTIATE_TEST_SUITE_P(Cases, NewRecordBadge, ::testing::Values(
    NewRecordCase{"an empty list: the first run is a record", {}, 0, true},
    NewRecordCase{"a tie is not a record", {500, 300}, 500, false},
    NewRecordCase{"every stored score lower", {499, 300}, 500, true},
    NewRecordCase{"one stored score higher", {900, 100}, 500, false}));

}  // namespace
}  // namespace game::testing
