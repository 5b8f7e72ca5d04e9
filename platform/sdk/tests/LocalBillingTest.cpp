/*
 * Drives the local store through startup, purchase, confirmation and restart, and compares the
 * events it reports. Calls on the store only queue their events; DeliverEvents hands them to the
 * listener, which the fixture uses to write each one as text into a list that Take empties. An
 * unconfirmed purchase is kept in a file in the scratch folder, so building another store over the
 * same path plays the next start. The parameter tables reuse the fixture and prepare the settings
 * or the file before they call Start.
 */
#include "platform/sdk/LocalBilling.h"

#include "platform/base/Log.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

using Events = std::vector<std::string>;

// One local store over a scratch data folder; each event becomes a line of text.
class LocalBillingFixture : public ::testing::Test {
protected:
    // A new store object over the same file: the next start of the program.
    void                Start(Billing::ProcessingResult answer = Billing::ProcessingResult::Pending) {
                            // Settings and file contents that should affect startup must be in
                            // place before this point.
                            store = std::make_unique<LocalBilling>(settings, folder.Path() / LocalBilling::kFileName);
                            Billing::Listener listener;
                            listener.initialized = [this] { seen.push_back("initialized"); };
                            listener.initializeFailed = [this](Billing::InitializationFailureReason reason) {
                                seen.push_back("initializeFailed:" + std::string(Billing::ReasonName(reason)));
                            };
                            // The answer decides what happens to the purchase: Pending keeps it
                            // until it is confirmed, Complete lets the store forget it. The whole
                            // purchase is saved as well, because tests need its receipt and
                            // transaction id later.
                            listener.processPurchase = [this, answer](const Billing::Purchase& purchase) {
                                seen.push_back("purchase:" + purchase.productId);
                                delivered.push_back(purchase);
                                return answer;
                            };
                            listener.purchaseFailed = [this](const std::string& id, Billing::PurchaseFailureReason reason) {
                                seen.push_back("failed:" + id + ":" + std::string(Billing::ReasonName(reason)));
                            };
                            store->Initialize({Definition("crystal_100"), Definition("crystal_1200")}, std::move(listener));
                            // Without this the start would stay queued, and neither "initialized"
                            // nor a redelivered purchase would show up in the list.
                            store->DeliverEvents();
                        }
    // Carries no listing, so the title falls back to the id and the price to the settings or the
    // default.
    static Billing::ProductDefinition Definition(const std::string& id) {
                            return Billing::ProductDefinition{id, Billing::ProductType::Consumable, {}, std::nullopt};
                        }
    // Returns everything seen since the last Take, not just what this purchase caused. A test that
    // compares the result therefore calls Take after Start to drop "initialized".
    Events              Buy(const std::string& id) {
                            store->InitiatePurchase(id);
                            store->DeliverEvents();
                            return Take();
                        }
    Events              Take() { return std::exchange(seen, {}); }

    ScopedDataFolder    folder;
    Settings            settings;
    // Declared after the folder and the settings, so it is destroyed before them and both outlive
    // the store that works with them.
    std::unique_ptr<LocalBilling> store;
    Events              seen;
    // Grows over all the starts of a test and is not emptied by Take. After two purchases and a
    // restart, index 2 is the first purchase delivered again.
    std::vector<Billing::Purchase> delivered;
};

