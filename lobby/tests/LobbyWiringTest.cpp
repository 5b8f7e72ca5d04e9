/*
 * Drives the shipped lobby scene from a table: a row names a widget, prepares the lobby, and
 * checks what the player sees after the press. The parameterised test runs one row at a time on a
 * fresh fixture, in the order arrange, pick, click, one frame, check. The fixture replaces the
 * platform services with fakes, so a check can read the page opened, the video shown or the kill
 * request instead of causing it. A last test compares the table with the widgets found in both
 * lobby scenes, in both directions, so that table and scenes cannot drift apart unnoticed.
 */
#include "foundation/tests/ShippedWidgets.h"
#include "foundation/ui/UILoading.h"
#include "lobby/LobbyEventButton.h"
#include "lobby/gacha/RandomMachine.h"
#include "lobby/options/LanguageButton.h"
#include "lobby/options/LanguagePopup.h"
#include "lobby/options/LobbyOption.h"
#include "lobby/popups/Indemnification.h"
#include "lobby/tests/CashShopFixture.h"
#include "platform/audio/AudioSettings.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/sdk/FakeProcess.h"
#include "platform/storage/Settings.h"
#include "platform/sdk/FakeRewardedVideoAd.h"
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/ui/UIInput.h"
#include "services/ads/ADCheckPopUp.h"
#include "services/ads/AdMobMediationManager.h"
#include "services/consent/GDPRController.h"
#include "services/moregame/MoreGameManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using platform::UiTestDriver;

// The lobby with every service a button reaches faked: store, network, browser, videos, process.
struct LobbyWiring;

// One widget of the shipped lobby: how it is brought on screen, pressed, and what a player then
// sees. A path ending in "*" stands for every widget made from one template in that list.
struct LobbyRow {
    // Full scene path from the root object. It is also the source of the test's name, so it must
    // start with "UI Root/" and give a name that differs from those of the other rows.
    const char*         button;
    // The expected effect in words. The test puts it in a scoped trace, so it is printed with a
    // failure raised anywhere in the row, including in the shared helpers.
    const char*         does;
    // Brings the widget on screen. Profile, table and preference values the lobby should start
    // with are set before the call that opens it; whatever touches the lobby object itself has to
    // come after that call.
    std::function<void(LobbyWiring&)>        arrange;
    // Runs one frame after the press, for unreachable widgets too, where it can show that nothing
    // happened. Effects that take longer, such as a slide or a scene load, need their own waiting
    // in here.
    std::function<void(LobbyWiring&)>        check;
    // Which of the widgets a "*" path stands for is pressed; the first by default.
    std::function<std::string(LobbyWiring&)> pick = nullptr;
    // False for a widget no player can reach: the press must not land.
    bool                reachable = true;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LobbyRow. Without it a failing parameter would be printed as raw bytes of the struct rather than
// as the widget's path.
void PrintTo(const LobbyRow& row, std::ostream* out) {
    *out << row.button;
}

// One draw of the gacha, as the shop's table prices it.
int GachaPrice() {
    // The lookup uses the same target constant as the lobby, so the row that needs exactly one
    // draw's gold follows the table when the price changes. A missing table row gives 0.
    const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(BuyType::Gacha, LobbyMain::kGachaTarget);
    return row != nullptr ? static_cast<int>(row->value) : 0;
}

// Stands in for the catalogue refresh, keeping the catalogue the row set.
platform::Routine KeepCatalogue() {
    // The co_return is what makes this a coroutine; it finishes without touching the package list.
    // Started in place of the download, it leaves the games that Promote put there.
    co_return;
}

// A struct, so the free lambdas of the table can call its helpers and reach its members. The
// pointers below are borrowed: the service that a fake was installed in owns it, and they must not
// be used once TearDown has removed the fakes.
struct LobbyWiring : CashShopFixture {
    // Records pages opened as plain links. Store and browser pages opened through the device are
    // recorded by the device fake instead, which is why LastOpened looks in both.
    platform::FakeUrlOpener*       browser = nullptr;
    platform::FakeRewardedVideoAd* ads = nullptr;
    platform::FakeProcess*         process = nullptr;
    platform::FakeDeviceInfo*      device = nullptr;

    // The device fake and the two server settings are in place before the base SetUp runs, so
    // anything it starts can already read them. The remaining fakes go in after it and so are the
    // ones installed when a row begins.
    void SetUp() override {
        device = InstallFake<platform::DeviceInfo, platform::FakeDeviceInfo>();
        platform::Settings::Current().Set(CashShop::kRefundServerSetting, "https://legal.example");
        platform::Settings::Current().Set(GDPRController::kPrivacyServerSetting, "https://privacy.example");
        CashShopFixture::SetUp();
        browser = InstallFake<platform::UrlOpener, platform::FakeUrlOpener>();
        ads = InstallFake<platform::RewardedVideoAd, platform::FakeRewardedVideoAd>();
        process = InstallFake<platform::Process, platform::FakeProcess>();
        // The manager is reached through a shared instance that is not rebuilt with the fixture,
        // so it is initialised again here, once the fake video of this test has been installed.
        // Doing it earlier would run it without that fake.
        AdMobMediationManager::Instance().Initialize();
        // Loads a video up front, since the advertisement row expects one to be showing one frame
        // after its press.
        ads->Load();
        // Loads the game data last, before the row's arrange step. Values that a row then writes
        // to the profile or the options are therefore not overwritten by this load.
        GameDataMgr::LoadData();
    }
    void TearDown() override {
        // The base goes first, while the fakes are still installed, so whatever it shuts down can
        // still reach them. Only then are the services emptied, which also ends the life of the
        // borrowed pointers.
        CashShopFixture::TearDown();
        platform::UrlOpener::Install(nullptr);
        platform::RewardedVideoAd::Install(nullptr);
        platform::Process::Install(nullptr);
        platform::DeviceInfo::Install(nullptr);
        // Settings are shared by the whole process, so the two addresses are taken out again and
        // do not leak into tests that run later.
        platform::Settings::Current().Remove(CashShop::kRefundServerSetting);
        platform::Settings::Current().Remove(GDPRController::kPrivacyServerSetting);
        // The current language is static state of the tables. Without this reset the row that
        // switches to Japanese could leave later tests comparing against Japanese texts.
        TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
    }
    // Service is the interface that holds the installed object, Fake the class to create for it.
    // Calling it again for the same service replaces the earlier fake, and pointers to that one
    // must then be dropped.
    template <typename Service, typename Fake>
    static Fake* InstallFake() {
        auto fake = std::make_unique<Fake>();
        // The raw pointer has to be taken before the move, because the unique_ptr is empty
        // afterwards.
        Fake* held = fake.get();
        Service::Install(std::move(fake));
        return held;
    }

