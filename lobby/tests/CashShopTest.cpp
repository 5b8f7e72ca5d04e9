/*
 * Plays the cash shop through the real lobby with a fake store behind it. A test usually starts
 * the store, opens the lobby with a chosen profile, opens a page by the lobby's buttons, presses a
 * row and then gives the store's answer itself. What follows is read from several sides: the
 * profile in memory and on disk, the message box, the spinner and the row's button. The store's
 * prices and start-up deliveries have to be set before StartStore, since they come with its
 * answer. A few tests send messages or call the shop directly to reach states its buttons do not
 * give.
 */
#include "lobby/tests/CashShopFixture.h"

#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

// These ids serve as the store's products and as the names of the rows, from which RowPath builds
// the path to press. The crystal amounts checked below, 100, 550 and 1200, are the ones in the
// names.
const std::string kSmall = "crystal_100";
const std::string kMiddle = "crystal_550";
const std::string kLarge = "crystal_1200";
const std::string kGold1000 = "gold_1000";   // 1000 gold for 10 crystals

using CashShopTest = CashShopFixture;

// ---- price texts ----

struct PriceCase {
    const char*         why;
    std::string         priceText;            // as the store gives it; empty for no price
    std::string         shownPrice;
    std::string         shownCurrency;
    float               analyticsAmount;
};

// GoogleTest finds this through the parameter's type, so it must stay in the same namespace as
// PriceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << c.why;
}

// The fixture already derives from the GoogleTest base, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
struct CashShopPrice : CashShopFixture, ::testing::WithParamInterface<PriceCase> {};

TEST_P(CashShopPrice, TheRowSplitsTheStoresPriceAndAnalyticsReadsItsNumber) {
    const PriceCase& c = GetParam();
    auto sdk = std::make_unique<platform::FakeAnalytics>();
    // Taken before the pointer is moved away; it stays valid until the fake is uninstalled at the
    // end of the test.
    platform::FakeAnalytics& analytics = *sdk;
    analytics.SetInitialized(true);
    platform::Analytics::Install(std::move(sdk));
    // The code is "KRW" even for the dollar and euro texts, so the currency in the analytics
    // record must come from the store's code and not from the sign in the price.
    store->SetPrice(kLarge, c.priceText, "KRW");
    StartStore();
    OpenWithCrystals(0);
    const CashItem& row = Row(GoodsType::Crystal, kLarge);
    EXPECT_EQ(row.lbBuyValue->Text(), c.shownPrice);
    EXPECT_EQ(row.lbCurrency->text(), c.shownCurrency);
    // Reads the part already split off for the row, without its sign; the purchase below must
    // report the same number.
    EXPECT_FLOAT_EQ(CashShop::PriceAmount(c.shownPrice), c.analyticsAmount);

    OpenPage(GoodsType::Crystal);
    PressRow(GoodsType::Crystal, kLarge);
    store->Deliver();
    ASSERT_FALSE(analytics.Records().empty());
    const platform::FakeAnalytics::Record& purchase = analytics.Records().back();
    EXPECT_EQ(purchase.kind, platform::FakeAnalytics::Record::Kind::Purchase);
    EXPECT_FLOAT_EQ(purchase.amount, c.analyticsAmount);
    EXPECT_EQ(purchase.currency, "KRW");
    // The fixture removes only its store and network, so the analytics fake, which is installed
    // globally, is removed here.
    platform::Analytics::Install(nullptr);
}

// Splitting drops nothing: the space between sign and number stays with the sign, so "US$ 4.99"
// gives "4.99" and "US$ ", and "1200 ₩" gives "1200" and " ₩". In the last case the dot groups and
// the comma is the decimal mark, so "1.200,00" counts as 1200.
INSTANTIATE_TEST_SUITE_P(Texts, CashShopPrice, ::testing::Values(
    PriceCase{"a currency sign before grouped digits", "₩1,200", "1,200", "₩", 1200.0f},
    PriceCase{"a dollar price with cents", "$0.99", "0.99", "$", 0.99f},
    PriceCase{"letters and a space before the number", "US$ 4.99", "4.99", "US$ ", 4.99f},
    PriceCase{"the sign after the number", "1200 ₩", "1200", " ₩", 1200.0f},
    PriceCase{"grouping dots and decimal comma", "1.200,00 €", "1.200,00", " €", 1200.0f}));

struct AmountCase {
    std::string         priceText;
    float               amount;
    const char*         why;
};

