/*
 * Plays purchase and restore stories against a fake store and checks what the player is left with:
 * the callbacks that ran, the totals handed to the restore and the crystals in the saved profile.
 * A parameterized test walks a table of short scripts, and separate tests cover the catalogue,
 * prices, restarts, repeated start-up, logging and process exit. The fixture's calls and restores
 * lists gather results in order, so the checks compare whole sequences. A script decides when a
 * purchase is delivered, cancelled or declined, which lets it place other events in between.
 */
#include "services/tests/StoreFixture.h"

#include "platform/sdk/FakeProcess.h"
#include "platform/sdk/Process.h"
#include "platform/time/Time.h"
#include "services/store/InAppManagerDebug.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

namespace game::testing {
namespace {

using Calls = std::vector<std::string>;
using Restores = std::vector<std::int32_t>;

// The shipped cash table's crystal packs.
const std::string kSmall = "crystal_100";
const std::string kMiddle = "crystal_550";
const std::string kLarge = "crystal_1200";

// Each value has its own branch in PurchaseScenario::Run. That switch has no default, so a value
// added here without a branch would do nothing at run time.
enum class Act {
    Ready,          // the store: started
    Buy,            // the shop: a purchase of the step's product
    Deliver,        // the store: the last purchase asked for is paid
    DeliverOther,   // the store: a paid purchase of the step's product, not the one asked for
    DeliverForged,  // the store: a purchase of the step's product with a receipt it did not sign
    DeliverSwapped, // the store: the step's product, with the genuine receipt of a small pack
    Cancel,         // the store: the player cancelled
    Decline,        // the store: the payment was refused
    Offline,        // the network goes away
    OpenShop,       // the shop opens a page and asks for a restore
};

struct Step {
    Act                 act;
    std::string         product = {};
};

struct PurchaseCase {
    const char*         why;
    std::vector<Step>   steps;
    Calls               calls;                // the purchase callbacks, in order
    std::int32_t        crystals;             // gained in the saved profile
    std::size_t         storeRequests;        // purchases the store was asked for
    std::size_t         kept;                 // purchases the store still keeps
    // One total for each restore that granted something; rows without one end at kept and get the
    // empty list.
    Restores            restores = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchaseCase. A failing case is then named by its reason instead of a dump of its bytes.
void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.why;
}

class PurchaseScenario : public StoreFixture, public ::testing::WithParamInterface<PurchaseCase> {
protected:
    void                Run(const Step& step) {
                            switch (step.act) {
                            case Act::Ready: store->Ready(); break;
                            case Act::Buy: Buy(step.product); break;
                            case Act::Deliver: store->Deliver(); break;
                            case Act::DeliverOther: store->Deliver(step.product); break;
                            case Act::DeliverForged: store->DeliverForged(step.product); break;
                            // The receipt is genuinely signed and carries the coming transaction's
                            // number, so the product is the part that does not match: small in the
                            // receipt, large in the delivery.
                            case Act::DeliverSwapped:
                                // The fake numbers its transactions: this one will be the next.
                                store->DeliverWithReceipt(step.product, store->SignedReceipt(kSmall, NextTransaction()));
                                break;
                            case Act::Cancel: store->Cancel(); break;
                            case Act::Decline: store->Fail(platform::Billing::PurchaseFailureReason::PaymentDeclined); break;
                            case Act::Offline: network->SetReachable(false); break;
                            case Act::OpenShop: OpenShop(); break;
                            }
                        }
    // Works because a delivered purchase is in one of two lists, kept until it is granted and
    // confirmed afterwards, so their sizes add up to the deliveries so far. With one kept and one
    // confirmed the next is fake-3. It has to be called before the delivery it predicts.
    std::string         NextTransaction() const {
                            return "fake-" + std::to_string(store->KeptPurchases().size() + store->Confirmations().size() + 1);
                        }
};

TEST_P(PurchaseScenario, EndsInOneCallbackAndGrantsWhatTheStoreReports) {
    const PurchaseCase& c = GetParam();
    // Starts the manager but leaves the store unready; Act::Ready is a step of its own so that the
    // first row can buy too early.
    manager().Initialize();
    for (const Step& step : c.steps) {
        Run(step);
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(restores, c.restores);
    EXPECT_EQ(store->PurchaseRequests().size(), c.storeRequests);
    EXPECT_EQ(store->KeptPurchases().size(), c.kept);
    EXPECT_EQ(SavedGain(), c.crystals) << "crystals in the saved profile";
}

// The store requests tell early refusals from late ones: an unknown id expects 0, a declined
// payment 1. In the last row the small pack succeeds for 100, while the large pack, which was not
// the one selected, waits for the shop's restore with 1200. The profile gains 1300, yet calls
// holds a single success.
INSTANTIATE_TEST_SUITE_P(Purchases, PurchaseScenario, ::testing::Values(
    PurchaseCase{"before the store is ready: fails at once", {{Act::Buy, kSmall}}, {"fail"}, 0, 0, 0},
    PurchaseCase{"offline: fails at once", {{Act::Ready}, {Act::Offline}, {Act::Buy, kSmall}}, {"fail"}, 0, 0, 0},
    PurchaseCase{"an empty id fails at once", {{Act::Ready}, {Act::Buy, ""}}, {"fail"}, 0, 0, 0},
    PurchaseCase{"an unknown id fails at once", {{Act::Ready}, {Act::Buy, "crystal_999"}}, {"fail"}, 0, 0, 0},
    PurchaseCase{"a gold pack is no store product", {{Act::Ready}, {Act::Buy, "gold_1000"}}, {"fail"}, 0, 0, 0},
    PurchaseCase{"paid: success after the crystals are saved",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::Deliver}}, {"success"}, 100, 1, 0},
    PurchaseCase{"the player cancels: cancel, not failure",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::Cancel}}, {"cancel"}, 0, 1, 0},
    PurchaseCase{"the payment is refused: failure, not cancel",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::Decline}}, {"fail"}, 0, 1, 0},
    PurchaseCase{"a failure after the completion calls nothing",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::Deliver}, {Act::Decline}}, {"success"}, 100, 1, 0},
    PurchaseCase{"a second purchase while one runs fails at once; the first completes",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::Buy, kLarge}, {Act::Deliver}}, {"fail", "success"}, 100, 1, 0},
    PurchaseCase{"a purchase after a cancel runs again",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::Cancel}, {Act::Buy, kLarge}, {Act::Deliver}},
                 {"cancel", "success"}, 1200, 2, 0},
    PurchaseCase{"a forged receipt grants nothing and the store keeps the purchase",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::DeliverForged, kSmall}}, {"fail"}, 0, 1, 1},
    PurchaseCase{"a small pack's receipt on a large pack grants nothing",
                 {{Act::Ready}, {Act::Buy, kLarge}, {Act::DeliverSwapped, kLarge}}, {"fail"}, 0, 1, 1},
    PurchaseCase{"a forged receipt with nothing running is not kept for the restore",
                 {{Act::Ready}, {Act::DeliverForged, kLarge}, {Act::OpenShop}}, {}, 0, 0, 1},
    PurchaseCase{"a completion for another pack does not credit the selected one; the restore grants it",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::DeliverOther, kLarge}, {Act::OpenShop}},
                 {}, 1200, 1, 0, {1200}},
    PurchaseCase{"the selected pack still completes after another pack's completion",
                 {{Act::Ready}, {Act::Buy, kSmall}, {Act::DeliverOther, kLarge}, {Act::Deliver}, {Act::OpenShop}},
                 {"success"}, 1300, 1, 0, {1200}}));