    // ---- arranging ----
    void Open() {
        // Writes out what the row changed in the profile before the lobby starts. A row that sets
        // gold to 5000 and then calls this has that amount in the saved data when the scene opens.
        GameDataMgr::SaveProfile();
        OpenLobby();
        RunSeconds(0.6);   // the event buttons slide in
    }
    void Press(const std::string& path) {
        // A failed assertion leaves only this helper, not the arrange step that called it. The
        // test therefore looks for a fatal failure after arranging, and the path is added to the
        // message to tell which press missed.
        ASSERT_TRUE(UiTestDriver::Click(path)) << path;
        // Gives the interface one frame to react, so a panel opened by this press can be pressed
        // next. Panels that animate or load need a further wait from the caller.
        engine->RunFrame();
    }
    void OpenOptions() {
        Open();
        Press("UI Root/Lobby/MainUI/MainHide/btOption");
    }
    void OpenGacha(int gold) {
        // Gold is set before the lobby opens, so it is part of the saved profile and the gacha
        // button is judged against this amount from the start.
        Profile().gold = gold;
        Open();
        Press("UI Root/Lobby/MainUI/btRandomMachine");
    }
    void OpenAndDrawBox(int gold) {
        OpenGacha(gold);
        Press("UI Root/RandomMachine/Box/Open");
        // The result buttons ignore the player until the opening has played out, and buttonEnable
        // tells when that is over. RunUntil gives up after 5 simulated seconds, which fails the
        // row here rather than at a later press.
        ASSERT_TRUE(engine->RunUntil([this] { return Gacha().buttonEnable; }, 5.0));
    }
    void OpenRewardBox() {
        Open();
        Press("UI Root/Lobby/MainUI/RewardBox/Box");
    }
    void OpenRewardBoxResult() {
        OpenRewardBox();
        // Pressing the button and pressing the closed box itself both open it; either way the
        // collect button can be used once the reward box reports its buttons enabled.
        Press("UI Root/Indemnification/Frame/Box/btOpen");
        ASSERT_TRUE(engine->RunUntil([this] { return RewardBox().buttonEnable; }, 5.0));
    }
    void OpenShopOn(const char* tab) {
        Open();
        // The shop has to be slid in before a tab can be pressed, hence the order lobby, shop,
        // tab. The tab is the last part of the widget's path, such as "Gun" or "Pet".
        OpenShop();
        Press(std::string("UI Root/ItemShop/Tabs/") + tab);
    }
    void OpenConsentSettings() {
        // Consent is stored as given before the options open, so the rows that refuse or quit
        // start from a known answer and can tell a withdrawn consent from one that was kept.
        Prefs::SetBoolean(PrefsKeys::isAgreeGDPR, true);
        OpenOptions();
        Press("UI Root/Option/Frame/Links/Privacy");
        // The settings panel appears some time after the press, not in the same frame, so its
        // object is polled for up to 2 seconds.
        ASSERT_TRUE(engine->RunUntil([this] { return Consent().settingGDPRCheckObject->ActiveInHierarchy(); }, 2.0));
    }
    void OpenQuit() {
        Open();
        // With nothing but the main interface on the popup stack, the back key brings up the quit
        // panel. With another popup open it would act on that popup instead.
        UiTestDriver::BackKey();
        engine->RunFrame();
    }
    // A catalogue with games to show, already downloaded.
    void Promote(int games) {
        // Needs an open lobby, because the download hook is a member of it, and must run before
        // the more-games panel is asked for. With the hook replaced, opening the panel keeps the
        // list built below.
        Lobby().moreGameDownload = KeepCatalogue;
        MoreGameManager& manager = MoreGameManager::Instance();
        // The manager is shared between tests, so packages from an earlier row are dropped first.
        // Promote(2) then leaves exactly com.maker.game0 and com.maker.game1.
        manager.moreGamePackages.clear();
        for (int game = 0; game < games; ++game) {
            manager.moreGamePackages.push_back(MoreGamePackage{"com.maker.game" + std::to_string(game), "", "", {}});
        }
    }
    void OpenMoreGames() {
        Open();
        Promote(2);
        Press("UI Root/Lobby/MainUI/MainHide/btMoreGame");
        // The panel is filled over the frames that follow the press; the grid row needs its tiles
        // to exist before it can pick one.
        engine->RunFrames(2);
    }
    void ShowBanner() {
        Common::crossPromotionBannerImage_url = "https://promo.example/banner";
        Common::crossPromotionBannerLink_url = "market://details?id=com.maker.banner";
        Common::crossPromotionBannerImage = {0x89, 'P', 'N', 'G'};
        // These are static values that survive from one row to the next. The close row leaves this
        // flag set, so it is cleared here before the lobby opens, or the banner could stay away in
        // a later row.
        Common::crossPromotionBannerShowed = false;
        Prefs::SetBoolean(PrefsKeys::isFirstPlay, false);
        Open();
    }

