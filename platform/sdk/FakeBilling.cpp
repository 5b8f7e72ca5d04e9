/*
 * Plays a store whose answers the test triggers by hand. Each purchase is built with a fresh
 * transaction id and a receipt signed over it, put in the kept list, and handed to the game's
 * listener either at once or at Ready. A Complete answer takes it off the list; otherwise it stays
 * until ConfirmPendingPurchase or a later Complete. Initialize has to come before Ready, because
 * Ready raises its events on the listener stored there. GetProduct and RestoreTransactions read
 * the same kept list, so the game's answers show up in both.
 */
#include "platform/sdk/FakeBilling.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::int64_t kPurchaseTime = 1'700'000'000'000;

}  // namespace

FakeBilling::FakeBilling(std::string key) : receiptKey(std::move(key)) {}

// Readiness is left as it was: a second call after Ready swaps the products and the listener while
// the store stays up.
void FakeBilling::Initialize(std::vector<ProductDefinition> products, Listener newListener) {
    ++initializations;
    definitions = std::move(products);
    listener = std::move(newListener);
}

std::vector<Billing::Product> FakeBilling::GetProducts() const {
    std::vector<Product> products;
    for (const ProductDefinition& definition : definitions) {
        products.push_back(*GetProduct(definition.id));
    }
    return products;
}

// Null before Ready and for a product that Initialize was not given. A product whose price was
// removed is still returned, but without metadata and not available to purchase.
std::optional<Billing::Product> FakeBilling::GetProduct(std::string_view productId) const {
    const auto found = std::find_if(definitions.begin(), definitions.end(),
                                    [productId](const ProductDefinition& d) { return d.id == productId; });
    if (!initialized || found == definitions.end()) {
        return std::nullopt;
    }
    Product product;
    product.definition = *found;
    product.metadata = MetadataOf(found->id);
    product.availableToPurchase = product.metadata.has_value();
    // Searching backwards finds the newest kept purchase: with fake-1 and fake-3 both kept for one
    // product, fake-3 is shown. With none kept, the transaction id and receipt stay at their
    // defaults.
    const auto newest = std::find_if(kept.rbegin(), kept.rend(),
                                     [productId](const Purchase& p) { return p.productId == productId; });
    if (newest != kept.rend()) {
        product.transactionId = newest->transactionId;
        product.receipt = newest->receipt;
    }
    return product;
}

void FakeBilling::InitiatePurchase(std::string_view productId) {
    // Recorded even when the store is not up, so a later Deliver without arguments still pays for
    // this request.
    purchaseRequests.emplace_back(productId);
    if (!initialized) {
        Raise(listener.purchaseFailed, std::string(productId), PurchaseFailureReason::PurchasingUnavailable);
    }
}

// Unknown and repeated ids also give true, and each call is recorded, so a test can count double
// confirmations.
bool FakeBilling::ConfirmPendingPurchase(std::string_view transactionId) {
    confirmations.emplace_back(transactionId);
    std::erase_if(kept, [transactionId](const Purchase& p) { return p.transactionId == transactionId; });
    return true;
}

void FakeBilling::RestoreTransactions(RestoreHandler onResult) {
    ++restores;
    if (onResult) {
        // False before Ready even when purchases are kept; nothing is delivered again here.
        onResult(initialized && !kept.empty());
    }
}

void FakeBilling::Ready() {
    // Set before the event so that the handler can already query products. Purchases confirmed in
    // that handler are gone before the copy is taken and are not delivered.
    initialized = true;
    Raise(listener.initialized);
    // The game may confirm from inside the handler, which changes the list.
    const std::vector<Purchase> atStart = kept;
    for (const Purchase& purchase : atStart) {
        DeliverKept(purchase);
    }
}

void FakeBilling::FailInitialize(InitializationFailureReason reason) {
    initialized = false;
    Raise(listener.initializeFailed, reason);
}

