#pragma once

#include "foundation/table/SKUField.h"
#include "foundation/util/SingletonComponent.h"
#include "platform/sdk/Billing.h"
#include "services/store/StoreEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game's side of the store's billing service: builds the catalogue of crystal packs from the
// cash table, starts the store, starts purchases and relays the store's events. A persistent
// singleton; the purchase manager (InAppManager) is its one user.
//
// Every delivered purchase is answered Pending: the store keeps it until the purchase manager has
// granted and saved it and calls ConfirmPendingPurchase.
class UIAPManager : public SingletonComponent<UIAPManager> {
public:
    using Product = platform::Billing::Product;
    using ProductMetadata = platform::Billing::ProductMetadata;
    using PurchaseFailureReason = platform::Billing::PurchaseFailureReason;

    std::vector<SKUField> skuList;            // the catalogue, in cash-table order
    StoreEvent<>        InitializeSucceeded;
    StoreEvent<>        InitializeFailed;
    // The product carries the delivered purchase's transaction id and receipt.
    StoreEvent<const Product&, const std::string&> PurchaseCompleted;
    StoreEvent<const Product&, PurchaseFailureReason> PurchaseFailed;
    StoreEvent<bool>    RestorePurchasesResult;

    // Builds the catalogue and starts the store; nothing while it is starting or ready.
    void                InitilizePurchasing();
    void                ReInitilizePurchasing() { InitilizePurchasing(); }
    bool                IsInitilize() const { return storeReady; }
    // Asks the store to buy the product; nothing when the store is not ready or does not list it.
    void                PurchaseProduct(std::string_view productId);
    // Tells the store the product's purchase is granted and saved.
    // False when the store could not record it and will deliver the purchase again.
    bool                ConfirmPendingPurchase(const Product& product);
    // Raises RestorePurchasesResult: false without a store, else whether the store keeps purchases.
    void                RestoreTransactions();
    // The store's products that carry a receipt; none before the store is ready.
    std::optional<std::vector<Product>> GetAllPurchases() const;
    std::optional<Product> GetSKUDetails(std::string_view productId) const;
    std::optional<ProductMetadata> GetProductLocalizedData(std::string_view productId) const;
    const std::vector<SKUField>& GetSKUField() const { return skuList; }

    // The store's listener.
    void                OnInitializeFailed(platform::Billing::InitializationFailureReason reason);
    platform::Billing::ProcessingResult ProcessPurchase(const platform::Billing::Purchase& purchase);
    void                OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
    void                OnInitialized();

protected:
    void                Awake() override;
    void                Update() override;

private:
    std::vector<platform::Billing::ProductDefinition> ProductDefinitions() const;
    // The store's product of that id, or one that carries only the id.
    Product             ProductOrBare(std::string_view productId) const;

    bool                storeReady = false;   // stands for the store controller
    bool                storeStarting = false;
};

}  // namespace game