    // ---- what a player sees ----
    static bool Shown(const std::string& path) {
        const platform::GameObject* object = platform::GameObject::Find(path);
        // Being active in the hierarchy also requires every parent to be active, so a widget
        // inside a hidden panel counts as not shown. A path with no object gives false too, so an
        // EXPECT_FALSE on a mistyped path would pass.
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The reference is tested before it is followed, so an empty one counts as not shown.
    static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveInHierarchy(); }
    bool MainShown() const { return Lobby().mainUI->ActiveInHierarchy(); }
    ItemShop& Items() const { return LobbyFixture::Shop(); }
    // This accessor and those below look the component up through the current lobby at each call,
    // so they are usable only after the lobby has opened. They dereference the result directly and
    // rely on the panel carrying that component.
    RandomMachine& Gacha() const { return *Lobby().randomMachine->GetComponent<RandomMachine>(); }
    Indemnification& RewardBox() const { return *Lobby().indemnification->GetComponent<Indemnification>(); }
    LobbyOption& Options() const { return *Lobby().option->GetComponent<LobbyOption>(); }
    GDPRController& Consent() const { return *Options().gdprController; }
    // The last page opened, whichever way: the store app, the device's browser or a link.
    std::string LastOpened() const {
        // The lists are tried in a fixed order and the first that is not empty wins. The newest
        // entry is taken within that list, not across the three, so a row that opens pages by two
        // routes should read the fakes directly.
        for (const std::vector<std::string>* opened : {&device->OpenedInStore(), &device->OpenedInBrowser(), &browser->Opened()}) {
            if (!opened->empty()) {
                return opened->back();
            }
        }
        return {};
    }
    // The main interface counts as one entry. A depth of 1 means no popup is open, 2 means one
    // popup over it, and 3 is reached when the language list opens over the options.
    int StackDepth() const { return Lobby().popupMono.Count(); }
    std::string FirstOf(const std::string& list) const {
        const platform::GameObject* parent = platform::GameObject::Find(list);
        if (parent == nullptr) {
            // A missing list yields a path rather than an error. The click on it then fails and
            // prints the path, which shows which list had nothing to press.
            return list + "/(none)";
        }
        for (const platform::Transform* child : parent->GetTransform().Children()) {
            // Only direct children are looked at, and templates or tiles that are inactive are
            // passed over, because a click could not land on them.
            if (child->GetGameObject().ActiveInHierarchy() && IsPressable(child->GetGameObject())) {
                return PathOf(child->GetGameObject());
            }
        }
        return list + "/(none)";
    }
};

// ---- the rows ----

const LobbyRow kRows[] = {
    // The main interface.
    {"UI Root/Lobby/MainUI/Gold/Plus", "opens the cash shop on its gold page",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(kCashShop));
         EXPECT_TRUE(t.Shop().tfGoldList->GetGameObject().ActiveInHierarchy());
         EXPECT_FALSE(t.Shop().tfCrystalList->GetGameObject().ActiveInHierarchy());
         // The cash shop replaces the main interface on screen, so the check covers both sides:
         // the right page is shown and what was beneath it is hidden.
         EXPECT_FALSE(t.MainShown());
     }},
    {"UI Root/Lobby/MainUI/Crystal/Plus", "opens the cash shop on its crystal page",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(kCashShop));
         EXPECT_TRUE(t.Shop().tfCrystalList->GetGameObject().ActiveInHierarchy());
         EXPECT_FALSE(t.Shop().tfGoldList->GetGameObject().ActiveInHierarchy());
     }},
    {"UI Root/Lobby/MainUI/MainHide/btRanking", "shows the ranking over the hidden main interface",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(t.Lobby().rankingUI));
         EXPECT_FALSE(t.MainShown());
         EXPECT_EQ(t.StackDepth(), 2);
     }},
    {"UI Root/Lobby/MainUI/MainHide/btOption", "shows the options panel on the stack",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(t.Lobby().option));
         EXPECT_FALSE(t.MainShown());
         EXPECT_EQ(t.StackDepth(), 2);
     }},
    {"UI Root/Lobby/MainUI/MainHide/btCoupon", "shows the coupon popup",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(t.Lobby().couponPopup));
         EXPECT_EQ(t.StackDepth(), 2);
     }},
    {"UI Root/Lobby/MainUI/MainHide/btAchievement", "shows the game service's achievements",
     [](LobbyWiring& t) {
         // The lobby is opened first and the player signed in afterwards, so the button is pressed
         // by a signed-in player and the request goes straight to the achievements.
         t.Open();
         t.gameService->SetSignedIn(true);
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.gameService->AchievementViews(), 1); }},
    {"UI Root/Lobby/MainUI/MainHide/btMoreGame", "opens the more-games panel with the promoted games",
     [](LobbyWiring& t) {
         t.Open();
         t.Promote(3);
     },
     [](LobbyWiring& t) {
         t.engine->RunFrames(2);
         EXPECT_TRUE(t.Shown(t.Lobby().moreGameContainer));
     }},
    {"UI Root/Lobby/MainUI/SlotItems/Slot0", "opens the shop on the run items",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         // The shop slides in, so its state is read half a second after the press. The slot also
         // selects the list, which is why the tab is checked and not just the shop being open.
         t.RunSeconds(0.5);
         EXPECT_TRUE(t.Items().isShopShow);
         EXPECT_EQ(t.Items().currentList, ItemShop::kItemTab);
     }},
    {"UI Root/Lobby/MainUI/SlotItems/Slot1", "opens the shop on the run items",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         t.RunSeconds(0.5);
         EXPECT_EQ(t.Items().currentList, ItemShop::kItemTab);
     }},
    {"UI Root/Lobby/MainUI/SlotItems/Slot2", "opens the shop on the run items",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         t.RunSeconds(0.5);
         EXPECT_EQ(t.Items().currentList, ItemShop::kItemTab);
     }},
    {"UI Root/Lobby/MainUI/SlotSkill/Slot", "opens the shop on the skills",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         t.RunSeconds(0.5);
         EXPECT_TRUE(t.Items().isShopShow);
         EXPECT_EQ(t.Items().currentList, ItemShop::kSkillTab);
     }},
    {"UI Root/Lobby/MainUI/btGameStart", "fades out and loads the game scene",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         // The scene changes after the fade, so the build index is polled. Up to 5 simulated
         // seconds are allowed for the fade and the load together.
         EXPECT_TRUE(t.engine->RunUntil([&t] { return t.ActiveBuildIndex() == LobbyMain::kGameFromFarm; }, 5.0));
     }},
    {"UI Root/Lobby/MainUI/btLoadGameStart", "takes 100 crystals and loads the run kept in the manual slot",
     [](LobbyWiring& t) {
         platform::Prefs& store = platform::Prefs::Shared();
         // The saved stage is the Xmas one on purpose of contrast: the plain start button loads
         // the farm scene, so reaching the Xmas scene shows that the saved run was used.
         store.SetInt(ProfileKeys::UserSave().stageID, LobbyMain::kGameFromXmas);
         store.SetString(ProfileKeys::kUserSavedDate, "2027-01-02 10:11:12");
         t.Profile().crystal = 150;
         t.Open();
     },
     [](LobbyWiring& t) {
         // Payment happens at the press, before the scene loads: 150 crystals less the 100 charged
         // leave 50. It is read first because the wait below moves on to another scene.
         EXPECT_EQ(t.Profile().crystal, 50);
         EXPECT_TRUE(t.engine->RunUntil([&t] { return t.ActiveBuildIndex() == LobbyMain::kGameFromXmas; }, 5.0));
     }},
    {"UI Root/Lobby/MainUI/btAdvertisement", "plays a video that pays 15 crystals",
     [](LobbyWiring& t) {
         t.Profile().crystal = 0;
         t.Open();
     },
     [](LobbyWiring& t) {
         ASSERT_TRUE(t.ads->IsShowing());
         // The reward is reported before the video closes, and crystals are read only after
         // another second. Starting from 0 crystals makes the balance equal to the payout itself.
         t.ads->Reward();
         t.ads->Close();
         t.RunSeconds(1.0);
         EXPECT_EQ(t.Profile().crystal, LobbyMain::kAdvertisementValue);
     }},
    {"UI Root/Lobby/MainUI/btRandomMachine", "is in from exactly one draw's gold and opens the gacha on its box",
     [](LobbyWiring& t) {
         // Tests the lower limit: a profile holding exactly the price of one draw, and not a
         // single coin more, must already have the button on screen.
         t.Profile().gold = GachaPrice();
         t.Open();
     },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(t.Lobby().randomMachine));
         EXPECT_TRUE(t.Shown(t.Gacha().goBox));
         EXPECT_EQ(t.StackDepth(), 2);
     }},
    {"UI Root/Lobby/MainUI/DebugFarm", "is a debug start no player sees", [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) { EXPECT_EQ(t.ActiveBuildIndex(), 2); }, nullptr, false},
    {"UI Root/Lobby/MainUI/DebugXmas", "is a debug start no player sees", [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) { EXPECT_EQ(t.ActiveBuildIndex(), 2); }, nullptr, false},
    {"UI Root/Lobby/MainUI/RewardBox/Box", "opens the reward box on its closed box",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Shown(t.Lobby().indemnification));
         EXPECT_TRUE(t.Shown(t.RewardBox().goBox));
         EXPECT_GE(t.RewardBox().goldeValue, LobbyMain::kIndemnificationMin);
     }},
    {"UI Root/Lobby/CrossPromotionBanner/Picture", "opens the promoted game's store page and closes the banner",
     [](LobbyWiring& t) { t.ShowBanner(); },
     [](LobbyWiring& t) {
         EXPECT_EQ(t.LastOpened(), "market://details?id=com.maker.banner");
         EXPECT_FALSE(t.Shown(t.Lobby().crossPromotionBannerPanel));
     }},
    {"UI Root/Lobby/CrossPromotionBanner/Close", "closes the banner for good",
     [](LobbyWiring& t) { t.ShowBanner(); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().crossPromotionBannerPanel));
         EXPECT_TRUE(Common::crossPromotionBannerShowed);
         EXPECT_TRUE(t.LastOpened().empty());
     }},

    // The item shop.
    {"UI Root/ItemShop/ShopButton/btShop", "slides the shop in",
     [](LobbyWiring& t) { t.Open(); },
     [](LobbyWiring& t) {
         t.RunSeconds(0.5);
         EXPECT_TRUE(t.Items().isShopShow);
         EXPECT_EQ(t.StackDepth(), 2);
     }},
    {"UI Root/ItemShop/Tabs/Gun", "shows the weapons",
     [](LobbyWiring& t) { t.OpenShopOn("Pet"); },
     [](LobbyWiring& t) { EXPECT_EQ(t.Items().currentList, ItemShop::kWeaponTab); }},
    {"UI Root/ItemShop/Tabs/Character", "shows the character skins",
     [](LobbyWiring& t) {
         t.Open();
         t.OpenShop();
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.Items().currentList, ItemShop::kCharacterTab); }},
    {"UI Root/ItemShop/Tabs/Pet", "shows the pets",
     [](LobbyWiring& t) {
         t.Open();
         t.OpenShop();
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.Items().currentList, ItemShop::kPetTab); }},
    {"UI Root/ItemShop/Tabs/Item", "shows the run items",
     [](LobbyWiring& t) {
         t.Open();
         t.OpenShop();
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.Items().currentList, ItemShop::kItemTab); }},
    {"UI Root/ItemShop/Tabs/Skill", "shows the skills",
     [](LobbyWiring& t) {
         t.Open();
         t.OpenShop();
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.Items().currentList, ItemShop::kSkillTab); }},
    {"UI Root/ItemShop/Panel/Lists/Gun/*", "shows a locked weapon's price on the buy button",
     [](LobbyWiring& t) { t.OpenShopOn("Gun"); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Shown(kBuyButton)); },
     [](LobbyWiring& t) { return TilePath("Gun", t.Items().TileOf(ItemShop::kWeaponTab, "sn7")->GetGameObject().Name()); }},
    {"UI Root/ItemShop/Panel/Lists/Character/*", "shows a locked skin's price on the buy button",
     [](LobbyWiring& t) { t.OpenShopOn("Character"); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Shown(kBuyButton)); },
     [](LobbyWiring& t) {
         // Which skins are locked depends on the profile, so the first locked tile is searched for
         // at run time. If there is none, the text returned is no widget's path and the click
         // fails with it in the message.
         for (const ShopItem* tile : t.Items().Tiles(ItemShop::kCharacterTab)) {
             if (tile->isLock) {
                 return TilePath("Character", tile->GetGameObject().Name());
             }
         }
         return std::string("(no locked skin)");
     }},
    {"UI Root/ItemShop/Panel/Lists/Pet/*", "shows a locked pet's price on the buy button",
     [](LobbyWiring& t) { t.OpenShopOn("Pet"); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Shown(kBuyButton)); }},
    {"UI Root/ItemShop/Panel/Lists/Item/*", "offers a run item for the next run",
     [](LobbyWiring& t) { t.OpenShopOn("Item"); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Shown(kBuyButton)); }},
    {"UI Root/ItemShop/Panel/Lists/Skill/*", "offers a skill for the next run",
     [](LobbyWiring& t) { t.OpenShopOn("Skill"); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Shown(kBuyButton)); }},
    {"UI Root/ItemShop/Panel/TopGroup/ItemBuy/Buy", "buys the pressed weapon and equips it",
     [](LobbyWiring& t) {
         t.Profile().gold = 100000;
         t.OpenShopOn("Gun");
         // The buy button acts on the tile pressed last, so the weapon is chosen first. The row
         // then presses the button itself and expects the weapon both owned and equipped.
         t.PressTile(ItemShop::kWeaponTab, "sn7");
     },
     [](LobbyWiring& t) {
         const std::vector<std::string>& owned = t.Profile().possessWeapon;
         EXPECT_NE(std::find(owned.begin(), owned.end(), "sn7"), owned.end());
         EXPECT_EQ(t.Profile().equipWeaponID, "sn7");
     }},
    {"UI Root/ItemShop/Panel/TopGroup/ItemBuy/Reset", "hands back the run item just chosen",
     [](LobbyWiring& t) {
         t.Profile().gold = 100000;
         t.OpenShopOn("Item");
         t.PressTile(ItemShop::kItemTab, "item008");
         // Ends with the item chosen, so the row's own press is the one that hands it back and
         // must leave the selection empty.
         t.PressBuy();   // a chosen tile shows the reset button
     },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Profile().selectItem.empty()); }},

    // The cash shop.
    {"UI Root/CashShop/Frame/Close", "closes the cash shop and brings the main interface back",
     [](LobbyWiring& t) {
         t.Open();
         t.Press("UI Root/Lobby/MainUI/Gold/Plus");
     },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(kCashShop));
         EXPECT_TRUE(t.MainShown());
         EXPECT_EQ(t.StackDepth(), 1);
     }},
    {"UI Root/CashShop/Frame/PurchaseInfo", "opens the refund policy (Korean only)",
     [](LobbyWiring& t) {
         // Set before the lobby opens, because the link depends on the language and is offered for
         // Korean only, which this code selects.
         GameDataMgr::optionData.languageCode = 0;
         t.Open();
         t.Press("UI Root/Lobby/MainUI/Crystal/Plus");
     },
     [](LobbyWiring& t) {
         const std::string opened = t.LastOpened();
         // Only the page part is compared. The server in front of it comes from the setting made
         // in SetUp, so the check does not depend on how the two are joined.
         EXPECT_NE(opened.find(CashShop::kRefundPage), std::string::npos) << opened;
     }},
    {"UI Root/CashShop/Frame/List/GoldList/*", "sells a gold pack for crystals",
     [](LobbyWiring& t) {
         // Crystals are set high enough that the first pack in the list can be paid for whatever
         // its price. Gold is left at its default, so any rise above that amount comes from the
         // pack.
         t.Profile().crystal = 100000;
         t.Open();
         t.Press("UI Root/Lobby/MainUI/Gold/Plus");
     },
     [](LobbyWiring& t) { EXPECT_GT(t.Profile().gold, PlayerData::kDefaultGold); },
     [](LobbyWiring& t) { return t.FirstOf("UI Root/CashShop/Frame/List/GoldList"); }},
    {"UI Root/CashShop/Frame/List/CrystalList/*", "asks the store for a crystal pack",
     [](LobbyWiring& t) {
         t.Open();
         // The store is started before the crystal page opens. The check stops at the purchase
         // request, since paying out the pack is a later step that the store has to answer.
         t.StartStore();
         t.Press("UI Root/Lobby/MainUI/Crystal/Plus");
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.store->PurchaseRequests().size(), 1u); },
     [](LobbyWiring& t) { return t.FirstOf("UI Root/CashShop/Frame/List/CrystalList"); }},

    // The ranking.
    {"UI Root/RankingRoot/Ranking/Leaderboard", "shows the game service's leaderboard",
     [](LobbyWiring& t) {
         t.Open();
         t.gameService->SetSignedIn(true);
         t.Press("UI Root/Lobby/MainUI/MainHide/btRanking");
     },
     [](LobbyWiring& t) { EXPECT_EQ(t.gameService->LeaderboardViews(), 1); }},
    {"UI Root/RankingRoot/Ranking/TopRight/Close", "closes the ranking and brings the main interface back",
     [](LobbyWiring& t) {
         t.Open();
         t.Press("UI Root/Lobby/MainUI/MainHide/btRanking");
     },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().rankingUI));
         EXPECT_TRUE(t.MainShown());
         EXPECT_EQ(t.StackDepth(), 1);
     }},

    // The gacha.
    {"UI Root/RandomMachine/Box/Open", "takes the price and shows a skin",
     [](LobbyWiring& t) { t.OpenGacha(5000); },
     [](LobbyWiring& t) {
         // The price is gone one frame after the press, before the box has finished opening. The
         // skin can be checked only after the wait, when the result page has replaced the box.
         EXPECT_EQ(t.Profile().gold, 5000 - t.Lobby().GachaGold);
         ASSERT_TRUE(t.engine->RunUntil([&t] { return t.Gacha().buttonEnable; }, 5.0));
         EXPECT_TRUE(t.Shown(t.Gacha().goResult));
         EXPECT_NE(t.Gacha().seletionCharacter.Get(), nullptr);
     }},
    {"UI Root/RandomMachine/Box/Back", "closes the gacha",
     [](LobbyWiring& t) { t.OpenGacha(5000); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().randomMachine));
         EXPECT_EQ(t.StackDepth(), 1);
     }},
    {"UI Root/RandomMachine/Result/Buttons1/Again", "takes the price again and opens another box",
     [](LobbyWiring& t) { t.OpenAndDrawBox(5000); },
     [](LobbyWiring& t) { EXPECT_EQ(t.Profile().gold, 5000 - 2 * t.Lobby().GachaGold); }},
    {"UI Root/RandomMachine/Result/Buttons1/Back", "closes the gacha after a box",
     [](LobbyWiring& t) { t.OpenAndDrawBox(5000); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().randomMachine));
         EXPECT_EQ(t.StackDepth(), 1);
     }},
    {"UI Root/RandomMachine/Result/Buttons2/Back", "closes the gacha after the last affordable box",
     [](LobbyWiring& t) { t.OpenAndDrawBox(1500); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().randomMachine));
         EXPECT_EQ(t.StackDepth(), 1);
     }},

    // The quit panel.
    {"UI Root/Quit/Frame/btYes", "ends the app", [](LobbyWiring& t) { t.OpenQuit(); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.process->WasKilled()); }},
    {"UI Root/Quit/Frame/btNo", "hides the quit panel and brings the main interface back",
     [](LobbyWiring& t) { t.OpenQuit(); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().quit));
         EXPECT_TRUE(t.MainShown());
         EXPECT_FALSE(t.process->WasKilled());
     }},
    {"UI Root/Quit/Frame/btMore", "hides the quit panel and shows the maker's other games",
     [](LobbyWiring& t) {
         t.OpenQuit();
         // Prepared after the quit panel is up and before the press, because the More button leads
         // to the more-games panel, which reads the package list.
         t.Promote(2);
     },
     [](LobbyWiring& t) {
         t.engine->RunFrames(2);
         EXPECT_FALSE(t.Shown(t.Lobby().quit));
         EXPECT_TRUE(t.Shown(t.Lobby().moreGameContainer));
     }},

    // The options panel.
    {"UI Root/Option/Frame/Shadow/Switch", "turns shadows on", [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) {
         // The stored option and the label are both checked, since a switch could change one and
         // miss the other. One press flips the value, so this row relies on shadows being off at
         // the start, and the two below on sound being on.
         EXPECT_TRUE(GameDataMgr::optionData.shadowEffect);
         EXPECT_EQ(t.Options().lbShadowEffectBt->Text(), "ON");
     }},
    {"UI Root/Option/Frame/Sound/Switch", "silences the effects", [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(GameDataMgr::optionData.effectSound);
         EXPECT_EQ(t.Options().lbEffectSountBt->Text(), "OFF");
     }},
    {"UI Root/Option/Frame/Music/Switch", "stops the music", [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(GameDataMgr::optionData.backgroundSound);
         EXPECT_EQ(t.Options().lbEffectBackgroundBt->Text(), "OFF");
     }},
    {"UI Root/Option/Frame/Language/Choose", "shows the language list", [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.Options().languagePopup->GetGameObject().ActiveInHierarchy());
         EXPECT_EQ(t.StackDepth(), 3);
     }},
    {"UI Root/Option/Frame/Account/SignInOut", "signs in to the game service",
     [](LobbyWiring& t) {
         t.OpenOptions();
         // Sets how the fake service will answer the coming attempt; the player is not signed in
         // yet. Two frames later the same button must offer signing out.
         t.gameService->SetSignInStatus(platform::GameService::SignInStatus::Success);
     },
     [](LobbyWiring& t) {
         t.engine->RunFrames(2);
         EXPECT_TRUE(t.gameService->IsSignedIn());
         EXPECT_EQ(t.Options().lbSignInOut->Text(), TableMgr::LocalizeString(LobbyOption::kSignOutKey));
     }},
    {"UI Root/Option/Frame/Account/CloudSave", "writes the profile to the game service's saved game",
     [](LobbyWiring& t) {
         t.OpenOptions();
         t.gameService->SetSignedIn(true);
     },
     [](LobbyWiring& t) {
         t.engine->RunFrames(2);
         EXPECT_EQ(t.gameService->Commits(), 1);
     }},
    {"UI Root/Option/Frame/Account/CloudLoad", "asks before loading the saved game",
     [](LobbyWiring& t) {
         t.OpenOptions();
         t.gameService->SetSignedIn(true);
     },
     [](LobbyWiring& t) {
         t.engine->RunFrames(2);
         // The press may only raise the question; loading itself waits for the player's answer.
         // The text is compared through the string table, so the check holds for the language in
         // use.
         EXPECT_EQ(t.Notice(), t.Text("EPjS"));
     }},
    {"UI Root/Option/Frame/Account/Restoration", "asks the reward server and tells what came back",
     [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) {
         // The answer arrives after a while, so the popup is polled. The row accepts any text in
         // it, because the point is that the player is told something.
         EXPECT_TRUE(t.engine->RunUntil([] { return LobbyPopup::_instance->isShow; }, 5.0));
     }},
    {"UI Root/Option/Frame/Links/Facebook", "opens the maker's social page", [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) { EXPECT_EQ(t.LastOpened(), LobbyOption::kDefaultFacebookPage); }},
    {"UI Root/Option/Frame/Links/Help", "opens the help centre", [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) { EXPECT_EQ(t.LastOpened(), LobbyOption::kDefaultHelpCentreEnglish); }},
    {"UI Root/Option/Frame/Links/Privacy", "opens the consent settings",
     [](LobbyWiring& t) {
         Prefs::SetBoolean(PrefsKeys::isAgreeGDPR, true);
         t.OpenOptions();
     },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.engine->RunUntil([&t] { return t.Consent().settingGDPRCheckObject->ActiveInHierarchy(); }, 2.0));
     }},
    {"UI Root/Option/Frame/Links/Coupon", "is hidden: the main interface has the coupon button",
     [](LobbyWiring& t) { t.OpenOptions(); }, [](LobbyWiring& t) { EXPECT_FALSE(t.Shown(t.Lobby().couponPopup)); },
     nullptr, false},
    {"UI Root/Option/Frame/Links/Developer", "is a developer button no player sees",
     [](LobbyWiring& t) { t.OpenOptions(); }, [](LobbyWiring&) {}, nullptr, false},
    {"UI Root/Option/Frame/btClose", "closes the options and brings the main interface back",
     [](LobbyWiring& t) { t.OpenOptions(); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().option));
         EXPECT_TRUE(t.MainShown());
         EXPECT_EQ(t.StackDepth(), 1);
     }},
    {"UI Root/Option/LanguagePopup/Frame/btClose", "hides the language list",
     [](LobbyWiring& t) {
         t.OpenOptions();
         t.Press("UI Root/Option/Frame/Language/Choose");
     },
     [](LobbyWiring& t) { EXPECT_FALSE(t.Options().languagePopup->GetGameObject().ActiveInHierarchy()); }},
    {"UI Root/Option/LanguagePopup/Frame/List/*", "switches the game to the chosen language",
     [](LobbyWiring& t) {
         t.OpenOptions();
         t.Press("UI Root/Option/Frame/Language/Choose");
     },
     [](LobbyWiring& t) {
         // The pressed entry is 日本語, whose code is 2. The option, the button's label and the
         // closing of the list are checked separately, as they are separate effects of one press.
         EXPECT_EQ(GameDataMgr::optionData.languageCode, 2);
         EXPECT_EQ(t.Options().lbLanguageBt->Text(), "日本語");
         EXPECT_FALSE(t.Options().languagePopup->GetGameObject().ActiveInHierarchy());
     },
     [](LobbyWiring&) { return std::string("UI Root/Option/LanguagePopup/Frame/List/日本語"); }},
    {"UI Root/Option/GDPRController/IntroGDPRCheck/BtAgree", "belongs to the consent scene's panel",
     [](LobbyWiring& t) { t.OpenConsentSettings(); }, [](LobbyWiring&) {}, nullptr, false},
    {"UI Root/Option/GDPRController/IntroGDPRCheck/BtDisagree", "belongs to the consent scene's panel",
     [](LobbyWiring& t) { t.OpenConsentSettings(); }, [](LobbyWiring&) {}, nullptr, false},
    {"UI Root/Option/GDPRController/IntroGDPRCheck/BtLearnMore", "belongs to the consent scene's panel",
     [](LobbyWiring& t) { t.OpenConsentSettings(); }, [](LobbyWiring&) {}, nullptr, false},
    {"UI Root/Option/GDPRController/IntroGDPRCheck/BtClose", "is always hidden",
     [](LobbyWiring& t) { t.OpenConsentSettings(); }, [](LobbyWiring&) {}, nullptr, false},
    {"UI Root/Option/GDPRController/SettingGDPRCheck/BtAgree", "stores the consent and closes the settings",
     [](LobbyWiring& t) { t.OpenConsentSettings(); },
     [](LobbyWiring& t) {
         EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false));
         EXPECT_FALSE(t.Consent().settingGDPRCheckObject->ActiveInHierarchy());
     }},
    {"UI Root/Option/GDPRController/SettingGDPRCheck/BtDisagree", "asks whether the app should close",
     [](LobbyWiring& t) { t.OpenConsentSettings(); },
     [](LobbyWiring& t) { EXPECT_TRUE(t.Consent().settingGDPRAppCloseObject->ActiveInHierarchy()); }},
    {"UI Root/Option/GDPRController/SettingGDPRCheck/BtLearnMore", "opens the privacy page",
     [](LobbyWiring& t) { t.OpenConsentSettings(); },
     [](LobbyWiring& t) {
         const std::string opened = t.LastOpened();
         EXPECT_NE(opened.find(GDPRController::kLearnMorePath), std::string::npos) << opened;
     }},
    {"UI Root/Option/GDPRController/SettingGDPRCheck/BtClose", "is hidden whenever the panel opens: the back key closes it",
     [](LobbyWiring& t) { t.OpenConsentSettings(); },
     [](LobbyWiring& t) {
         // The click before this has missed as expected. The back key then has to do what the
         // hidden button would, so that the player can still leave the panel.
         UiTestDriver::BackKey();
         t.engine->RunFrame();
         EXPECT_FALSE(t.Consent().settingGDPRCheckObject->ActiveInHierarchy());
     },
     nullptr, false},
    {"UI Root/Option/GDPRController/SettingGDPRAppClose/BtQuit", "withdraws the consent and ends the app",
     [](LobbyWiring& t) {
         t.OpenConsentSettings();
         t.Press("UI Root/Option/GDPRController/SettingGDPRCheck/BtDisagree");
     },
     [](LobbyWiring& t) {
         t.RunSeconds(1.0);
         // The default passed is the opposite of what is expected: a missing key would read as
         // true and fail. The test for keeping consent below uses false for the same reason.
         EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, true));
         EXPECT_TRUE(t.process->WasKilled());
     }},
    {"UI Root/Option/GDPRController/SettingGDPRAppClose/BtClose", "keeps the app and the consent",
     [](LobbyWiring& t) {
         t.OpenConsentSettings();
         t.Press("UI Root/Option/GDPRController/SettingGDPRCheck/BtDisagree");
     },
     [](LobbyWiring& t) {
         t.RunSeconds(1.0);
         EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false));
         EXPECT_FALSE(t.Consent().settingGDPRAppCloseObject->ActiveInHierarchy());
         EXPECT_FALSE(t.process->WasKilled());
     }},

    // The coupon popup.
    {"UI Root/CouponPopup/Frame/Input", "takes a code in capitals",
     [](LobbyWiring& t) {
         t.Open();
         t.Press("UI Root/Lobby/MainUI/MainHide/btCoupon");
     },
     [](LobbyWiring& t) {
         // Typed in small letters to show that the field itself turns them into capitals. The
         // press made by the test has already landed on the field by then.
         ASSERT_TRUE(UiTestDriver::Type("UI Root/CouponPopup/Frame/Input", "firstplay"));
         EXPECT_EQ(t.Lobby().couponPopup->GetComponentInChildren<platform::UIInput>()->Value(), "FIRSTPLAY");
     }},
    {"UI Root/CouponPopup/Frame/btSubmit", "pays 20 crystals for the built-in code",
     [](LobbyWiring& t) {
         // Starting at 0 crystals, the balance after the press is the coupon's payment, 20. The
         // popup closing as well shows that the code was accepted.
         t.Profile().crystal = 0;
         t.Open();
         t.Press("UI Root/Lobby/MainUI/MainHide/btCoupon");
         ASSERT_TRUE(UiTestDriver::Type("UI Root/CouponPopup/Frame/Input", std::string(PlayerData::kBuiltInCouponCode)));
     },
     [](LobbyWiring& t) {
         EXPECT_EQ(t.Profile().crystal, 20);
         EXPECT_FALSE(t.Shown(t.Lobby().couponPopup));
     }},
    {"UI Root/CouponPopup/Frame/btClose", "hides the coupon popup",
     [](LobbyWiring& t) {
         t.Open();
         t.Press("UI Root/Lobby/MainUI/MainHide/btCoupon");
     },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().couponPopup));
         EXPECT_EQ(t.StackDepth(), 1);
     }},

    // The reward box.
    {"UI Root/Indemnification/Frame/Box/Closed", "opens the box", [](LobbyWiring& t) { t.OpenRewardBox(); },
     [](LobbyWiring& t) {
         // Waits for the opening to end as the gacha rows do; the result page is not expected at
         // the press. The row after this one reaches the same state by the button.
         ASSERT_TRUE(t.engine->RunUntil([&t] { return t.RewardBox().buttonEnable; }, 5.0));
         EXPECT_TRUE(t.Shown(t.RewardBox().goResult));
     }},
    {"UI Root/Indemnification/Frame/Box/btOpen", "opens the box", [](LobbyWiring& t) { t.OpenRewardBox(); },
     [](LobbyWiring& t) {
         ASSERT_TRUE(t.engine->RunUntil([&t] { return t.RewardBox().buttonEnable; }, 5.0));
         EXPECT_TRUE(t.Shown(t.RewardBox().goResult));
     }},
    {"UI Root/Indemnification/Frame/Result/btCollect", "pays the box's gold and starts the countdown",
     [](LobbyWiring& t) { t.OpenRewardBoxResult(); },
     [](LobbyWiring& t) {
         // The row leaves gold untouched, so the default amount is the base of the sum. The box
         // draws its own value, which is why the expected total is read from it and not written as
         // a number.
         EXPECT_EQ(t.Profile().gold, PlayerData::kDefaultGold + t.RewardBox().goldeValue);
         EXPECT_FALSE(t.Shown(t.Lobby().indemnification));
         EXPECT_FALSE(t.Lobby().iaShowAccessTimeReward);
     }},

    // The more-games panel.
    {"UI Root/MoreGame/Top/Close", "closes the more-games panel", [](LobbyWiring& t) { t.OpenMoreGames(); },
     [](LobbyWiring& t) {
         EXPECT_FALSE(t.Shown(t.Lobby().moreGameContainer));
         // Static flag that outlives the panel; closing has to set it as well as hide the panel.
         EXPECT_TRUE(Common::isFirstShowMoreGame);
     }},
    {"UI Root/MoreGame/Right/More", "opens the maker's page in the store", [](LobbyWiring& t) { t.OpenMoreGames(); },
     [](LobbyWiring& t) { EXPECT_FALSE(t.LastOpened().empty()); }},
    {"UI Root/MoreGame/Grid/*", "opens the promoted game's store page", [](LobbyWiring& t) { t.OpenMoreGames(); },
     [](LobbyWiring& t) { EXPECT_EQ(t.LastOpened().rfind("market://details?id=com.maker.game", 0), 0u) << t.LastOpened(); },
     [](LobbyWiring& t) { return t.FirstOf("UI Root/MoreGame/Grid"); }},

    // The message box and the ad notice.
    {"UI Root/Popup/Frame/Choose/Ok", "accepts the question: the interrupted run continues",
     [](LobbyWiring& t) {
         // An interrupted run makes the lobby open with the question already showing, so both
         // values are set before opening. The Xmas stage differs from the scene a normal start
         // loads, which shows that the run was resumed.
         GameDataMgr::isContinueState = true;
         GameDataMgr::stageID = LobbyMain::kGameFromXmas;
         t.Open();
     },
     [](LobbyWiring& t) {
         EXPECT_TRUE(t.engine->RunUntil([&t] { return t.ActiveBuildIndex() == LobbyMain::kGameFromXmas; }, 5.0));
     }},
    {"UI Root/Popup/Frame/Choose/Cancel", "declines the question: the interrupted run is dropped",
     [](LobbyWiring& t) {
         GameDataMgr::isContinueState = true;
         t.Open();
     },
     [](LobbyWiring& t) {
         EXPECT_FALSE(GameDataMgr::isContinueState);
         EXPECT_FALSE(LobbyPopup::_instance->isShow);
     }},
    {"UI Root/Popup/Frame/Accept/Ok", "closes the notice",
     [](LobbyWiring& t) {
         t.Open();
         t.Press("UI Root/Lobby/MainUI/MainHide/btCoupon");
         t.Press("UI Root/CouponPopup/Frame/btSubmit");   // no such code
     },
     [](LobbyWiring& t) {
         EXPECT_FALSE(LobbyPopup::_instance->isShow);
         EXPECT_TRUE(t.Shown(t.Lobby().couponPopup)) << "the popup under it stays";
     }},
    {"UI Root/ADCheckPopUp/Frame/Ok", "closes the video notice",
     [](LobbyWiring& t) {
         // Cut off before the lobby opens, so the advertisement button answers with the notice
         // instead of a video. The row then presses the notice's own button.
         t.network->SetReachable(false);
         t.Open();
         t.Press("UI Root/Lobby/MainUI/btAdvertisement");
     },
     [](LobbyWiring&) { EXPECT_FALSE(ADCheckPopUp::instance->IsShown()); }},
};

