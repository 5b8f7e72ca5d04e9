#pragma once

#include "platform/sdk/Billing.h"
#include "platform/sdk/StoreReceipt.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// For tests: a store that does what the test commands, at once. Initialize only records the
// products and the listener; Ready or FailInitialize answers it. A purchase waits for Deliver,
// Cancel or Fail. Every product has the price "$0.99" in "USD" unless the test sets another or
// removes it. Receipts are signed like the local store's (StoreReceipt) with the given key, so
// the game's check is the real one; DeliverForged signs with another key.
//
// Purchases the game answers Pending stay kept, as a real store keeps them, and Restart starts
// a new process: the store forgets its listener and delivers what it keeps at the next Ready.
class FakeBilling : public Billing {
public:
    explicit            FakeBilling(std::string receiptKey = std::string(StoreReceipt::kDefaultKey));

    void                Initialize(std::vector<ProductDefinition> products, Listener listener) override;
    bool                IsInitialized() const override { return initialized; }
    std::vector<Product> GetProducts() const override;
    std::optional<Product> GetProduct(std::string_view productId) const override;
    // Before Ready it fails at once (PurchasingUnavailable), as a store that is not up does.
    void                InitiatePurchase(std::string_view productId) override;
    bool                ConfirmPendingPurchase(std::string_view transactionId) override;
    // Answers at once whether any purchase is kept.
    void                RestoreTransactions(RestoreHandler onResult) override;
    void                DeliverEvents() override {}

    // Commands: the store's answers.
    void                Ready();
    void                FailInitialize(InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable);
    // The last purchase asked for is paid; returns its transaction id.
    std::string         Deliver();
    // A paid purchase of that product, asked for or not.
    std::string         Deliver(const std::string& productId);
    // A purchase of the product with the receipt text given.
    std::string         DeliverWithReceipt(const std::string& productId, const std::string& receipt);
    // A purchase whose receipt is signed with a key that is not the store's.
    std::string         DeliverForged(const std::string& productId);
    // A purchase paid before the store started: Ready delivers it.
    std::string         DeliverAtStart(const std::string& productId);
    void                Cancel();
    void                Fail(PurchaseFailureReason reason = PurchaseFailureReason::PaymentDeclined);
    void                Restart();

    void                SetPrice(const std::string& productId, std::string priceText, std::string currencyCode);
    void                RemovePrice(const std::string& productId);

    // What the game asked for.
    int                 Initializations() const { return initializations; }
    int                 Restores() const { return restores; }
    const std::vector<std::string>& PurchaseRequests() const { return purchaseRequests; }
    const std::vector<ProductDefinition>& Definitions() const { return definitions; }
    const std::vector<std::string>& Confirmations() const { return confirmations; }
    const std::vector<Purchase>& KeptPurchases() const { return kept; }
    // A receipt this store would give, for tests that tamper with one.
    std::string         SignedReceipt(const std::string& productId, const std::string& transactionId) const;

private:
    static std::string  Sign(const std::string& productId, const std::string& transactionId, std::string_view key);
    std::string         NewTransactionId();
    Purchase            MakePurchase(const std::string& productId, std::string_view key);
    std::string         Offer(Purchase purchase);
    void                DeliverKept(const Purchase& purchase);
    std::optional<ProductMetadata> MetadataOf(const std::string& productId) const;

    std::string         receiptKey;
    std::vector<ProductDefinition> definitions;
    Listener            listener;
    std::map<std::string, std::optional<ProductMetadata>, std::less<>> prices;  // set by the test
    std::vector<Purchase> kept;
    std::vector<std::string> purchaseRequests;
    std::vector<std::string> confirmations;
    int                 initializations = 0;
    int                 restores = 0;
    int                 transactions = 0;
    bool                initialized = false;
};

}  // namespace platform
