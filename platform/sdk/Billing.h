#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The store's billing service: the game names the products it sells, the store says whether it
// is ready and at what prices, sells them and delivers each paid purchase with a signed receipt.
//
// A delivered purchase is the game's to grant. The game answers it Complete (the store forgets
// it) or Pending (the store keeps it, delivers it again at every start and lists its product with
// the receipt) until the game has granted and saved it and calls ConfirmPendingPurchase. Paid
// goods therefore survive a crash anywhere between payment and grant.
//
// Events come on the main loop only: an implementation queues what it learns and hands it out in
// DeliverEvents, which the game calls once a frame. A test's fake answers its commands at once.
class Billing {
public:
    static constexpr std::string_view kAppleAppStore = "AppleAppStore";
    static constexpr std::string_view kGooglePlay = "GooglePlay";

    enum class ProductType { Consumable, NonConsumable };
    enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
    enum class PurchaseFailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };
    enum class ProcessingResult { Complete, Pending };

    // What the store shows for a product, in the player's language and currency.
    struct ProductMetadata {
        std::string     localizedPriceString;       // "$0.99", "₩1,200"
        std::string     localizedTitle;
        std::string     localizedDescription;
        std::string     isoCurrencyCode;            // ISO 4217: "USD", "KRW"
        double          localizedPrice = 0.0;
    };

    struct ProductDefinition {
        std::string     id;
        ProductType     type = ProductType::Consumable;
        // Store name -> that store's id of the product.
        std::map<std::string, std::string, std::less<>> storeIds;
        // The game's own listing of the product. A platform's store answers with what its
        // console lists; the local store, having no console, sells at this.
        std::optional<ProductMetadata> listing;
    };

    struct Product {
        ProductDefinition definition;
        std::optional<ProductMetadata> metadata;    // none: the store has no price for it
        bool            availableToPurchase = false;
        // The store's newest unconfirmed purchase of the product; both empty without one.
        std::string     transactionId;
        std::string     receipt;

        bool            HasReceipt() const { return !receipt.empty(); }
    };

    // One paid purchase as the store delivers it.
    struct Purchase {
        std::string     productId;
        std::string     transactionId;
        std::string     receipt;
    };

    struct Listener {
        std::function<void()> initialized;
        std::function<void(InitializationFailureReason reason)> initializeFailed;
        // Unset counts as Pending: the store keeps what nobody took.
        std::function<ProcessingResult(const Purchase& purchase)> processPurchase;
        std::function<void(const std::string& productId, PurchaseFailureReason reason)> purchaseFailed;
    };
    using RestoreHandler = std::function<void(bool hasPurchases)>;

    virtual             ~Billing() = default;

    // Starts the store with the products the game sells and replaces the listener. Then come
    // initialized or initializeFailed, and after initialized a processPurchase for every purchase
    // the store still keeps.
    virtual void        Initialize(std::vector<ProductDefinition> products, Listener listener) = 0;
    virtual bool        IsInitialized() const = 0;
    // In the order the products were defined; empty before Initialize.
    virtual std::vector<Product> GetProducts() const = 0;
    virtual std::optional<Product> GetProduct(std::string_view productId) const = 0;
    // Buys one; processPurchase or purchaseFailed follows.
    virtual void        InitiatePurchase(std::string_view productId) = 0;
    // The game has granted and saved the purchase: the store forgets it. False when the store
    // could not record that, so it will deliver the purchase again; an id the store does not
    // keep is ignored (true).
    virtual bool        ConfirmPendingPurchase(std::string_view transactionId) = 0;
    // Asks the store for the purchases it keeps for this player: the handler learns whether
    // there are any. Stores that need no round trip answer inside the call.
    virtual void        RestoreTransactions(RestoreHandler onResult) = 0;
    virtual void        DeliverEvents() = 0;

    // The installed implementation; a LocalBilling until another is installed.
    static Billing&     Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<Billing> billing);

    // "UserCancelled" and so on, for log lines.
    static std::string_view ReasonName(PurchaseFailureReason reason);
    static std::string_view ReasonName(InitializationFailureReason reason);

protected:
    // Calls a handler through a copy, so one that replaces the listener from inside itself does
    // not pull the running function from under itself.
    template <typename Handler, typename... Args>
    static void         Raise(const Handler& handler, const Args&... args) {
                            if (const Handler copy = handler) {
                                copy(args...);
                            }
                        }
    static ProcessingResult RaiseProcessPurchase(const Listener& listener, const Purchase& purchase);
};

}  // namespace platform