// Kept apart from LobbyWiring so that the coverage test can use the same helpers without being
// parameterised; it would otherwise need a row of its own to run.
struct LobbyWiringRow : LobbyWiring, ::testing::WithParamInterface<LobbyRow> {};

// Arrange runs before pick, because a tile can be looked up only once its list has been filled.
// The test then clicks directly instead of through Press, since for some rows the click is
// required to miss.
TEST_P(LobbyWiringRow, PressingTheWidgetDoesWhatItShows) {
    const LobbyRow& row = GetParam();
    SCOPED_TRACE(row.does);
    row.arrange(*this);
    // An assertion that fails inside a helper or lambda returns only from there. Without this line
    // the test would go on to press a widget on a screen that was never set up.
    ASSERT_FALSE(HasFatalFailure());
    const std::string path = row.pick ? row.pick(*this) : std::string(row.button).back() == '*'
                                                             ? FirstOf(std::string(row.button, std::strlen(row.button) - 2))
                                                             : std::string(row.button);
    if (row.reachable) {
        ASSERT_TRUE(UiTestDriver::Click(path)) << path << " is not on screen or something covers it";
    } else {
        // An expectation and not an assertion, so that the check still runs and shows what the
        // unwanted press did.
        EXPECT_FALSE(UiTestDriver::Click(path)) << path << " should be out of a player's reach";
    }
    // The click is only delivered by now; one frame lets the lobby act on it before the check
    // looks.
    engine->RunFrame();
    row.check(*this);
}