TEST_F(StoreFixture, TheCatalogueIsTheCashTablesCrystalPacksAsConsumables) {
    manager().Initialize();
    const std::vector<platform::Billing::ProductDefinition>& products = store->Definitions();
    // Has to stop the test: the loop indexes ids by the catalogue's size, and a fourth product
    // would read past its end.
    ASSERT_EQ(products.size(), 3u);
    const std::vector<std::string> ids{kSmall, kMiddle, kLarge};
    for (std::size_t i = 0; i < products.size(); ++i) {
        EXPECT_EQ(products[i].id, ids[i]);
        EXPECT_EQ(products[i].type, platform::Billing::ProductType::Consumable);
        EXPECT_EQ(products[i].storeIds.at("GooglePlay"), ids[i]);
        EXPECT_EQ(products[i].storeIds.at("AppleAppStore"), ids[i]);
    }
}

TEST_F(StoreFixture, TheReadyStoreFillsThePriceTable) {
    // The price has to be set before StartStore, since the table is filled when the store becomes
    // ready. The text is split into sign and number, ₩ and 1,200, while KRW comes through as its
    // own field.
    store->SetPrice(kLarge, "₩1,200", "KRW");
    StartStore();
    EXPECT_TRUE(manager().isInitialized);
    ASSERT_EQ(PriceInfo::priceInfos.size(), 3u);
    const PriceInfo& large = PriceInfo::priceInfos.at(kLarge);
    EXPECT_EQ(large.strCurrency, "₩");
    EXPECT_EQ(large.strPrice, "1,200");
    EXPECT_EQ(large.strCurrencyCode, "KRW");
}

