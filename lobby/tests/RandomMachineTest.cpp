/*
 * Drives the lobby's gacha panel in a running engine and checks what a draw does to gold, the box
 * count, the owned skins and the views. Most tests write a profile with OpenWithGold, which also
 * opens the lobby, go in through the lobby button and press the panel's own buttons. Results are
 * read from the profile in memory, the profile on disk, the preferences and the live widgets. An
 * opening runs over several frames, so a press that starts one is followed by SettleResult before
 * its result is checked. Prices are fixed at 1000 by the first test, and the gold amounts in the
 * others are chosen around that number.
 */
#include "lobby/gacha/RandomMachine.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/tests/LobbyFixture.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

inline constexpr const char* kGachaButton = "UI Root/Lobby/MainUI/btRandomMachine";
inline constexpr const char* kOpenButton = "UI Root/RandomMachine/Box/Open";
inline constexpr const char* kAgainButton = "UI Root/RandomMachine/Result/Buttons1/Again";
inline constexpr const char* kResultBack = "UI Root/RandomMachine/Result/Buttons2/Back";

struct RandomMachineTest : LobbyFixture {
    // Loads first, so that only gold and skins are replaced and the rest of the profile stays as
    // loaded. The skin list is replaced, not extended: a caller passing its own list has to
    // include the default skin if the player should own it. Saving comes before OpenLobby, so
    // memory and disk agree when the lobby starts.
    void OpenWithGold(int gold, std::vector<std::string> ownedSkins = {std::string(PlayerData::kDefaultCharacterSkin)}) {
        GameDataMgr::LoadData();
        Profile().gold = gold;
        Profile().possessCharacterSkin = std::move(ownedSkins);
        GameDataMgr::SaveProfile();
        OpenLobby();
    }
    // Presses the lobby's gacha button once its slide has ended; true when the press reached it.
    bool PressGachaButton() {
        // The extra tenth of a second puts the press safely past the last frame of the slide.
        RunSeconds(LobbyEventButton::kSlideSeconds + 0.1);
        const bool pressed = UiTestDriver::PressButton(kGachaButton);
        // The result is taken before this frame runs, so it tells whether the press landed, not
        // whether the panel opened.
        engine->RunFrame();
        return pressed;
    }
    // A failed ASSERT here returns from this helper only; the calling test goes on and reports its
    // own failures after it.
    void OpenGacha() {
        ASSERT_TRUE(PressGachaButton());
        ASSERT_TRUE(Lobby().randomMachine->ActiveSelf());
    }
    // Reads the button's own state at once, without waiting for the slide as PressGachaButton
    // does.
    bool GachaButtonIn() const { return Lobby().btRandomMachine->isShow; }
    // Looks only at the lines of the capture it is given, so callers create that capture just
    // before the close they want to judge.
    static bool AskedForInterstitial(const platform::LogCapture& log) {
        const std::vector<std::string>& lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("CloseInterstitial") != std::string::npos; });
    }
    RandomMachine& Gacha() const { return *Lobby().randomMachine->GetComponent<RandomMachine>(); }
    int Price() const { return Lobby().GachaGold; }
    // The count lives in the preferences, not in the profile, and a missing key reads as 0, which
    // is the same as no box opened.
    static int Boxes() { return platform::Prefs::Shared().GetInt(RandomMachine::kCountKey, 0); }
    // Runs until the buttons react again after an opening or a purchase.
    void SettleResult() { ASSERT_TRUE(engine->RunUntil([this] { return Gacha().buttonEnable; }, 5.0)); }
    // Returns with the result view ready. The 5 second limit in SettleResult turns an opening that
    // never ends into a failure instead of a hang.
    void OpenBox() {
        ASSERT_TRUE(UiTestDriver::PressButton(kOpenButton));
        SettleResult();
    }
    // The skin on the turntable, by its model's name.
    std::string ShownSkin() const {
        // An empty turntable gives an empty name, which tests can assert on without touching a
        // null object.
        const platform::GameObject* shown = Gacha().seletionCharacter.Get();
        return shown != nullptr ? shown->Name() : std::string();
    }
    static bool Owns(const std::string& skin) {
        const std::vector<std::string>& owned = Profile().possessCharacterSkin;
        return std::find(owned.begin(), owned.end(), skin) != owned.end();
    }
    // Takes the parents into account: an object that is switched on under a hidden view counts as
    // not shown.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object->ActiveInHierarchy(); }
};

TEST_F(RandomMachineTest, ThePriceIsTheShopsGachaRowAndShowsOnBothViews) {
    OpenWithGold(5000);
    // The literal pins the table's price; 999, 1500, 2000 and 3000 gold in the other tests only
    // mean what they say while this holds.
    EXPECT_EQ(Price(), 1000);
    OpenGacha();
    EXPECT_EQ(Gacha().lbBoxGachaGold->text(), "1000");
    EXPECT_EQ(Gacha().lbResultGachaGold->text(), "1000");
    EXPECT_EQ(Gacha().titleLabel->Text(), TableMgr::LocalizeString(RandomMachine::kTitleKey));
}