// What a separator means depends on the digits after it, not on the character: three digits make
// it grouping, one or two make it the decimal mark. In "1,200.50" the comma is followed by three
// digits and the dot by two, which gives 1200.5. Text without digits counts as 0.
TEST(CashShopPriceAmount, ReadsGroupingAndDecimalsAsTheStoreWritesThem) {
    const AmountCase cases[] = {
        {"1,200", 1200.0f, "a comma before three digits groups"},
        {"1.200", 1200.0f, "so does a dot"},
        {"0.99", 0.99f, "a dot before two digits is the decimal point"},
        {"4,99", 4.99f, "so is a comma"},
        {"12.5", 12.5f, "one decimal digit"},
        {"1,200.50", 1200.5f, "grouping and decimals"},
        {"1.234.567", 1234567.0f, "several groups"},
        {"", 0.0f, "no text"},
        {"Buy", 0.0f, "no number"},
    };
    for (const AmountCase& c : cases) {
        EXPECT_FLOAT_EQ(CashShop::PriceAmount(c.priceText), c.amount) << c.why;
    }
}

TEST_F(CashShopTest, APackWithoutAStorePriceReadsBuyWithNoCurrency) {
    // StartStore is deliberately left out. The amount on the row does not depend on the store, so
    // "100" is still shown next to the missing price.
    OpenWithCrystals(0);   // the store never came up
    const CashItem& row = Row(GoodsType::Crystal, kSmall);
    EXPECT_EQ(row.lbBuyValue->Text(), CashItem::kNoPrice);
    EXPECT_EQ(row.lbCurrency->text(), "");
    EXPECT_EQ(row.lbValue->Text(), "100");
    EXPECT_FLOAT_EQ(CashShop::PriceAmount("Buy"), 0.0f);
}

// ---- gold packs ----

TEST_F(CashShopTest, AGoldPackPricedAtExactlyThePlayersCrystalsLeavesNone) {
    // Stands on the limit: a price of 10 against 10 crystals must pass, leaving 0 crystals and 50
    // + 1000 = 1050 gold.
    OpenWithCrystals(10, 50);
    OpenPage(GoodsType::Gold);
    PressRow(GoodsType::Gold, kGold1000);
    EXPECT_EQ(Profile().crystal, 0);
    EXPECT_EQ(Profile().gold, 1050);
    EXPECT_EQ(ProfileOnDisk().crystal, 0) << "written at once";
    EXPECT_EQ(ProfileOnDisk().gold, 1050);
    EXPECT_EQ(Notice(), Text(CashShop::kBoughtKey));
    EXPECT_TRUE(Row(GoodsType::Gold, kGold1000).button->isEnabled) << "the row is pressable again";
    Box().Close(Lobby().popupMono);
    platform::UiTestDriver::PressButton(kCashShopClose);
    // The counter moves towards the profile over several frames, so its text is read only after it
    // has settled.
    SettleCounters();
    EXPECT_EQ(Lobby().lbgGold->text(), "1050") << "the lobby counts up to the profile when the shop closes";
}

TEST_F(CashShopTest, TooFewCrystalsForAGoldPackOffersTheCrystalPageOnTheSecondOk) {
    // One crystal short of the price of 10, the nearest case that must be refused; both balances
    // have to stay untouched.
    OpenWithCrystals(9);
    OpenPage(GoodsType::Gold);
    PressRow(GoodsType::Gold, kGold1000);
    EXPECT_EQ(Profile().crystal, 9);
    EXPECT_EQ(Profile().gold, 0);
    ASSERT_EQ(Notice(), Text(CashShop::kNotEnoughKey));
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kChooseOk));
    EXPECT_TRUE(Box().isShow) << "the first OK leaves the box";
    EXPECT_TRUE(Shop().tfGoldList->GetGameObject().ActiveSelf());
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kChooseOk));
    EXPECT_FALSE(Box().isShow);
    EXPECT_TRUE(Shop().tfCrystalList->GetGameObject().ActiveSelf()) << "the second opens the crystal page";
    EXPECT_FALSE(Shop().tfGoldList->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shop().isGaudeCashShop);
}

