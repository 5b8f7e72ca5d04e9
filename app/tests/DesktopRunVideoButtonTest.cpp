/*
 * Checks the two buttons that offer a rewarded video, in the lobby and on the result screen, by
 * their pixels and their labels. SetUp puts a fake video and a fake network in place of real
 * services, and the test itself decides when the video loads, rewards and closes. The doubling
 * button is captured before and after its video, and the colour of its offered face from the first
 * picture is searched for in the second.
 */
#include "app/tests/DesktopRunFixture.h"

#include "foundation/profile/GameDataMgr.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIRoot.h"
#include "services/ads/AdMobMediationManager.h"
#include "stage/session/IngameMgr.h"

#include <cmath>
#include <memory>

namespace game {
namespace {

constexpr const char* kVideoButton = "UI Root/Lobby/MainUI/btAdvertisement";
constexpr const char* kDoubleButton = "IngameResult/Frame/btAD";
constexpr const char* kMessageOk = "UI Root/Popup/Frame/Accept/Ok";

// Sum of the three channel differences, with alpha left out: white against a grey of 0.8 gives
// 0.6.
float Difference(const platform::Color& a, const platform::Color& b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// The rewarded-video buttons, watched through a video the test commands.
struct DesktopRunVideoButtonTest : DesktopRunFixture {
    void SetUp() override {
        // The fixture sets up first, so the fakes installed below are the ones in force when the
        // test begins.
        DesktopRunFixture::SetUp();
        auto fake = std::make_unique<platform::FakeRewardedVideoAd>();
        // Borrowed: Install takes ownership on the next line, so the raw pointer has to be taken
        // before the move.
        ads = fake.get();
        platform::RewardedVideoAd::Install(std::move(fake));
        platform::NetworkReachability::Install(std::make_unique<platform::FakeNetworkReachability>());
    }
    void TearDown() override {
        // The game is taken down while the fakes are still in place; the network fake is removed
        // after that, so it does not reach the next test.
        DesktopRunFixture::TearDown();
        platform::NetworkReachability::Install(nullptr);
    }
    platform::FakeRewardedVideoAd* ads = nullptr;
};

TEST_F(DesktopRunVideoButtonTest, TheLobbysVideoButtonShowsAPlayBadgeTheCrystalAndItsAmount) {
    OpenLobby();
    engine->RunFor(1.0);   // slid in
    ScreenProbe probe = Shot();
    probe.Save("lobby-video-button.png");
    const platform::Widget* face = ScreenProbe::WidgetNamed(kVideoButton);
    const platform::Widget* badge = ScreenProbe::WidgetNamed(std::string(kVideoButton) + "/Sprite");
    const platform::Widget* crystal = ScreenProbe::WidgetNamed(std::string(kVideoButton) + "/Crystal");
    ASSERT_TRUE(face != nullptr && badge != nullptr) << "the button and its badge";
    ASSERT_NE(crystal, nullptr) << "the reward's crystal";
    // Compared with the face as drawn, so a badge that is present but has nearly the face's colour
    // fails.
    EXPECT_GT(Difference(probe.DrawnColour(*badge), probe.DrawnColour(*face)), 0.6f) << "the badge stands out from the face";
    EXPECT_GT(probe.WidgetCoverage(*badge), 0.5f) << "the play badge is drawn";
    EXPECT_GT(probe.WidgetCoverage(*crystal), 0.3f) << "the crystal is drawn";
    const platform::GameObject* amount = platform::GameObject::Find(std::string(kVideoButton) + "/Sprite/RewardLabel");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->GetComponent<platform::Label>()->Text(), "15");
}

TEST_F(DesktopRunVideoButtonTest, TheDoublingButtonIsGreyedOnceItsVideoIsWatched) {
    AdMobMediationManager::Instance().Initialize();   // as the logo scene does
    StartRun();
    engine->RunFor(1.5);
    // A known amount, set before the result opens, so the doubled figure must read +240.
    GameDataMgr::ingameData.playerInfo.gold = 120;
    ScreenProbe::ByType<IngameMgr>()->ShowResult();
    engine->RunFor(1.0);
    const platform::Widget* button = ScreenProbe::WidgetNamed(kDoubleButton);
    ASSERT_NE(button, nullptr);
    ScreenProbe before = Shot();
    // Kept for the end of the test, where this colour should have nearly vanished from the button.
    const platform::Color offered = before.DrawnColour(*button);
    EXPECT_GT(before.WidgetCoverage(*button), 0.5f) << "offered: its bright face";

    // The order of a video watched to its end: loaded before the press, the reward granted, then
    // closed.
    ads->Load();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kDoubleButton));
    ads->Reward();
    ads->Close();
    engine->RunFor(1.0);
    EXPECT_EQ(ScreenProbe::WidgetNamed("IngameResult/Frame/Gold/Value")->GetComponent<platform::Label>()->Text(), "+240")
        << "the watched video doubled the gold";
    // The reward brings up a message box, which is dismissed before the button is captured again.
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kMessageOk));
    engine->RunFor(0.5);
    EXPECT_FALSE(button->GetComponent<platform::Button>()->isEnabled);

    ScreenProbe after = Shot();
    after.Save("result-video-used.png");
    const platform::UIRoot& root = *platform::UIRoot::ForObject(button->GetGameObject());
    // Corners 0 and 2 are opposite ones and span the button's rectangle in screen pixels.
    const platform::Vector2 low = root.WorldToScreen(button->WorldCorners()[0]);
    const platform::Vector2 high = root.WorldToScreen(button->WorldCorners()[2]);
    const int bright = after.CountColour(low, high, offered);
    const platform::Vector2 size = high - low;
    // Five per cent of the area is tolerated: on a button of 200 by 60 pixels, fewer than 600 may
    // still have the offered colour.
    EXPECT_LT(static_cast<float>(bright), 0.05f * size.x * size.y) << "used: none of the offered face is left";
}

}  // namespace
}  // namespace game
