/*
 * Drives the shipped lobby through its own widgets and the back key, then compares three views of
 * the result: what is shown, the profile in memory and the profile in the store's file. A typical
 * test loads a profile, sets gold, crystals or run flags in memory, and then opens the lobby,
 * whose opening routine acts on them. Presses take effect over engine frames, so checks on panels
 * and scene changes come after a frame or a bounded wait. Run flags and the popup box are static
 * state, which is why cases that need a clean process restart in between, keeping just the store's
 * file.
 */
#include "lobby/tests/LobbyFixture.h"

#include "foundation/profile/ProfileKeys.h"
#include "foundation/profile/RecordPrefs.h"
#include "lobby/LobbyEventButton.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/sdk/FakeProcess.h"
#include "platform/storage/ScopedReadOnly.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/native/HexolithNative.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

struct LobbyMainTest : LobbyFixture {
    // LoadData comes first because loading fills the profile and would replace amounts set
    // earlier. The two amounts are set in memory and not saved here, so a test that finds a later
    // amount on disk knows that the lobby's own action wrote it.
    void OpenWith(int gold, int crystal) {
        GameDataMgr::LoadData();
        Profile().gold = gold;
        Profile().crystal = crystal;
        OpenLobby();
    }
    // A run kept in the manual save slot, for the given game scene.
    static void FillManualSlot(int gameScene) {
        // The slot lives under the UserSave keys, apart from the Main keys of an interrupted run.
        // Saving here puts it in the store's file before the lobby opens, so the slot is also
        // there after a restart.
        platform::Prefs& store = platform::Prefs::Shared();
        store.SetInt(ProfileKeys::UserSave().stageID, gameScene);
        store.SetString(ProfileKeys::kUserSavedDate, "2027-01-02 10:11:12");
        store.Save();
    }
    // An object that cannot be found and one hidden by an inactive parent both count as not shown,
    // so callers need not know which object in the chain was switched off.
    bool Shown(const char* path) const {
        const platform::GameObject* object = platform::GameObject::Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
};

TEST_F(LobbyMainTest, CountersCountOneStepAFrame) {
    const struct {
        int              from;
        int              to;
        // The last step is cut to the target: 100, 103, 108, 115, 124, and then a step of 11 would
        // give 135 but shows 130. Going down, 1 + 2 + 3 + 4 is exactly 10, so 120 is reached
        // without a cut.
        std::vector<int> shown;
    } cases[] = {
        {100, 130, {103, 108, 115, 124, 130}},   // up by 3, 5, 7, 9...
        {130, 120, {129, 127, 124, 120}},        // down by 1, 2, 3, 4...
        {50, 50, {50}},
    };
    OpenWith(800, 120);
    for (const auto& c : cases) {
        Lobby().SetGold(c.from);
        // Lets the count to the starting value finish, since a write during a count would begin
        // from a different state than the case describes.
        SettleCounters();
        Lobby().SetGold(c.to);
        // The first value is read before any frame runs: SetGold itself shows the first step. With
        // 50 to 50 the loop below is therefore skipped and the list holds one entry.
        std::vector<int> shown{std::stoi(Lobby().lbgGold->text())};
        // The limit of 20 entries ends the loop when a count never arrives at its target, so the
        // comparison fails instead of the test hanging.
        while (shown.back() != c.to && shown.size() < 20) {
            engine->RunFrame();
            shown.push_back(std::stoi(Lobby().lbgGold->text()));
        }
        EXPECT_EQ(shown, c.shown) << c.from << " to " << c.to;
        EXPECT_EQ(Profile().gold, c.to);
    }
}

TEST_F(LobbyMainTest, AWriteDuringACountStartsOverFromTheLastTarget) {
    OpenWith(100, 120);
    Lobby().SetGold(130);   // shows 103
    engine->RunFrame();     // 108
    // The target tells the two starting points apart: from 130 the first step down shows 129,
    // while from 108 the count would go up towards 110.
    Lobby().SetGold(110);   // counts down from 130, not from 108
    EXPECT_EQ(Lobby().lbgGold->text(), "129");
}

TEST_F(LobbyMainTest, ACurrencyChangeIsInTheStoreAtOnce) {
    OpenWith(800, 120);
    Lobby().SetGold(777);
    Lobby().SetCrystal(33);
    // No frame runs between the writes and this read, and the read opens the file through its own
    // connection, so values held just in memory or saved a frame later would not pass.
    const PlayerData onDisk = ProfileOnDisk();
    EXPECT_EQ(onDisk.gold, 777);
    EXPECT_EQ(onDisk.crystal, 33);
}

TEST_F(LobbyMainTest, TheBackKeyAtTheBottomOfTheStackTogglesTheQuitPanel) {
    OpenWith(800, 120);
    EXPECT_FALSE(Shown(kQuitPanel));
    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_TRUE(Shown(kQuitPanel));
    EXPECT_FALSE(Lobby().mainUI->ActiveSelf());
    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(Shown(kQuitPanel));
    EXPECT_TRUE(Lobby().mainUI->ActiveSelf());
    // One entry has to remain on the stack after the panel closes; a leftover entry would take the
    // next back key.
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
}

TEST_F(LobbyMainTest, AnOpenAdNoticeTakesTheBackKeyBeforeTheStack) {
    OpenWith(800, 120);
    ADCheckPopUp& notice = *ADCheckPopUp::instance;
    notice.showPopup("No video");
    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(notice.IsShown());
    EXPECT_FALSE(Shown(kQuitPanel)) << "the key went to the notice only";
}

TEST_F(LobbyMainTest, QuittingSavesTheProfileBeforeTheGameEnds) {
    auto fake = std::make_unique<platform::FakeProcess>();
    // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
    // reference stays valid until Install(nullptr) at the end of the test. The fake records the
    // kill, which lets the test go on and read the file.
    const platform::FakeProcess& process = *fake;
    platform::Process::Install(std::move(fake));
    OpenWith(800, 120);
    UiTestDriver::BackKey();
    engine->RunFrame();
    Profile().gold = 4321;   // changed in memory only, as a run's result would be
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Quit/Frame/btYes"));
    EXPECT_TRUE(process.WasKilled());
    EXPECT_EQ(ProfileOnDisk().gold, 4321);
    platform::Process::Install(nullptr);
}

TEST_F(LobbyMainTest, ANewRunLoadsTheGameSceneOfItsLobby) {
    const struct {
        int lobby;
        int game;
    } cases[] = {{3, 4}, {2, 5}};
    for (const auto& c : cases) {
        GameDataMgr::LoadData();
        OpenLobby(c.lobby);
        ASSERT_TRUE(UiTestDriver::PressButton(kStartButton));
        EXPECT_TRUE(UIFadeInOut::isTouchLock) << "the fade covers the change";
        ASSERT_TRUE(engine->RunUntil([this, &c] { return ActiveBuildIndex() != c.lobby; }, 5.0));
        EXPECT_EQ(ActiveBuildIndex(), c.game) << "from lobby " << c.lobby;
        EXPECT_EQ(GameDataMgr::stageID, c.game);
        EXPECT_FALSE(GameDataMgr::IsLoadedGame);
        EXPECT_TRUE(HexolithNative::Instance().isMainlobbyShowInterstitialAd);
        // Clears the static run state and the touch lock that this start left behind before the
        // next lobby opens.
        Restart();
    }
}

TEST_F(LobbyMainTest, AnInterruptedRunIsOfferedAndContinuesInItsOwnScene) {
    GameDataMgr::LoadData();
    GameDataMgr::isContinueState = true;   // a snapshot was stored...
    // A new run from lobby 2 would load scene 5, so arriving in 4 shows that the stored stage
    // decides and not the lobby in which the player accepts.
    GameDataMgr::stageID = 4;              // ...by the game scene reached from the Christmas lobby
    OpenLobby(2);
    LobbyPopup& box = *LobbyPopup::_instance;
    ASSERT_TRUE(box.isShow);
    EXPECT_EQ(box.lbContent->Text(), TableMgr::LocalizeString("aI6Q"));
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk));
    ASSERT_TRUE(engine->RunUntil([this] { return ActiveBuildIndex() != 2; }, 5.0));
    EXPECT_EQ(ActiveBuildIndex(), 4);
    EXPECT_TRUE(GameDataMgr::isContinueState) << "the game scene restores the snapshot";
}