TEST_F(LocalBillingFixture, StartsWithThePricesOfTheSettings) {
    settings.Set("billing.price.crystal_1200", "₩1,200");
    settings.Set("billing.currency.crystal_1200", "KRW");
    Start();
    EXPECT_EQ(Take(), Events{"initialized"});
    ASSERT_TRUE(store->IsInitialized());
    const std::vector<Billing::Product> products = store->GetProducts();
    ASSERT_EQ(products.size(), 2u);
    // Checked before the dereferences below, since a product may come without metadata.
    ASSERT_TRUE(products[0].metadata.has_value());
    EXPECT_EQ(products[0].metadata->localizedPriceString, "$0.99") << "unset: the default price";
    EXPECT_EQ(products[0].metadata->isoCurrencyCode, "USD");
    EXPECT_EQ(products[1].metadata->localizedPriceString, "₩1,200");
    EXPECT_EQ(products[1].metadata->isoCurrencyCode, "KRW");
    // The number is taken from the price text: "₩1,200" loses its currency sign and its thousands
    // comma and becomes 1200.
    EXPECT_DOUBLE_EQ(products[1].metadata->localizedPrice, 1200.0);
    EXPECT_FALSE(store->GetProduct("gold_1000").has_value());
}

TEST_F(LocalBillingFixture, SellsAtTheGamesListingUnlessTheSettingsSayOtherwise) {
    settings.Set("billing.price.crystal_1200", "₩1,200");
    settings.Set("billing.currency.crystal_1200", "KRW");
    // Built by hand because Start uses definitions without a listing, and the listing is what this
    // test is about.
    store = std::make_unique<LocalBilling>(settings, folder.Path() / LocalBilling::kFileName);
    const auto listed = [](const std::string& id, const std::string& title, const std::string& price) {
        Billing::ProductDefinition definition = Definition(id);
        definition.listing = Billing::ProductMetadata{.localizedPriceString = price, .localizedTitle = title,
                                                      .localizedDescription = "", .isoCurrencyCode = "EUR"};
        return definition;
    };
    // The empty listener leaves every callback unset, and the store has to start without them.
    store->Initialize({listed("crystal_100", "100 Crystals", "0,99 €"), listed("crystal_1200", "1200 Crystals", "9,99 €"),
                       Definition("crystal_550")},
                      {});
    store->DeliverEvents();
    struct Case {
        const char*     id;
        const char*     title;
        const char*     price;
        const char*     currency;
        const char*     why;
    };
    const Case cases[] = {
        {"crystal_100", "100 Crystals", "0,99 €", "EUR", "the listing's title and price"},
        {"crystal_1200", "1200 Crystals", "₩1,200", "KRW", "the settings' price over the listing's"},
        {"crystal_550", "crystal_550", "$0.99", "USD", "no listing: the id and the default price"},
    };
    for (const Case& c : cases) {
        const std::optional<Billing::Product> product = store->GetProduct(c.id);
        // Both the product and its metadata must be there before the checks below dereference
        // them.
        ASSERT_TRUE(product && product->metadata) << c.why;
        EXPECT_EQ(product->metadata->localizedTitle, c.title) << c.why;
        EXPECT_EQ(product->metadata->localizedPriceString, c.price) << c.why;
        EXPECT_EQ(product->metadata->isoCurrencyCode, c.currency) << c.why;
    }
    // The purchase confirmation names the product by its title.
    store->SetPlayerAtScreen(true);
    // With a player at the screen the purchase waits for an answer. The confirmation is filled in
    // by this call itself, so it can be read without delivering events first.
    store->InitiatePurchase("crystal_100");
    EXPECT_EQ(store->GetConfirmation().title, "100 Crystals");
    EXPECT_EQ(store->GetConfirmation().priceText, "0,99 €");
}

// Settings to apply before the start, and the exact events the start must then report.
struct StartCase {
    const char*         why;
    std::vector<std::pair<std::string, std::string>> settings;
    Events              events;
};

// GoogleTest finds this by its name and parameter type. Without it, a failing case would be
// printed as raw bytes instead of its reason.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.why;
}

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class LocalBillingStart : public LocalBillingFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LocalBillingStart, FailsOrStartsAsTheSettingsSay) {
    for (const auto& [key, value] : GetParam().settings) {
        settings.Set(key, value);
    }
    Start();
    EXPECT_EQ(Take(), GetParam().events) << GetParam().why;
}