std::string FakeBilling::Deliver() {
    return Deliver(purchaseRequests.empty() ? std::string() : purchaseRequests.back());
}

std::string FakeBilling::Deliver(const std::string& productId) {
    return Offer(MakePurchase(productId, receiptKey));
}

// The transaction id is still a new one, so the given receipt may name a different transaction
// than the purchase does.
std::string FakeBilling::DeliverWithReceipt(const std::string& productId, const std::string& receipt) {
    Purchase purchase = MakePurchase(productId, receiptKey);
    purchase.receipt = receipt;
    return Offer(std::move(purchase));
}

std::string FakeBilling::DeliverForged(const std::string& productId) {
    return Offer(MakePurchase(productId, "not the store's key"));
}

std::string FakeBilling::DeliverAtStart(const std::string& productId) {
    kept.push_back(MakePurchase(productId, receiptKey));
    return kept.back().transactionId;
}

void FakeBilling::Cancel() {
    Fail(PurchaseFailureReason::UserCancelled);
}

void FakeBilling::Fail(PurchaseFailureReason reason) {
    Raise(listener.purchaseFailed, purchaseRequests.empty() ? std::string() : purchaseRequests.back(), reason);
}

// Kept purchases, prices, recorded requests and the transaction counter survive, so new ids do not
// collide with those still kept.
void FakeBilling::Restart() {
    initialized = false;
    listener = Listener{};
    definitions.clear();
}

void FakeBilling::SetPrice(const std::string& productId, std::string priceText, std::string currencyCode) {
    ProductMetadata metadata;
    metadata.localizedPriceString = std::move(priceText);
    metadata.isoCurrencyCode = std::move(currencyCode);
    metadata.localizedTitle = productId;
    prices.insert_or_assign(productId, std::move(metadata));
}

void FakeBilling::RemovePrice(const std::string& productId) {
    // An empty entry, not an erased one: without an entry MetadataOf would fall back to the
    // default price.
    prices.insert_or_assign(productId, std::nullopt);
}

std::string FakeBilling::SignedReceipt(const std::string& productId, const std::string& transactionId) const {
    return Sign(productId, transactionId, receiptKey);
}

std::string FakeBilling::Sign(const std::string& productId, const std::string& transactionId, std::string_view key) {
    StoreReceipt receipt;
    receipt.productId = productId;
    receipt.transactionId = transactionId;
    receipt.purchaseTime = kPurchaseTime;
    return receipt.Sign(key);
}

std::string FakeBilling::NewTransactionId() {
    return "fake-" + std::to_string(++transactions);
}

Billing::Purchase FakeBilling::MakePurchase(const std::string& productId, std::string_view key) {
    std::string transactionId = NewTransactionId();
    // The id must exist first because the signed receipt contains it.
    std::string receipt = Sign(productId, transactionId, key);
    return Purchase{productId, std::move(transactionId), std::move(receipt)};
}

std::string FakeBilling::Offer(Purchase purchase) {
    kept.push_back(std::move(purchase));
    // A copy, because the handler may confirm the purchase and so erase it from the list while the
    // reference and the returned id are still needed.
    const Purchase delivered = kept.back();
    DeliverKept(delivered);
    return delivered.transactionId;
}

void FakeBilling::DeliverKept(const Purchase& purchase) {
    if (RaiseProcessPurchase(listener, purchase) == ProcessingResult::Complete) {
        std::erase_if(kept, [&purchase](const Purchase& p) { return p.transactionId == purchase.transactionId; });
    }
}

std::optional<Billing::ProductMetadata> FakeBilling::MetadataOf(const std::string& productId) const {
    if (const auto found = prices.find(productId); found != prices.end()) {
        return found->second;
    }
    ProductMetadata metadata;
    metadata.localizedPriceString = "$0.99";
    metadata.isoCurrencyCode = "USD";
    metadata.localizedTitle = productId;
    metadata.localizedPrice = 0.99;
    return metadata;
}

}  // namespace platform