TEST_F(LobbyMainTest, AStoredRunWithoutAGameSceneContinuesInTheDefaultGameScene) {
    const struct {
        std::optional<int> stored;
        const char*        why;
    } cases[] = {{std::nullopt, "no StageID key"}, {3, "a lobby"}, {77, "no such scene"}};
    for (const auto& c : cases) {
        platform::Prefs& store = platform::Prefs::Shared();
        store.DeleteAll();
        // A stored IngameData record is enough to make LoadData report a run to continue, even
        // with default contents.
        RecordPrefs::Write(store, ProfileKeys::Main().ingameData, IngameData{});
        if (c.stored) {
            store.SetInt(ProfileKeys::Main().stageID, *c.stored);
        }
        ASSERT_TRUE(store.Save());
        // The records were written behind the game's back; a restart makes LoadData meet them as a
        // new process would, from the file.
        Restart();
        GameDataMgr::LoadData();
        ASSERT_TRUE(GameDataMgr::isContinueState) << c.why;
        OpenLobby(2);
        ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk)) << c.why;
        ASSERT_TRUE(engine->RunUntil([this] { return ActiveBuildIndex() != 2; }, 5.0)) << c.why;
        EXPECT_EQ(ActiveBuildIndex(), 4) << c.why;
        Restart();
    }
}