// Backing out of a purchase by name (the shop's own buttons never do): the box goes, the row
// works again and nothing changes hands.
TEST_F(CashShopTest, CancellingABuyHidesTheBoxAndFreesTheRow) {
    // Too few crystals, so the press raises a box without buying anything and there is something
    // to cancel.
    OpenWithCrystals(9);
    OpenPage(GoodsType::Gold);
    PressRow(GoodsType::Gold, kGold1000);
    ASSERT_TRUE(Box().isShow);
    Row(GoodsType::Gold, kGold1000).SetButtonEnabled(false);   // as while a press is pending
    Shop().GetGameObject().SendMessage("ClickBuyCancel");
    EXPECT_FALSE(Box().isShow);
    // The test itself disabled this button just above, so only the cancel can have enabled it
    // again.
    EXPECT_TRUE(Row(GoodsType::Gold, kGold1000).button->isEnabled);
    EXPECT_EQ(Profile().crystal, 9);
    EXPECT_EQ(Profile().gold, 0);
}

// ---- crystal packs through the store ----

enum class StoreAnswer { None, Deliver, Cancel, Decline, Forged, OtherPack };

struct PurchaseCase {
    // One row is one press on the small pack: the state before it, the store's answer, and what
    // must be seen afterwards.
    const char*         why;
    bool                storeReady;
    bool                online;
    StoreAnswer         answer;
    std::string         notice;               // the key of the box shown, empty for none
    int                 crystals;             // gained
    std::size_t         storeRequests;
    bool                spinner;              // still waiting
};

void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.why;
}

struct CashShopPurchase : CashShopFixture, ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(CashShopPurchase, EndsInItsOneBoxAndGrantsOnlyWhatTheStorePaid) {
    const PurchaseCase& c = GetParam();
    // The two halves of StartStore are done separately so that a case can leave the store
    // initialized but not yet ready.
    InAppManager::Instance().Initialize();
    if (c.storeReady) {
        store->Ready();
    }
    network->SetReachable(c.online);
    // Starting from 40 rather than 0 shows that a grant is added to the balance and does not
    // replace it; the checks below take the 40 off again.
    OpenWithCrystals(40);
    OpenPage(GoodsType::Crystal);
    PressRow(GoodsType::Crystal, kSmall);
    // The answer comes only after the press, while the purchase is pending. OtherPack completes
    // the large pack while the small one is waited for.
    switch (c.answer) {
    case StoreAnswer::None: break;
    case StoreAnswer::Deliver: store->Deliver(); break;
    case StoreAnswer::Cancel: store->Cancel(); break;
    case StoreAnswer::Decline: store->Fail(platform::Billing::PurchaseFailureReason::PaymentDeclined); break;
    case StoreAnswer::Forged: store->DeliverForged(kSmall); break;
    case StoreAnswer::OtherPack: store->Deliver(kLarge); break;
    }
    engine->RunFrame();
    EXPECT_EQ(Notice(), c.notice.empty() ? std::string() : Text(c.notice));
    EXPECT_EQ(Profile().crystal - 40, c.crystals);
    EXPECT_EQ(ProfileOnDisk().crystal - 40, c.crystals) << "what is granted is saved";
    // Tells a refusal before the store from one by the store: not ready and offline must leave no
    // request, while the declined and forged cases leave one.
    EXPECT_EQ(store->PurchaseRequests().size(), c.storeRequests);
    EXPECT_EQ(SpinnerShown(), c.spinner);
    // Holds in all the cases, even while the spinner still waits for the pressed pack.
    EXPECT_TRUE(Row(GoodsType::Crystal, kSmall).button->isEnabled);
}

// Not ready, payment refused and forged receipt all end in the same box. The last case ends in
// none: the pressed pack has had no answer yet, so the spinner stays and nothing is credited.
INSTANTIATE_TEST_SUITE_P(Purchases, CashShopPurchase, ::testing::Values(
    PurchaseCase{"paid: the manager's grant counts once", true, true, StoreAnswer::Deliver, "w4ma", 100, 1, false},
    PurchaseCase{"before the store is ready: fails at once", false, true, StoreAnswer::None, "dFYN", 0, 0, false},
    PurchaseCase{"offline: nothing goes to the store", true, false, StoreAnswer::None, "OUXL", 0, 0, false},
    PurchaseCase{"the player cancels: the cancel box", true, true, StoreAnswer::Cancel, "lwOe", 0, 1, false},
    PurchaseCase{"the payment is refused: the failure box", true, true, StoreAnswer::Decline, "dFYN", 0, 1, false},
    PurchaseCase{"a forged receipt grants nothing", true, true, StoreAnswer::Forged, "dFYN", 0, 1, false},
    PurchaseCase{"another pack's completion does not credit the pressed one", true, true, StoreAnswer::OtherPack, "", 0, 1,
                 true}));

