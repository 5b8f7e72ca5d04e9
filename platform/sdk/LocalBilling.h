#pragma once

#include "platform/sdk/Billing.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings;

// This machine's store. It sells the products the game defines with the titles and prices of
// their listings, which the settings override ("billing.price.<id>" the price text,
// "billing.currency.<id>" its ISO code; set empty, no price at all, which makes the product
// unavailable). A product without either is "$0.99" in "USD" and titled by its id.
// "billing.available" false makes the store fail to start.
//
// A purchase asks for confirmation first. The desktop front end sets a player at the screen,
// draws GetConfirmation() and calls AcceptConfirmation or CancelConfirmation; with nobody there
// (headless) "billing.confirm" answers at the next delivery: "accept" (the default), "cancel" or
// "decline" (the payment is refused). An accepted purchase gets a receipt signed with the key of
// StoreReceipt and is written to the store's file in the data folder before the game hears of
// it; it stays there until the game answers Complete or confirms it, and is delivered again at
// every Initialize, as a real store does after a crash.
class LocalBilling : public Billing {
public:
    static constexpr std::string_view kFileName = "local-store.json";
    static constexpr std::string_view kConfirmSetting = "billing.confirm";
    static constexpr std::string_view kAvailableSetting = "billing.available";
    static constexpr std::string_view kPriceSettingPrefix = "billing.price.";
    static constexpr std::string_view kCurrencySettingPrefix = "billing.currency.";
    static constexpr std::string_view kDefaultPriceText = "$0.99";
    static constexpr std::string_view kDefaultCurrency = "USD";
    static constexpr std::string_view kTransactionPrefix = "LS-";

    enum class Answer { Accept, Cancel, Decline };

    // What the front end draws while a purchase waits for the player.
    struct Confirmation {
        bool            showing = false;
        std::string     productId;
        std::string     title;
        std::string     priceText;
    };

    // The process's settings, and the store's file in the data folder as it is at Initialize.
                        LocalBilling();
                        LocalBilling(const Settings& settings, std::optional<std::filesystem::path> file);

    void                Initialize(std::vector<ProductDefinition> products, Listener listener) override;
    bool                IsInitialized() const override { return initialized; }
    std::vector<Product> GetProducts() const override;
    std::optional<Product> GetProduct(std::string_view productId) const override;
    void                InitiatePurchase(std::string_view productId) override;
    bool                ConfirmPendingPurchase(std::string_view transactionId) override;
    // Answers at once whether the store keeps any purchase.
    void                RestoreTransactions(RestoreHandler onResult) override;
    void                DeliverEvents() override;

    // The desktop front end's side.
    void                SetPlayerAtScreen(bool present) { playerAtScreen = present; }
    const Confirmation& GetConfirmation() const { return confirmation; }
    void                AcceptConfirmation() { AnswerConfirmation(Answer::Accept); }
    void                CancelConfirmation() { AnswerConfirmation(Answer::Cancel); }

    // Purchases paid and not yet confirmed, oldest first.
    const std::vector<Purchase>& KeptPurchases() const { return kept; }
    // "accept", "cancel" or "decline" in any letter case; anything else is logged and accepts.
    static Answer       ParseAnswer(std::string_view text);

private:
    enum class EventKind { Initialized, InitializeFailed, Purchase, PurchaseFailed };
    struct PendingEvent {
        EventKind       kind;
        Purchase        purchase;                   // Purchase; PurchaseFailed uses its productId
        PurchaseFailureReason failure = PurchaseFailureReason::Unknown;
        InitializationFailureReason initFailure = InitializationFailureReason::PurchasingUnavailable;
    };

    void                AnswerConfirmation(Answer answer);
    void                Pay(const std::string& productId);
    void                QueueFailure(std::string_view productId, PurchaseFailureReason reason);
    void                Deliver(const PendingEvent& event);
    bool                IsKept(std::string_view transactionId) const;
    // False, with the purchase still kept, when the file could not be written.
    bool                Forget(std::string_view transactionId);
    std::optional<ProductMetadata> MetadataOf(const ProductDefinition& definition) const;
    Product             MakeProduct(const ProductDefinition& definition) const;
    void                LoadKept();
    bool                SaveKept() const;

    const Settings&     settings;
    std::optional<std::filesystem::path> file;  // fixed at the first Initialize when not given
    std::vector<ProductDefinition> definitions;
    Listener            listener;
    std::vector<Purchase> kept;
    std::vector<PendingEvent> pending;
    std::vector<PendingEvent> delivering;       // reused so a frame's delivery does not allocate
    Confirmation        confirmation;
    bool                keptLoaded = false;
    bool                initialized = false;
    bool                playerAtScreen = false;
};

}  // namespace platform