// An empty price differs from an unset one: unset falls back to "$0.99", empty means not for sale.
// With both products empty nothing is left to sell and the start fails, while one empty price
// still leaves crystal_1200.
INSTANTIATE_TEST_SUITE_P(Settings, LocalBillingStart, ::testing::Values(
    StartCase{"store switched off", {{"billing.available", "false"}}, {"initializeFailed:PurchasingUnavailable"}},
    StartCase{"no product has a price",
              {{"billing.price.crystal_100", ""}, {"billing.price.crystal_1200", ""}},
              {"initializeFailed:NoProductsAvailable"}},
    StartCase{"one product without a price still starts", {{"billing.price.crystal_100", ""}}, {"initialized"}}));

// One purchase with nobody at the screen: the configured answer, the product asked for, and what
// must be reported and kept.
struct PurchaseCase {
    const char*         why;
    std::string         answer;               // billing.confirm
    std::string         product;
    Events              events;
    std::size_t         kept;                 // purchases the store keeps afterwards
};

void PrintTo(const PurchaseCase& c, std::ostream* out) {
    *out << c.why;
}

class LocalBillingPurchase : public LocalBillingFixture, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(LocalBillingPurchase, HeadlessConfirmationAnswersAsTheSettingSays) {
    const PurchaseCase& c = GetParam();
    settings.Set(LocalBilling::kConfirmSetting, c.answer);
    // Every case runs with crystal_1200 unpriced. Only the "no price" row buys it; the others use
    // crystal_100, which keeps the default price, or an id the store does not know.
    settings.Set("billing.price.crystal_1200", "");
    Start();
    Take();
    EXPECT_EQ(Buy(c.product), c.events) << c.why;
    // Start answers Pending, so an accepted purchase stays with the store and gives 1. A purchase
    // that failed must leave nothing behind, or the next start would deliver it.
    EXPECT_EQ(store->KeptPurchases().size(), c.kept) << c.why;
}

// ProductUnavailable is reached in two ways, by an id that was never defined and by a defined
// product with an empty price. In both rows the answer is "accept", so the product alone decides.
INSTANTIATE_TEST_SUITE_P(Answers, LocalBillingPurchase, ::testing::Values(
    PurchaseCase{"accepted", "accept", "crystal_100", {"purchase:crystal_100"}, 1},
    PurchaseCase{"any letter case", "ACCEPT", "crystal_100", {"purchase:crystal_100"}, 1},
    PurchaseCase{"cancelled by the player", "cancel", "crystal_100", {"failed:crystal_100:UserCancelled"}, 0},
    PurchaseCase{"payment refused", "decline", "crystal_100", {"failed:crystal_100:PaymentDeclined"}, 0},
    PurchaseCase{"not sold", "accept", "gold_1000", {"failed:gold_1000:ProductUnavailable"}, 0},
    PurchaseCase{"no price", "accept", "crystal_1200", {"failed:crystal_1200:ProductUnavailable"}, 0}));

// Start cannot be used here, since it delivers events before it returns and the store would then
// be up.
TEST_F(LocalBillingFixture, APurchaseBeforeTheStoreIsUpFails) {
    store = std::make_unique<LocalBilling>(settings, folder.Path() / LocalBilling::kFileName);
    Billing::Listener listener;
    listener.purchaseFailed = [this](const std::string& id, Billing::PurchaseFailureReason reason) {
        seen.push_back(id + ":" + std::string(Billing::ReasonName(reason)));
    };
    store->Initialize({Definition("crystal_100")}, std::move(listener));
    store->InitiatePurchase("crystal_100");  // queued before the start is delivered
    store->DeliverEvents();
    // The start is delivered in the same pump, yet the purchase still fails, because it was asked
    // for too early. The listener has no initialized callback, so the failure is the only line.
    EXPECT_EQ(Take(), Events{"crystal_100:PurchasingUnavailable"});
}