TEST_F(LobbyMainTest, AProfileThatCannotBeSavedIsPlayedAndThePlayerIsToldOnce) {
    GameDataMgr::LoadData();
    Profile().gold = 4321;
    ASSERT_TRUE(GameDataMgr::SaveProfile());
    const std::filesystem::path store = platform::Prefs::Shared().File();
    Restart();
    // Both the file and its folder are covered, because a writable folder would still let a new
    // file be created beside the old one. The guard is a local, so it is destroyed before TearDown
    // and before the fixture's folder goes.
    const platform::ScopedReadOnly readOnly({store, store.parent_path()});
    if (!readOnly.Applied()) {
        GTEST_SKIP() << "this file system cannot make the profile folder read-only for this user";
    }
    // The store has to be opened again while the guard is in force. No LoadData call follows: the
    // lobby loads the profile itself, and 4321 shows that it read the existing one.
    Restart();
    OpenLobby(2);
    EXPECT_EQ(Profile().gold, 4321) << "the player's own profile, not a new one";
    ASSERT_TRUE(engine->RunUntil([] { return LobbyPopup::_instance && LobbyPopup::_instance->isShow; }, 2.0));
    EXPECT_EQ(LobbyPopup::_instance->lbContent->Text(), TableMgr::LocalizeString(LobbyMain::kUnsavableKey));
    ASSERT_TRUE(UiTestDriver::PressButton(kAcceptOk));
    EXPECT_FALSE(LobbyPopup::_instance->isShow);

    // There is deliberately no restart before this, so whatever remembers that the notice was
    // given must outlive the change of scene.
    OpenLobby(3);  // back from a run, in the same process
    engine->RunFrames(10);
    EXPECT_FALSE(LobbyPopup::_instance->isShow) << "told once";
}

TEST_F(LobbyMainTest, ADeclinedContinueDropsTheSnapshotSoItIsNotOfferedAgain) {
    GameDataMgr::LoadData();
    GameDataMgr::isContinueState = true;
    Profile().selectItem = {"item001"};
    OpenLobby(2);
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseCancel));
    EXPECT_FALSE(GameDataMgr::isContinueState);
    EXPECT_TRUE(Profile().selectItem.empty()) << "run items are bought for one run";
    Restart();
    OpenLobby(2);
    EXPECT_FALSE(LobbyPopup::_instance->isShow);
}