// One draw to check: the seed makes it repeatable, and ownEverySkin forces the case of a skin
// already owned whatever the seed picks.
struct DrawCase {
    const char*         why;
    std::uint32_t       seed;
    bool                ownEverySkin;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the sentence in place of
// the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.why;
}

struct RandomMachineDraw : RandomMachineTest, ::testing::WithParamInterface<DrawCase> {};

// A new skin is unlocked in the shop and the profile and marked new; one already owned is shown
// without the mark and changes nothing.
TEST_P(RandomMachineDraw, ADrawUnlocksOnlyASkinNotOwnedYet) {
    const DrawCase& c = GetParam();
    std::vector<std::string> owned{std::string(PlayerData::kDefaultCharacterSkin)};
    if (c.ownEverySkin) {
        // With every id of the shop's character table in the list, any skin drawn is a duplicate.
        owned = TableMgr::GetShopBuyInfos(BuyType::Character);
    }
    OpenWithGold(3000, owned);
    // Seeded after the lobby is open, so that random numbers used up during the opening cannot
    // shift the draw.
    platform::Random::InitState(c.seed);
    OpenGacha();
    OpenBox();
    const std::string skin = ShownSkin();
    ASSERT_FALSE(skin.empty());
    // Compares with the local list from before the draw, because the profile contains the skin by
    // now in either case.
    const bool wasNew = std::find(owned.begin(), owned.end(), skin) == owned.end();
    EXPECT_EQ(Shown(Gacha().goNew), wasNew) << skin;
    EXPECT_TRUE(Owns(skin));
    // From the default skin alone, a new skin makes the size 2 and a duplicate leaves it at 1.
    EXPECT_EQ(Profile().possessCharacterSkin.size(), owned.size() + (wasNew ? 1 : 0));
    EXPECT_EQ(ProfileOnDisk().possessCharacterSkin, Profile().possessCharacterSkin);
    EXPECT_FALSE(Shop().TileOf(ItemShop::kCharacterTab, skin)->isLock);
    // 3000 - 1000 = 2000 for new and owned skins alike: a duplicate costs the full price.
    EXPECT_EQ(Profile().gold, 2000);
}

// The first three cases hold whether the seed yields a new skin or the default one; the last one
// is certain to take the duplicate path.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomMachineDraw, ::testing::Values(
    DrawCase{"seed 3, only the default skin owned", 3, false},
    DrawCase{"seed 11, only the default skin owned", 11, false},
    DrawCase{"seed 29, only the default skin owned", 29, false},
    DrawCase{"seed 3, every skin owned", 3, true}));

TEST_F(RandomMachineTest, TheSameSeedDrawsTheSameSkins) {
    std::vector<std::string> draws[2];
    for (std::vector<std::string>& run : draws) {
        // Seeding again before each run is what makes the two lists comparable; no lobby is
        // needed, since DrawSkin is static.
        platform::Random::InitState(17);
        for (int draw = 0; draw < 6; ++draw) {
            run.push_back(RandomMachine::DrawSkin());
        }
    }
    EXPECT_EQ(draws[0], draws[1]);
    for (const std::string& skin : draws[0]) {
        EXPECT_NE(TableMgr::GetShopBuyInfo(BuyType::Character, skin), nullptr) << skin;
    }
}

TEST_F(RandomMachineTest, TwiceThePriceBuysTwoBoxesAndGoldNeverGoesBelowZero) {
    OpenWithGold(2000);
    OpenGacha();
    OpenBox();
    // The 1000 left equals the price exactly, and that still has to offer another draw, so the
    // limit is inclusive.
    EXPECT_EQ(Profile().gold, 1000);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_TRUE(Shown(Gacha().goResultButton1)) << "enough left for another";
    EXPECT_FALSE(Shown(Gacha().goResultButton2));

    ASSERT_TRUE(UiTestDriver::PressButton(kAgainButton));
    SettleResult();
    EXPECT_EQ(Profile().gold, 0);
    EXPECT_EQ(ProfileOnDisk().gold, 0);
    EXPECT_EQ(Boxes(), 2) << "the draw-again button counts too";
    EXPECT_FALSE(Shown(Gacha().goResultButton1));
    EXPECT_TRUE(Shown(Gacha().goResultButton2)) << "only the way back";

    // Whatever reaches the panel now, nothing is drawn.
    for (const char* entry : {"ClickReStart", "ClickBox"}) {
        // Sending the message by name goes round the hidden buttons, so the entry points
        // themselves have to refuse at 0 gold.
        Lobby().randomMachine->SendMessage(entry);
        RunSeconds(1.0);
        EXPECT_EQ(Profile().gold, 0) << entry;
        EXPECT_EQ(Boxes(), 2) << entry;
    }
    EXPECT_TRUE(Shown(Gacha().goResult)) << "the result view stays";
}