TEST_F(LocalBillingFixture, TheFrontEndAnswersWhileAPlayerIsAtTheScreen) {
    Start();
    Take();
    store->SetPlayerAtScreen(true);
    // Buy has already delivered events here, so the empty list means the purchase is really
    // waiting and not just queued.
    EXPECT_EQ(Buy("crystal_100"), Events{}) << "waits for the player";
    const LocalBilling::Confirmation& shown = store->GetConfirmation();
    EXPECT_TRUE(shown.showing);
    EXPECT_EQ(shown.productId, "crystal_100");
    EXPECT_EQ(shown.priceText, "$0.99");
    // One confirmation at a time: the second purchase is refused while the first stays open, which
    // is why the cancel below reports crystal_100.
    EXPECT_EQ(Buy("crystal_1200"), Events{"failed:crystal_1200:ExistingPurchasePending"});

    store->CancelConfirmation();
    EXPECT_FALSE(store->GetConfirmation().showing);
    // Cancelling hides the confirmation at once, but the failure reaches the listener only through
    // this call.
    store->DeliverEvents();
    EXPECT_EQ(Take(), Events{"failed:crystal_100:UserCancelled"});

    // The product refused a moment ago can be bought now, so the cancel has freed the store for
    // another purchase.
    Buy("crystal_1200");
    store->AcceptConfirmation();
    store->DeliverEvents();
    EXPECT_EQ(Take(), Events{"purchase:crystal_1200"});
}

TEST_F(LocalBillingFixture, AReceiptIsSignedWithTheKeySetting) {
    settings.Set(StoreReceipt::kKeySetting, "this machine's key");
    Start();
    Buy("crystal_100");
    ASSERT_EQ(delivered.size(), 1u);
    // Validate gives back the receipt's contents only if the key matches. The check with the
    // default key at the end shows that the setting replaced that key instead of adding to it.
    const std::optional<StoreReceipt> receipt = StoreReceipt::Validate(delivered[0].receipt, "this machine's key");
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->productId, "crystal_100");
    // The id in the receipt ties it to the delivered purchase, so one cannot be passed off for the
    // other.
    EXPECT_EQ(receipt->transactionId, delivered[0].transactionId);
    EXPECT_FALSE(StoreReceipt::Validate(delivered[0].receipt, StoreReceipt::kDefaultKey).has_value());
}

TEST_F(LocalBillingFixture, APendingPurchaseIsKeptAcrossStartsUntilConfirmed) {
    Start(Billing::ProcessingResult::Pending);
    Buy("crystal_100");
    Buy("crystal_1200");
    ASSERT_EQ(delivered.size(), 2u);
    const std::optional<Billing::Product> product = store->GetProduct("crystal_100");
    ASSERT_TRUE(product.has_value());
    EXPECT_TRUE(product->HasReceipt()) << "an unconfirmed purchase shows as a receipt";
    EXPECT_EQ(product->transactionId, delivered[0].transactionId);
    bool restored = false;
    // The flag is read right after the call, so the callback has to run before RestoreTransactions
    // returns. It says whether any kept purchase exists.
    store->RestoreTransactions([&restored](bool any) { restored = any; });
    EXPECT_TRUE(restored);

    Start();  // the next start delivers both again
    EXPECT_EQ(Take(), (Events{"initialized", "purchase:crystal_100", "purchase:crystal_1200"}));
    // Indexes 0 and 1 are the original deliveries and 2 is the first one after the restart. An
    // equal receipt shows that it was read back from the file and not issued again.
    EXPECT_EQ(delivered[2].receipt, delivered[0].receipt) << "the same purchase, not a new one";

    // The restart that follows proves the confirmation reached the file: only crystal_1200 is
    // delivered again.
    store->ConfirmPendingPurchase(delivered[0].transactionId);
    Start();
    EXPECT_EQ(Take(), (Events{"initialized", "purchase:crystal_1200"}));
    // The id comes from the first delivery, before the restarts, and still fits because a purchase
    // keeps its transaction id. The receipt then disappears from the product at once, without
    // another start.
    store->ConfirmPendingPurchase(delivered[1].transactionId);
    EXPECT_FALSE(store->GetProduct("crystal_1200")->HasReceipt());
    store->RestoreTransactions([&restored](bool any) { restored = any; });
    EXPECT_FALSE(restored);
    Start();
    EXPECT_EQ(Take(), Events{"initialized"});
}