TEST_F(CashShopTest, AnotherPacksCompletionIsGrantedByTheNextRestoreNotAsThePressedPack) {
    StartStore();
    OpenWithCrystals(0);
    OpenPage(GoodsType::Crystal);
    PressRow(GoodsType::Crystal, kSmall);
    // A completion for a pack that was not pressed. It must not be taken as the answer to the
    // small pack, nor be lost: it waits for the next time a page opens.
    store->Deliver(kLarge);
    EXPECT_EQ(Profile().crystal, 0);
    store->Cancel();   // the pressed pack's own answer
    EXPECT_EQ(Notice(), Text(CashShop::kCancelledKey));
    Box().Close(Lobby().popupMono);
    OpenPage(GoodsType::Crystal);
    // Gives the restore that began with the page time to finish before the balance is read.
    RunSeconds(0.1);
    EXPECT_EQ(Profile().crystal, 1200) << "the pack the store reported";
    EXPECT_EQ(Notice(), platform::TextFormat::Format(Text(CashShop::kRestoredKey), 1200));
}

// ---- restores ----

TEST_F(CashShopTest, TwoPurchasesDeliveredAtStartUpAreRestoredOnceAndSurviveARestart) {
    // Must come before StartStore: these purchases arrive with the store's start, before a shop
    // exists to grant them.
    store->DeliverAtStart(kSmall);
    store->DeliverAtStart(kMiddle);
    StartStore();
    // The first session ends with both purchases received and neither granted, so the second one
    // has to find them again.
    RestartWithStore();   // the program ends before the shop opens
    StartStore();
    OpenWithCrystals(5);
    EXPECT_EQ(Profile().crystal, 5) << "nothing before the shop opens";
    OpenPage(GoodsType::Crystal);
    RunSeconds(0.1);
    // 100 + 550 = 650 restored on top of the 5 already there. One notice names the sum, not one
    // for each pack.
    EXPECT_EQ(Profile().crystal, 655) << "their sum, once";
    EXPECT_EQ(ProfileOnDisk().crystal, 655);
    EXPECT_EQ(Notice(), platform::TextFormat::Format(Text(CashShop::kRestoredKey), 650));
    EXPECT_FALSE(SpinnerShown());
    Box().Close(Lobby().popupMono);

    OpenPage(GoodsType::Gold);   // a page opened again restores again
    RunSeconds(0.1);
    EXPECT_EQ(Profile().crystal, 655);
    EXPECT_EQ(Notice(), "") << "nothing owned: no box";
    RestartWithStore();
    StartStore();
    // OpenLobby and not OpenWithCrystals, which would write a new balance over the saved 655 and
    // hide a second grant.
    OpenLobby();
    OpenPage(GoodsType::Crystal);
    RunSeconds(0.1);
    EXPECT_EQ(Profile().crystal, 655) << "nor after the next start";
}

// ---- closing ----

TEST_F(CashShopTest, AnActionGivenWithThePageRunsOnceWhenThePopupCloses) {
    OpenWithCrystals(0);
    int closes = 0;
    Lobby().cashShopUI->SetActive(true);
    // Page and action travel as one CashShop::Page, since a message sent by name carries a single
    // argument.
    Lobby().cashShopUI->SendMessage("SetShop", CashShop::Page{GoodsType::Gold, [&closes] { ++closes; }});
    engine->RunFrame();
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kCashShopClose));
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(Lobby().cashShopUI->ActiveSelf());
    // Opened this time by the lobby's own button, which passes no counting action. If the shop
    // still held the earlier one, the next close would raise the count to 2.
    OpenPage(GoodsType::Gold);
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kCashShopClose));
    EXPECT_EQ(closes, 1) << "forgotten once run";
}

TEST_F(CashShopTest, WithoutALobbyTheSecondOkKeepsTheOpenersAction) {
    // With no crystals the gold pack below cannot be paid for, which brings up the box whose
    // second OK changes the page.
    OpenWithCrystals(0);
    CashShop& shop = Shop();
    shop.lobbyMian.Reset();   // as in the game scene
    int closes = 0;
    shop.GetGameObject().SetActive(true);
    shop.SetShop(GoodsType::Gold, [&closes] { ++closes; });
    PressRow(GoodsType::Gold, kGold1000);
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kChooseOk));
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kChooseOk));
    // The shop has changed from the gold to the crystal page by itself. That change must not drop
    // the action given with SetShop, which the close below still has to run.
    EXPECT_TRUE(shop.tfCrystalList->GetGameObject().ActiveSelf());
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kCashShopClose));
    EXPECT_EQ(closes, 1) << "the opener still hears of the close";
}