TEST_F(LobbyMainTest, TheManualSlotCostsAHundredCrystals) {
    const struct {
        int  crystals;
        bool loads;
    } cases[] = {{99, false}, {100, true}};
    for (const auto& c : cases) {
        FillManualSlot(4);
        OpenWith(800, c.crystals);
        EXPECT_TRUE(Shown(kLoadButton));
        EXPECT_EQ(Lobby().lbSavedDate->Text(), "SAVED DATE 2027-01-02 10:11:12");
        ASSERT_TRUE(UiTestDriver::PressButton(kLoadButton));
        // A refused load has no event to wait for, so the case with 99 crystals runs the full
        // three seconds and takes false as the sign that the lobby stayed.
        const bool left = engine->RunUntil([this] { return ActiveBuildIndex() != 2; }, 3.0);
        EXPECT_EQ(left, c.loads) << c.crystals << " crystals";
        if (c.loads) {
            EXPECT_EQ(ActiveBuildIndex(), 4);
            EXPECT_EQ(Profile().crystal, 0);
            EXPECT_EQ(ProfileOnDisk().crystal, 0);
            EXPECT_TRUE(GameDataMgr::IsLoadedGame);
            EXPECT_TRUE(GameDataMgr::isContinueState);
        } else {
            EXPECT_EQ(Profile().crystal, 99);
            EXPECT_TRUE(LobbyPopup::_instance->isShow) << "the box offers the cash shop";
        }
        Restart();
    }
}

TEST_F(LobbyMainTest, WithoutAManualSaveTheLoadButtonIsHidden) {
    // 500 crystals would cover the price, so an unchanged balance can be explained by the empty
    // slot alone.
    OpenWith(800, 500);
    EXPECT_FALSE(Shown(kLoadButton));
    EXPECT_FALSE(UiTestDriver::PressButton(kLoadButton));
    // Calls the handler directly, past the hidden button, to show that the handler checks the slot
    // for itself.
    Lobby().ClickLoadGameStart();   // reached some other way
    EXPECT_EQ(Profile().crystal, 500) << "nothing is paid for an empty slot";
}

// ---- full-screen panels ----

TEST_F(LobbyMainTest, AFullScreenPanelHidesTheShopButtonWithTheMainInterfaceUntilItCloses) {
    // The widget that opens the panel and the one that closes it; none: the back key.
    const struct {
        const char*     why;
        const char*     open;
        const char*     close;
    } cases[] = {
        {"cash shop, gold page", "UI Root/Lobby/MainUI/Gold/Plus", "UI Root/CashShop/Frame/Close"},
        {"cash shop, crystal page", "UI Root/Lobby/MainUI/Crystal/Plus", "UI Root/CashShop/Frame/Close"},
        {"ranking", "UI Root/Lobby/MainUI/MainHide/btRanking", "UI Root/RankingRoot/Ranking/TopRight/Close"},
        {"options", "UI Root/Lobby/MainUI/MainHide/btOption", "UI Root/Option/Frame/btClose"},
        {"quit panel", nullptr, "UI Root/Quit/Frame/btNo"},
    };
    // A null path stands for the back key, which is how the quit panel opens, as it has no button
    // in the table.
    const auto press = [](const char* path) {
        if (path == nullptr) {
            UiTestDriver::BackKey();
        } else {
            EXPECT_TRUE(UiTestDriver::PressButton(path)) << path;
        }
    };
    OpenWith(800, 120);
    for (const auto& c : cases) {
        // All cases share one lobby, so each has to leave it as it was found; this stops the test
        // at the first panel that did not.
        ASSERT_TRUE(Shown(kShopButton)) << c.why;
        press(c.open);
        engine->RunFrame();
        EXPECT_FALSE(Lobby().mainUI->ActiveSelf()) << c.why;
        EXPECT_FALSE(Shown(kShopButton)) << c.why;
        EXPECT_FALSE(UiTestDriver::PressButton(kShopButton)) << c.why << ": nothing to press";
        press(c.close);
        engine->RunFrame();
        EXPECT_TRUE(Shown(kShopButton)) << c.why;
        EXPECT_FALSE(Shop().isShopShow) << c.why;
        EXPECT_EQ(Lobby().popupMono.Count(), 1) << c.why;
    }
}