// Prices are read in catalogue order and reading stops at the first gap. Small is stored, middle
// is missing and large is not reached, so 1 of 3 entries exists. The manager stays uninitialized,
// which makes a purchase fail before it reaches the store.
TEST_F(StoreFixture, AMissingPriceKeepsPurchasesOffAndKeepsThePricesReadBefore) {
    store->RemovePrice(kMiddle);
    StartStore();
    EXPECT_FALSE(manager().isInitialized);
    EXPECT_EQ(PriceInfo::priceInfos.size(), 1u) << "the first pack's price was read before the gap";
    Buy(kSmall);
    EXPECT_EQ(calls, Calls{"fail"});
    EXPECT_TRUE(store->PurchaseRequests().empty());
}

// Follows unfinished purchases of 100 and 550 crystals from delivery to grant. The manager only
// adds them up at start; the grant and the confirmation to the store wait for the shop's restore,
// so a program that ends in between loses nothing.
TEST_F(StoreFixture, TwoPurchasesDeliveredAtStartAreHandedToTheRestoreOnceAndSurviveARestart) {
    store->DeliverAtStart(kSmall);
    store->DeliverAtStart(kMiddle);
    StartStore();
    EXPECT_EQ(manager().recoveryTotalCash, 650);
    EXPECT_EQ(Gained(), 0) << "nothing is granted before the shop opens";
    EXPECT_EQ(store->KeptPurchases().size(), 2u) << "the store keeps them until they are granted";

    Restart();  // the program ends before the shop opens
    StartStore();
    EXPECT_EQ(manager().recoveryTotalCash, 650) << "delivered again, counted once";
    OpenShop();
    EXPECT_EQ(restores, Restores{650});
    EXPECT_EQ(Gained(), 650);
    EXPECT_TRUE(store->KeptPurchases().empty());
    EXPECT_EQ(store->Confirmations().size(), 2u);

    OpenShop();
    EXPECT_EQ(restores, Restores{650}) << "a second restore delivers nothing";
    EXPECT_EQ(manager().recoveryTotalCash, 0);
    EXPECT_EQ(SavedGain(), 650);
    StartStore();
    OpenShop();
    EXPECT_EQ(restores, Restores{650}) << "nor does the next start";
}

TEST_F(StoreFixture, ARestoreWithNothingOwnedShowsNothing) {
    StartStore();
    OpenShop();
    EXPECT_TRUE(restores.empty());
    EXPECT_FALSE(manager().isRecoveryStart);
    EXPECT_FALSE(manager().IsRestoreChecking());
}