TEST_F(RandomMachineTest, WithTooLittleGoldTheGachaDoesNotOpenOrDraw) {
    // One below the price. The test tries the entry points in turn: the button, the lobby's
    // handler, and then the panel switched on by force.
    OpenWithGold(999);
    EXPECT_FALSE(PressGachaButton()) << "the button stays off screen";
    Lobby().ClickRandomMachine();
    EXPECT_FALSE(Lobby().randomMachine->ActiveSelf());
    Lobby().randomMachine->SetActive(true);   // reached some other way
    Gacha().ShowBox();
    Gacha().ClickBox();
    RunSeconds(1.0);
    EXPECT_EQ(Profile().gold, 999);
    EXPECT_EQ(Boxes(), 0);
    // Still enabled after the click, so the refused draw did not start an opening either.
    EXPECT_TRUE(Gacha().buttonEnable);
}

TEST_F(RandomMachineTest, ButtonsAndTheBackKeyWaitWhileTheBoxOpens) {
    OpenWithGold(5000);
    OpenGacha();
    ASSERT_TRUE(UiTestDriver::PressButton(kOpenButton));
    EXPECT_FALSE(Gacha().buttonEnable);
    UiTestDriver::BackKey();
    engine->RunFrames(2);
    Gacha().ClickReStart();
    EXPECT_TRUE(Lobby().randomMachine->ActiveSelf()) << "the back key did nothing";
    // The box is counted before the animation is over. A restart let through by ClickReStart would
    // show up here as 2.
    EXPECT_EQ(Boxes(), 1);
    SettleResult();
    EXPECT_TRUE(Shown(Gacha().goResult));
    EXPECT_FALSE(Shown(Gacha().goBox));
}

TEST_F(RandomMachineTest, ClosingAfterABoxAsksForAnInterstitialAndWithoutOneDoesNot) {
    for (const bool open : {false, true}) {
        OpenWithGold(5000);
        OpenGacha();
        if (open) {
            OpenBox();
        }
        // Created after OpenBox, so a matching line can only come from the close that follows.
        const platform::LogCapture log;
        UiTestDriver::BackKey();
        engine->RunFrames(2);
        EXPECT_FALSE(Lobby().randomMachine->ActiveSelf());
        // One entry remains on the popup stack with the panel closed.
        EXPECT_EQ(Lobby().popupMono.Count(), 1);
        EXPECT_EQ(AskedForInterstitial(log), open);
        Restart();
    }
}

TEST_F(RandomMachineTest, ASkinBoughtInTheShopIsPresentedWithoutTheNewMark) {
    OpenWithGold(5000);
    OpenShop();
    OpenTab("Character");
    PressTile(ItemShop::kCharacterTab, "Soldier_01");
    PressBuy();
    ASSERT_TRUE(Lobby().randomMachine->ActiveSelf());
    // No open button is pressed on this path; the purchase itself starts the presentation and the
    // panel only has to settle.
    SettleResult();
    EXPECT_EQ(ShownSkin(), "Soldier_01");
    EXPECT_FALSE(Shown(Gacha().goNew));
    EXPECT_TRUE(Shown(Gacha().goResultButton2));
    EXPECT_FALSE(Shown(Gacha().goResultButton1));
    // Buying in the shop leaves the box count alone, which matches the missing interstitial
    // request below.
    EXPECT_EQ(Boxes(), 0);
    const platform::LogCapture log;
    ASSERT_TRUE(UiTestDriver::PressButton(kResultBack));
    EXPECT_FALSE(Lobby().randomMachine->ActiveSelf());
    EXPECT_FALSE(AskedForInterstitial(log)) << "a paid skin is no opened box";
}

// The button is in while the gold pays for a draw and out while it does not, whatever wrote
// the gold: the opening, a draw, or a purchase that brought gold back.
TEST_F(RandomMachineTest, TheGachaButtonFollowsTheGold) {
    // The gold runs 1500 - 1000 = 500, below the price, then 500 + 600 = 1100, above it, and 1100
    // - 1000 = 100 after the second draw.
    OpenWithGold(1500);
    ASSERT_TRUE(PressGachaButton()) << "enough gold at the opening";
    OpenBox();
    EXPECT_EQ(Profile().gold, 500);
    ASSERT_TRUE(UiTestDriver::PressButton(kResultBack));
    EXPECT_FALSE(GachaButtonIn());
    EXPECT_FALSE(PressGachaButton()) << "500 gold does not pay for a draw";
    EXPECT_FALSE(Lobby().randomMachine->ActiveSelf());

    // The gold rises through the lobby, with no panel involved, and the button's state has to
    // follow within the call, as no frame runs before the check.
    Lobby().SetGold(Profile().gold + 600);
    EXPECT_TRUE(GachaButtonIn());
    OpenGacha();
    OpenBox();
    EXPECT_EQ(Profile().gold, 100);
}

}  // namespace
}  // namespace game::testing