TEST_F(CashShopTest, TheTemplateServesTheGameSceneWithoutALobby) {
    // The scene the engine starts on stands in for the game scene: no lobby, no message box.
    store->DeliverAtStart(kMiddle);
    StartStore();
    GameDataMgr::LoadData();
    // Set up before the panel is made, so that whatever it logs while being created is searched as
    // well.
    const platform::LogCapture log;
    platform::GameObject* panel = platform::Instantiate(*platform::Resources::LoadPrefab("UI/Lobby/CashShop"), nullptr);
    ASSERT_NE(panel, nullptr);
    CashShop& shop = *panel->GetComponent<CashShop>();
    EXPECT_FALSE(shop.lobbyMian);
    int closes = 0;
    panel->SendMessage("SetShop", CashShop::Page{GoodsType::Crystal, [&closes] { ++closes; }});
    engine->RunFrame();
    EXPECT_TRUE(shop.tfCrystalList->GetGameObject().ActiveSelf());
    EXPECT_EQ(shop.tfCrystalList->ChildCount(), 3);
    // Compared with the default balance because this test writes no profile of its own: the 550 of
    // the middle pack must be the whole difference.
    EXPECT_EQ(Profile().crystal - PlayerData::kDefaultCrystal, 550) << "the restore runs in the game too";
    panel->SendMessage("ClickClose");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->ActiveSelf());
    for (const std::string& line : log.Lines()) {
        // Leaving out the first letter makes the search match both "Error" and "error".
        EXPECT_EQ(line.find("rror"), std::string::npos) << line;
    }
}

TEST_F(CashShopTest, TheBackKeyOnTheRankingClosesItThroughTheCashShop) {
    OpenWithCrystals(0);
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btRanking"));
    engine->RunFrame();
    ASSERT_TRUE(Lobby().rankingUI->ActiveInHierarchy());
    platform::UiTestDriver::BackKey();
    engine->RunFrames(2);
    // ActiveInHierarchy is also false when only a parent is switched off, so the ranking's root is
    // checked by its own flag as well.
    EXPECT_FALSE(Lobby().rankingUI->ActiveInHierarchy());
    EXPECT_FALSE(Lobby().rankingRoot->ActiveSelf());
    EXPECT_TRUE(Lobby().mainUI->ActiveSelf());
    EXPECT_EQ(Lobby().popupMono.Count(), 1);
}

TEST_F(CashShopTest, ThePurchaseInformationButtonShowsOnlyInKorean) {
    // Language 0 is the one in which the button must show; 1 stands for the others.
    for (const int language : {0, 1}) {
        // The options panel applies the stored language when the lobby opens.
        GameDataMgr::LoadData();
        GameDataMgr::optionData.languageCode = language;
        TableMgr::SetCurrentLocalize(language);
        OpenWithCrystals(0);
        OpenPage(GoodsType::Crystal);
        EXPECT_EQ(Shop().purchaseInfoObj->ActiveSelf(), language == 0) << language;
        // The next language needs a lobby opened afresh, as the button is judged by the language
        // in force when the shop is opened.
        Restart();
    }
    // The current language is shared by the whole program and would otherwise carry over into
    // later tests.
    TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
}

TEST_F(CashShopTest, ThePurchaseInformationOpensTheRefundPageOfTheConfiguredServer) {
    auto fake = std::make_unique<platform::FakeUrlOpener>();
    const platform::FakeUrlOpener& opener = *fake;
    platform::UrlOpener::Install(std::move(fake));
    platform::Settings::Current().Set(CashShop::kRefundServerSetting, "https://example.com/legal");
    OpenWithCrystals(0);
    OpenPage(GoodsType::Crystal);
    Lobby().cashShopUI->SendMessage("OnClickPurchaseInfoButton");
    // With the setting gone, the second message must open nothing. The single entry expected below
    // therefore proves two things: the page name is joined to the configured address, and there is
    // no fallback address.
    platform::Settings::Current().Remove(CashShop::kRefundServerSetting);
    Lobby().cashShopUI->SendMessage("OnClickPurchaseInfoButton");
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://example.com/legal/refundkr.html"})
        << "nothing opens without a server";
    // The opener is installed globally and is not among the fakes that the fixture clears, so the
    // test takes it out itself.
    platform::UrlOpener::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