TEST_F(LocalBillingFixture, APurchaseAnsweredCompleteIsForgotten) {
    // Complete, returned from the callback, settles the purchase on the spot. No
    // ConfirmPendingPurchase is needed, and the next start has nothing to deliver.
    Start(Billing::ProcessingResult::Complete);
    Buy("crystal_100");
    EXPECT_TRUE(store->KeptPurchases().empty());
    Start();
    EXPECT_EQ(Take(), Events{"initialized"});
}

TEST_F(LocalBillingFixture, AConfirmationOfAnUnknownTransactionIsLoggedAndIgnored) {
    Start();
    Buy("crystal_100");
    const LogCapture log;
    // Confirming an id the store does not hold must leave the real purchase alone. The log line
    // has to name the id, so that a mix-up can be traced.
    store->ConfirmPendingPurchase("LS-unknown");
    EXPECT_EQ(store->KeptPurchases().size(), 1u);
    EXPECT_TRUE(log.Contains("LS-unknown"));
}

// The text found in the store's file at startup, how many purchases survive it, and whether the
// file is set aside under a .corrupt name.
struct BrokenFileCase {
    const char*         why;
    const char*         text;
    std::size_t         kept;
    bool                movedAside;
};

void PrintTo(const BrokenFileCase& c, std::ostream* out) {
    *out << c.why;
}

class LocalBillingBrokenFile : public LocalBillingFixture, public ::testing::WithParamInterface<BrokenFileCase> {};

TEST_P(LocalBillingBrokenFile, IsLoggedAndNeverCrashes) {
    const BrokenFileCase& c = GetParam();
    const std::filesystem::path file = folder.Path() / LocalBilling::kFileName;
    // The file has to exist before Start, so that the store finds it when it comes up.
    ASSERT_TRUE(Files::WriteAllText(file, c.text));
    const LogCapture log;
    Start();
    EXPECT_EQ(store->KeptPurchases().size(), c.kept) << c.why;
    EXPECT_EQ(std::filesystem::exists(folder.Path() / "local-store.json.corrupt"), c.movedAside) << c.why;
    EXPECT_FALSE(log.Lines().empty()) << c.why;
}

// A file that is no JSON, or has no list of purchases, is moved aside as a whole and the store
// starts empty. With a readable list only the bad entry is dropped: T1 has no receipt and goes, T2
// stays, giving 1 kept purchase and a file left in place.
INSTANTIATE_TEST_SUITE_P(Files, LocalBillingBrokenFile, ::testing::Values(
    BrokenFileCase{"not JSON", "{purchases", 0, true},
    BrokenFileCase{"no list", R"({"purchases":3})", 0, true},
    BrokenFileCase{"one entry without a receipt",
                   R"({"purchases":[{"productId":"crystal_100","transactionId":"T1"},
                                    {"productId":"crystal_100","transactionId":"T2","receipt":"r"}]})",
                   1, false}));

// Letter case does not matter, and a word that is not known counts as Accept. The log line names
// the setting, so a typing error there can be found.
TEST(LocalBillingAnswer, UnknownWordsAcceptWithALogLine) {
    const LogCapture log;
    EXPECT_EQ(LocalBilling::ParseAnswer("Decline"), LocalBilling::Answer::Decline);
    EXPECT_EQ(LocalBilling::ParseAnswer("maybe"), LocalBilling::Answer::Accept);
    EXPECT_TRUE(log.Contains("billing.confirm"));
}

}  // namespace
}  // namespace platform
