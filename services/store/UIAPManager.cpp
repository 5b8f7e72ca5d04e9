/*
 * Starts the billing store with the crystal packs and passes its answers on to the game.
 * InitilizePurchasing hands the store a catalogue and a listener; the store's callbacks come back
 * through that listener, update the two state flags and raise the matching StoreEvent. Purchases,
 * look-ups and restores depend on storeReady, which is set once the store reports success.
 * Subscribe before starting the store, because an event raised without handlers is not repeated.
 */
#include "services/store/UIAPManager.h"

#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"
#include "platform/core/Ref.h"
#include "services/store/StoreListing.h"

namespace game {
namespace {

platform::Billing& Store() {
    return platform::Billing::Current();
}

}  // namespace

void UIAPManager::Awake() {
    platform::Object::DontDestroyOnLoad(this);
}

void UIAPManager::Update() {
    // The store is given its turn once per frame, so this component has to stay alive and updating
    // for pumped events to arrive.
    Store().DeliverEvents();
}

void UIAPManager::InitilizePurchasing() {
    // After a failed start both flags are false again, which is what lets ReInitilizePurchasing
    // try once more.
    if (storeReady || storeStarting) {
        return;
    }
    // Filled only once: a retry reuses the list, where appending again would list each pack twice.
    if (skuList.empty()) {
        for (const std::string& id : TableMgr::GetCashInfos(GoodsType::Crystal)) {
            skuList.push_back(SKUField::ForProduct(id));
        }
    }
    // The store outlives scenes and engines; a handler finds the manager gone rather than dangling.
    const platform::Ref<UIAPManager> self(this);
    platform::Billing::Listener listener;
    listener.initialized = [self] {
        if (self) self->OnInitialized();
    };
    listener.initializeFailed = [self](platform::Billing::InitializationFailureReason reason) {
        if (self) self->OnInitializeFailed(reason);
    };
    listener.processPurchase = [self](const platform::Billing::Purchase& purchase) {
        // With no manager left to grant the purchase, Pending leaves it with the store.
        return self ? self->ProcessPurchase(purchase) : platform::Billing::ProcessingResult::Pending;
    };
    listener.purchaseFailed = [self](const std::string& productId, PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(productId, reason);
    };
    // Set before Initialize, because the store may answer inside that call. Set afterwards, it
    // would overwrite the answer's false and block later retries.
    storeStarting = true;
    Store().Initialize(ProductDefinitions(), std::move(listener));
}

std::vector<platform::Billing::ProductDefinition> UIAPManager::ProductDefinitions() const {
    std::vector<platform::Billing::ProductDefinition> definitions;
    definitions.reserve(skuList.size());
    for (const SKUField& sku : skuList) {
        platform::Billing::ProductDefinition definition;
        definition.id = sku.sku;
        definition.type = platform::Billing::ProductType::Consumable;
        definition.storeIds.emplace(platform::Billing::kAppleAppStore, sku.storeAppStoreSKU);
        definition.storeIds.emplace(platform::Billing::kGooglePlay, sku.storeGooglePlaySKU);
        // A pack the page does not list stays in the catalogue, only without a listing.
        definition.listing = StoreListing::Of(sku.sku);
        definitions.push_back(std::move(definition));
    }
    return definitions;
}

// The outcome arrives through PurchaseCompleted or PurchaseFailed; the two early returns raise
// neither.
void UIAPManager::PurchaseProduct(std::string_view productId) {
    if (!storeReady) {
        return;
    }
    const std::optional<Product> product = GetSKUDetails(productId);
    if (!product || !product->availableToPurchase) {
        platform::Log::Warningf("The store does not sell '{}'; nothing is bought", productId);
        return;
    }
    Store().InitiatePurchase(productId);
}

bool UIAPManager::ConfirmPendingPurchase(const Product& product) {
    // The store is asked by transaction id, so pass on the product that PurchaseCompleted
    // delivered, not one built from an id alone.
    return Store().ConfirmPendingPurchase(product.transactionId);
}

void UIAPManager::RestoreTransactions() {
    if (!storeReady) {
        // Raised before this call returns, so subscribers must be ready for an immediate answer.
        RestorePurchasesResult.Raise(false);
        return;
    }
    const platform::Ref<UIAPManager> self(this);
    Store().RestoreTransactions([self](bool hasPurchases) {
        if (self) self->RestorePurchasesResult.Raise(hasPurchases);
    });
}

std::optional<std::vector<UIAPManager::Product>> UIAPManager::GetAllPurchases() const {
    if (!storeReady) {
        // No value means the store is not ready; an empty list means it is ready and no product
        // has a receipt.
        return std::nullopt;
    }
    std::vector<Product> owned;
    for (Product& product : Store().GetProducts()) {
        if (product.HasReceipt()) {
            owned.push_back(std::move(product));
        }
    }
    return owned;
}

std::optional<UIAPManager::Product> UIAPManager::GetSKUDetails(std::string_view productId) const {
    return storeReady ? Store().GetProduct(productId) : std::nullopt;
}

std::optional<UIAPManager::ProductMetadata> UIAPManager::GetProductLocalizedData(std::string_view productId) const {
    const std::optional<Product> product = GetSKUDetails(productId);
    return product ? product->metadata : std::nullopt;
}

UIAPManager::Product UIAPManager::ProductOrBare(std::string_view productId) const {
    if (std::optional<Product> product = GetSKUDetails(productId)) {
        return std::move(*product);
    }
    Product bare;
    bare.definition.id = std::string(productId);
    return bare;
}

void UIAPManager::OnInitialized() {
    // Both flags change before the event, so a handler can look up or buy products straight away.
    storeReady = true;
    storeStarting = false;
    InitializeSucceeded.Raise();
}

void UIAPManager::OnInitializeFailed(platform::Billing::InitializationFailureReason reason) {
    // Cleared first, so that a handler of InitializeFailed can start the store again from inside
    // the event.
    storeStarting = false;
    platform::Log::Warningf("The store did not start: {}", platform::Billing::ReasonName(reason));
    InitializeFailed.Raise();
}

platform::Billing::ProcessingResult UIAPManager::ProcessPurchase(const platform::Billing::Purchase& purchase) {
    Product product = ProductOrBare(purchase.productId);
    // The delivered transaction id and receipt replace those of the looked-up product, so a later
    // confirmation names exactly this purchase.
    product.transactionId = purchase.transactionId;
    product.receipt = purchase.receipt;
    PurchaseCompleted.Raise(product, purchase.receipt);
    // Kept by the store until the purchase manager confirms it, granted and saved.
    return platform::Billing::ProcessingResult::Pending;
}

void UIAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
    // Even a product the store cannot look up is reported, carrying at least its id.
    PurchaseFailed.Raise(ProductOrBare(productId), reason);
}

}  // namespace game