TEST_F(LobbyMainTest, AnItemShopLeftForTheCashShopIsOpenAgainWhenTheCashShopCloses) {
    OpenWith(800, 120);
    OpenShop();
    PressTile(ItemShop::kWeaponTab, "sn7");
    PressBuy();
    // The first OK confirms the purchase and the second answers the offer that replaces it in the
    // same box. No frame is needed between them.
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk));
    ASSERT_TRUE(UiTestDriver::PressButton(kChooseOk));
    engine->RunFrame();
    ASSERT_TRUE(Lobby().cashShopUI->ActiveInHierarchy()) << "too little gold: the second OK opened the cash shop";
    EXPECT_FALSE(Shown(kShopButton));
    EXPECT_FALSE(Shop().shopList->ActiveInHierarchy());

    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/CashShop/Frame/Close"));
    engine->RunFrame();
    EXPECT_TRUE(Shown(kShopButton));
    EXPECT_TRUE(Shop().isShopShow);
    EXPECT_TRUE(Shop().shopList->ActiveInHierarchy());
    // The item shop kept its place on the stack under the cash shop, so it is on top again and
    // takes the next back key.
    EXPECT_EQ(Lobby().popupMono.Peek(), &Shop());

    ASSERT_TRUE(UiTestDriver::PressButton(kShopButton));
    RunSeconds(0.5);
    EXPECT_FALSE(Shop().isShopShow) << "the shop closes as before";
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
}

// ---- the rewarded video ----

struct LobbyVideoTest : LobbyMainTest {
    // Not owned: the installed service holds the object, and the pointer is dangling once TearDown
    // installs null.
    platform::FakeRewardedVideoAd* ads = nullptr;

    void SetUp() override {
        LobbyMainTest::SetUp();
        auto sdk = std::make_unique<platform::FakeRewardedVideoAd>();
        ads = sdk.get();
        platform::RewardedVideoAd::Install(std::move(sdk));
        // Both fakes are in place before the manager is initialized, so it never starts against
        // anything else.
        platform::NetworkReachability::Install(std::make_unique<platform::FakeNetworkReachability>());
        AdMobMediationManager::Instance().Initialize();
        ads->Load();
    }
    void TearDown() override {
        // The base goes first because it destroys the engine, and with it the lobby, while the
        // fakes are still installed.
        LobbyMainTest::TearDown();
        platform::RewardedVideoAd::Install(nullptr);
        platform::NetworkReachability::Install(nullptr);
    }
};

TEST_F(LobbyVideoTest, AWatchedVideoPays15CrystalsOnceAndTheButtonLeaves) {
    OpenWith(800, 120);
    LobbyEventButton& button = *Lobby().btAdvertisement;
    RunSeconds(0.7);   // slides in, then it can be pressed
    ASSERT_TRUE(button.isShow);
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Lobby/MainUI/btAdvertisement"));
    ads->Reward();
    ads->Close();
    RunSeconds(1.5);
    // 120 + 15 = 135; a reward paid both on the reward and on the close would give 150.
    EXPECT_EQ(Profile().crystal, 135);
    EXPECT_EQ(ProfileOnDisk().crystal, 135);
    EXPECT_EQ(platform::Prefs::Shared().GetInt(LobbyMain::kAdCrystalKey, 0), 15);
    LobbyPopup& box = *LobbyPopup::_instance;
    EXPECT_TRUE(box.isShow);
    EXPECT_EQ(box.lbContentIcon->Text(), "15");
    EXPECT_EQ(box.contentIcon->spriteName, "UI_SHOP_CRYSTAL_01");
    EXPECT_FALSE(button.isShow) << "one video per lobby visit";
    EXPECT_FALSE(button.boxCollider2D->Enabled());
}

TEST_F(LobbyVideoTest, AVideoThatOpensLateStillPaysWhenWatched) {
    OpenWith(800, 120);
    LobbyEventButton& button = *Lobby().btAdvertisement;
    RunSeconds(0.7);
    ads->Hang();
    ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Lobby/MainUI/btAdvertisement"));
    // Six seconds outlast the wait for the video. Giving up pays nothing and still removes the
    // button, yet the reward that arrives afterwards must be honoured, once: 120 becomes 135.
    RunSeconds(6.0);   // the request gave up waiting for the video to open
    EXPECT_EQ(Profile().crystal, 120);
    EXPECT_FALSE(button.isShow);
    ads->OpenLate();
    ads->Reward();
    ads->Close();
    RunSeconds(1.5);
    EXPECT_EQ(Profile().crystal, 135) << "the viewer watched it to the end";
    EXPECT_EQ(ProfileOnDisk().crystal, 135);
}

}  // namespace
}  // namespace game::testing