// GoogleTest accepts letters, digits and underscores in a test name and refuses duplicates. "UI
// Root/Quit/Frame/btYes" becomes Quit_Frame_btYes, and the star of a list path becomes an
// underscore as well.
std::string RowName(const ::testing::TestParamInfo<LobbyRow>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.button).substr(std::string_view("UI Root/").size())) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can hold for characters beyond ASCII.
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

// Reads the table when the tests are registered, before any fixture exists. Names and paths must
// therefore be plain data; whatever needs a running lobby belongs in a row's lambdas.
INSTANTIATE_TEST_SUITE_P(Lobby, LobbyWiringRow, ::testing::ValuesIn(kRows), RowName);

// Shown or not.
bool Exists(std::string_view path) {
    // Walks the objects of the active scene and compares whole paths, so a list inside a closed
    // panel is found although a player could not see it.
    const std::vector<platform::GameObject*> objects = AllObjects(platform::Engine::Current().ActiveScene());
    return std::any_of(objects.begin(), objects.end(), [path](const platform::GameObject* object) { return PathOf(*object) == path; });
}

// A widget added to the lobby without a row here fails; so does a row whose widget is gone.
TEST_F(LobbyWiring, EveryWidgetOfBothLobbiesHasARow) {
    const auto covered = [](const std::string& path) {
        return std::any_of(std::begin(kRows), std::end(kRows), [&path](const LobbyRow& row) {
            const std::string_view pattern = row.button;
            if (pattern.back() == '*') {
                const std::string_view list = pattern.substr(0, pattern.size() - 1);
                return path.rfind(list, 0) == 0 && path.find('/', list.size()) == std::string::npos;
            }
            return path == pattern;
        });
    };
    // Both scenes must offer the same widgets, because one table serves them. The scene number is
    // added to the messages to tell in which of them a widget is missing.
    for (const int lobby : {2, LobbyMain::kXmasLobby}) {
        OpenLobby(lobby);
        std::set<std::string> shipped;
        for (const std::string& path : PressablePaths(engine->ActiveScene())) {
            shipped.insert(path);
            // Expectations rather than assertions, so one run lists every gap instead of stopping
            // at the first.
            EXPECT_TRUE(covered(path)) << "lobby " << lobby << ": " << path << " has no row";
        }
        for (const LobbyRow& row : kRows) {
            const std::string_view pattern = row.button;
            // A list is filled when its panel opens; its row needs the list only.
            const bool found = pattern.back() == '*' ? Exists(pattern.substr(0, pattern.size() - 2))
                                                     : shipped.count(std::string(pattern)) > 0;
            EXPECT_TRUE(found) << "lobby " << lobby << ": the row for " << pattern << " has no widget";
        }
        // The next lobby must open in a restarted game, so that nothing the first one left behind
        // affects what is found in the second.
        Restart();
    }
}

}  // namespace
}  // namespace game::testing