// Three requests share one check: the first starts it, the later ones only replace the callback.
// With game time stopped, a wait counted in game time would not end, so finishing at all shows
// that the check waits on real time.
TEST_F(StoreFixture, OneRestoreCheckRunsAtATimeAndWaitsForTheStoreOnRealTime) {
    store->DeliverAtStart(kLarge);
    manager().Initialize();
    platform::Time::SetTimeScale(0.0f);  // the in-game cash shop opens on a stopped game
    OpenShop();
    manager().StartCoroutine(manager().CheckOwnedProducts([this](std::int32_t) { calls.push_back("replaced"); }));
    OpenShop();  // the newest callback is the one told
    engine->RunFor(2.5);
    EXPECT_EQ(store->Restores(), 0) << "no store yet";
    EXPECT_TRUE(manager().IsRestoreChecking());
    store->Ready();
    engine->RunFor(1.5);
    EXPECT_EQ(store->Restores(), 1) << "one check, however often the shop asked";
    EXPECT_EQ(restores, Restores{1200});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Gained(), 1200);
    // The time scale is global state, so it goes back to normal for the tests that follow.
    platform::Time::SetTimeScale(1.0f);
}

TEST_F(StoreFixture, TheStoresEventsAreSubscribedOnceHoweverOftenStartUpRuns) {
    manager().Initialize();
    // Ends the first start as a failure, which allows the next Initialize to ask the store again.
    // That makes 2 initializations, and the calls after it must add none.
    store->FailInitialize();
    EXPECT_FALSE(manager().isInitialized);
    manager().Initialize();  // start-up again after the failure
    manager().Initialize();
    EXPECT_EQ(store->Initializations(), 2) << "a running start is not restarted";
    store->Ready();
    manager().Initialize();
    EXPECT_EQ(store->Initializations(), 2) << "a ready store is not restarted";
    const UIAPManager& wrapper = UIAPManager::Instance();
    for (const std::size_t count : {wrapper.InitializeSucceeded.HandlerCount(), wrapper.InitializeFailed.HandlerCount(),
                                    wrapper.PurchaseCompleted.HandlerCount(), wrapper.PurchaseFailed.HandlerCount(),
                                    wrapper.RestorePurchasesResult.HandlerCount()}) {
        EXPECT_EQ(count, 1u);
    }
    Buy(kSmall);
    store->Deliver();
    EXPECT_EQ(calls, Calls{"success"});
    EXPECT_EQ(Gained(), 100) << "granted once";
}

TEST_F(StoreFixture, ReceiptsAreNeverLogged) {
    StartStore();
    Buy(kSmall);
    // Deliver returns the transaction number, from which the same signed receipt can be built
    // again to learn the signature to search for.
    const std::string paid = store->Deliver();
    const std::string receipt = store->SignedReceipt(kSmall, paid);
    Buy(kLarge);
    store->DeliverForged(kLarge);
    store->DeliverWithReceipt(kMiddle, "{\"Store\":\"LocalStore\",\"Payload\":\"secret-payload\"}");
    const std::string signature = nlohmann::json::parse(receipt).at("Signature").get<std::string>();
    // Without a logged line the loop below would pass having checked nothing.
    ASSERT_FALSE(log.Lines().empty()) << "the refusals are logged";
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(signature), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-payload"), std::string::npos) << line;
        EXPECT_EQ(line.find("Signature"), std::string::npos) << line;
    }
}

TEST_F(StoreFixture, AnEmptyCompletionIdAddsNothingToTheRestore) {
    StartStore();
    manager().SetRecoveryData("");
    manager().SetRecoveryData("gold_1000");
    EXPECT_EQ(manager().recoveryTotalCash, 0);
    manager().SetRecoveryData(kMiddle);
    EXPECT_EQ(manager().recoveryTotalCash, 550);
}

TEST_F(StoreFixture, TheDiagnosticRestoreGrantsAHundredInTestBuilds) {
    InAppManagerDebug::OnRecoveryStartDebug([this](std::int32_t crystals) { restores.push_back(crystals); });
    EXPECT_EQ(restores, Restores{100});
    EXPECT_EQ(SavedGain(), 100);
}

TEST_F(StoreFixture, KillProcessEndsTheProcess) {
    auto process = std::make_unique<platform::FakeProcess>();
    // Refers to the fake itself, not to the pointer that is moved away below, so the count can
    // still be read after Install.
    const platform::FakeProcess& handle = *process;
    platform::Process::Install(std::move(process));
    manager().KillProcess();
    EXPECT_EQ(handle.Kills(), 1);
    platform::Process::Install(nullptr);
}

}  // namespace
}  // namespace game::testing
