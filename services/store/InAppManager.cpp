/*
 * Runs crystal purchases between the shop's callbacks and the store's events. StartPurchase
 * records the product and callbacks, and the store's later event ends the purchase through
 * OnPurchaseCompleted or OnPurchaseFailed. Deliveries that answer no running purchase collect in
 * keptForRestore, with their crystals summed in recoveryTotalCash, until OnRestoreResult grants
 * them together. Both grant paths go through GrantAndConfirm, which fixes the order of noting,
 * saving and confirming. Initialize must have subscribed to the store before any of these events
 * can arrive here.
 */
#include "services/store/InAppManager.h"

#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/UILoading.h"
#include "platform/base/Log.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/sdk/Process.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/storage/Settings.h"
#include "services/store/GrantedPurchases.h"
#include "services/store/UIAPManager.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

// Calls a stored callback after forgetting it, so the callback may start anew at once.
template <typename Callback, typename... Args>
void CallOnce(Callback& stored, const Args&... args) {
    if (const Callback callback = std::exchange(stored, nullptr)) {
        callback(args...);
    }
}

}  // namespace

void InAppManager::Awake() {
    platform::Object::DontDestroyOnLoad(this);
}

void InAppManager::Initialize() {
    // The flag stays false after a failed start or a missing price, so a later call asks the store
    // again without subscribing twice.
    if (isInitialized) {
        return;
    }
    UIAPManager& store = UIAPManager::Instance();
    // A different store object needs its own subscriptions. The total and the kept list are
    // cleared together, because the total is the crystals of that list's purchases.
    if (subscribedStore.Get() != &store) {
        recoveryTotalCash = 0;
        keptForRestore.clear();
        purchaseCompletedProduct.reset();
        isRecoveryStart = false;
        SubscribeStoreEvents(store);
    }
    store.InitilizePurchasing();
}

void InAppManager::SubscribeStoreEvents(UIAPManager& store) {
    subscribedStore = platform::Ref<UIAPManager>(&store);
    const platform::Ref<InAppManager> self(this);
    store.InitializeSucceeded.Subscribe([self] {
        if (self) self->OnStoreReady();
    });
    store.InitializeFailed.Subscribe([self] {
        if (self) self->OnStoreFailed();
    });
    store.PurchaseCompleted.Subscribe([self](const Product& product, const std::string& receipt) {
        if (self) self->OnPurchaseCompleted(product, receipt);
    });
    store.PurchaseFailed.Subscribe([self](const Product& product, platform::Billing::PurchaseFailureReason reason) {
        if (self) self->OnPurchaseFailed(product, reason);
    });
    store.RestorePurchasesResult.Subscribe([self](bool isRestore) {
        if (self) self->OnRestoreResult(isRestore);
    });
}

void InAppManager::OnStoreReady() {
    // Raised first and lowered again by the first product without a price. Prices read before that
    // one stay in the table, and a repeated event overwrites them.
    isInitialized = true;
    const UIAPManager& store = UIAPManager::Instance();
    for (const SKUField& sku : store.GetSKUField()) {
        const std::optional<platform::Billing::ProductMetadata> metadata = store.GetProductLocalizedData(sku.sku);
        if (!metadata) {
            platform::Log::Warningf("The store has no price for '{}'; crystal purchases stay off", sku.sku);
            isInitialized = false;
            break;
        }
        PriceInfo::priceInfos.insert_or_assign(sku.sku, PriceInfo(metadata->localizedPriceString,
                                                                 metadata->isoCurrencyCode));
    }
}

void InAppManager::OnStoreFailed() {
    isInitialized = false;
}

void InAppManager::StartPurchase(std::string_view itemId, SuccessCallback onSuccess, FailCallback onFail,
                                 CancelCallback onCancel) {
    // Each refusal calls the local onFail, never the stored failCallback, so refusing a second
    // purchase leaves the running one's callbacks untouched.
    if (IsPurchaseRunning()) {
        // The running one still gets its answer, and its callbacks, from the store.
        platform::Log::Warningf("Purchase of '{}' refused: the purchase of '{}' is still running", itemId,
                                selectedProduct);
    } else if (isInitialized && platform::NetworkReachability::Current().IsReachable() && !itemId.empty()) {
        if (IsSellable(itemId)) {
            selectedProduct = std::string(itemId);
            purchaseCompletedProduct.reset();
            // Stored before the store is asked, so an answer arriving during PurchaseProduct
            // already finds the callbacks and the selected product.
            successCallback = std::move(onSuccess);
            failCallback = std::move(onFail);
            cancelCallback = std::move(onCancel);
            UIAPManager::Instance().PurchaseProduct(itemId);
            return;
        }
        platform::Log::Warningf("Purchase of '{}' refused: the store sells no such crystal pack", itemId);
    }
    if (onFail) {
        onFail();
    }
}

bool InAppManager::IsSellable(std::string_view itemId) const {
    // A product worth no crystals is refused before payment, since OnPurchaseCompleted would
    // neither grant nor confirm it.
    const std::optional<Product> product = UIAPManager::Instance().GetSKUDetails(itemId);
    return product && product->availableToPurchase && CrystalsOf(itemId) > 0;
}

void InAppManager::OnPurchaseCompleted(const Product& product, const std::string& receipt) {
    purchaseCompletedProduct = product;
    const std::string& productId = product.definition.id;
    // Worked out before FinishPurchase clears selectedProduct. A delivery of another product while
    // one is running gives false and leaves the running purchase waiting for its own answer.
    const bool answersRunning = IsPurchaseRunning() && productId == selectedProduct;
    // Checked before anything is granted or confirmed, so a refused delivery changes neither the
    // crystals nor the kept list.
    if (!IsReceiptValid(product, receipt)) {
        // The transaction id is the store's, the receipt is proof of payment: only the former is logged.
        platform::Log::Errorf("Purchase of '{}' (transaction {}) refused: its receipt does not check out", productId,
                              product.transactionId);
        purchaseCompletedProduct.reset();
        if (answersRunning) {
            FinishPurchase();
            CallOnce(failCallback);
        }
        return;
    }
    if (GrantedPurchases::Contains(product.transactionId)) {
        // Granted and saved before the program stopped; the store only missed the confirmation.
        if (UIAPManager::Instance().ConfirmPendingPurchase(product)) {
            // The id leaves the list only after the confirmation was recorded. Otherwise the next
            // delivery must find it there again, or it would be granted a second time.
            const std::string transaction[] = {product.transactionId};
            GrantedPurchases::Remove(transaction);
        }
        purchaseCompletedProduct.reset();
        return;
    }
    const std::int32_t crystals = CrystalsOf(productId);
    if (crystals <= 0) {
        platform::Log::Warningf("Purchase of '{}' is no crystal pack; the store keeps it", productId);
    } else if (answersRunning && !IsKeptForRestore(product.transactionId)) {
        GrantAndConfirm({product}, crystals);
        // The purchase is ended and the other two callbacks dropped before success is reported.
        // The callback may start the next purchase, whose callbacks would be lost if the clearing
        // came afterwards.
        FinishPurchase();
        cancelCallback = nullptr;
        failCallback = nullptr;
        CallOnce(successCallback, true, std::string());
    } else if (!IsKeptForRestore(product.transactionId)) {
        // Delivered with nothing running (paid before a crash, or another pack than the running
        // one): the store keeps it until a restore grants it.
        keptForRestore.push_back(product);
        // Reached once for each transaction: a pack of 100 delivered twice under one id adds 100,
        // while two separate purchases of it add 200.
        SetRecoveryData(productId);
    }
    purchaseCompletedProduct.reset();
}

void InAppManager::OnPurchaseFailed(const Product& product, platform::Billing::PurchaseFailureReason reason) {
    if (!IsPurchaseRunning() || product.definition.id != selectedProduct) {
        platform::Log::Infof("Store failure for '{}' ({}) with no purchase of it running", product.definition.id,
                             platform::Billing::ReasonName(reason));
        return;
    }
    FinishPurchase();
    // The one callback to run is moved out before all three are cleared, and it runs last, so a
    // purchase started inside it keeps its own callbacks. UserCancelled picks the cancel callback,
    // any other reason the fail callback.
    FailCallback chosen = reason == platform::Billing::PurchaseFailureReason::UserCancelled
                              ? std::exchange(cancelCallback, nullptr)
                              : std::exchange(failCallback, nullptr);
    successCallback = nullptr;
    failCallback = nullptr;
    cancelCallback = nullptr;
    if (chosen) {
        chosen();
    }
}

void InAppManager::FinishPurchase() {
    // An empty selectedProduct is what marks the manager idle. The callbacks are left to the
    // caller, which still has to choose one.
    selectedProduct.clear();
    purchaseCompletedProduct.reset();
}

bool InAppManager::IsReceiptValid(const Product& product, const std::string& receipt) const {
    const std::optional<platform::StoreReceipt> checked = platform::StoreReceipt::Validate(
        receipt, platform::StoreReceipt::KeyFromSettings(platform::Settings::Current()));
    // The receipt must name this very product and transaction, so a valid receipt of another
    // purchase does not vouch for this one.
    return checked && checked->productId == product.definition.id && checked->transactionId == product.transactionId;
}

bool InAppManager::IsKeptForRestore(std::string_view transactionId) const {
    return std::any_of(keptForRestore.begin(), keptForRestore.end(),
                       [transactionId](const Product& kept) { return kept.transactionId == transactionId; });
}

bool InAppManager::GrantAndConfirm(const std::vector<Product>& purchases, std::int32_t crystals) {
    std::vector<std::string> transactions;
    transactions.reserve(purchases.size());
    for (const Product& purchase : purchases) {
        transactions.push_back(purchase.transactionId);
    }
    // Must come before AddReward, whose flush stores the ids together with the crystals. In the
    // other order, a stop between the two would leave saved crystals without their ids, and the
    // next delivery would be paid again.
    GrantedPurchases::Add(transactions);
    if (!GameDataMgr::AddReward(GoodsType::Crystal, crystals)) {
        platform::Log::Errorf("{} purchased crystals could not be saved; the store keeps the purchases", crystals);
        return false;
    }
    // A confirmation the store could not record keeps its id granted: when the store delivers
    // that purchase again, it is only confirmed, never paid out twice.
    UIAPManager& store = UIAPManager::Instance();
    // Collected one by one, because confirmations can fail separately: if the store records the
    // first of two purchases only, the second's id stays in the list.
    std::vector<std::string> confirmed;
    for (const Product& purchase : purchases) {
        if (store.ConfirmPendingPurchase(purchase)) {
            confirmed.push_back(purchase.transactionId);
        }
    }
    GrantedPurchases::Remove(confirmed);
    return true;
}

void InAppManager::SetRecoveryData(std::string_view productId) {
    recoveryTotalCash += CrystalsOf(productId);
}

std::int32_t InAppManager::CrystalsOf(std::string_view productId) {
    if (productId.empty()) {
        return 0;
    }
    const CashInfo* info = TableMgr::GetCashInfo(GoodsType::Crystal, productId);
    // Zero stands for no pack, so callers test for more than zero before they grant.
    return info != nullptr ? info->value : 0;
}

void InAppManager::SuccessPurchase() {
    CallOnce(successCallback, true, std::string());
    failCallback = nullptr;
}

platform::Routine InAppManager::CheckOwnedProducts(RestoreCallback onRestore) {
    cashRestoreResult = std::move(onRestore);
    if (!isRestoreChecking) {
        // Raised before the coroutine starts. If the restore answered during that start, raising
        // it afterwards would leave it up with no result to come, and CheckOwnedProducts would
        // wait on.
        isRestoreChecking = true;
        // On the manager, which lives for the whole process, so a caller that goes away cannot
        // leave a check half done.
        StartCoroutine(RestoreCheck());
    }
    const platform::Ref<InAppManager> self(this);
    // Named, not a temporary: GCC 12 destroys a temporary awaited operand twice.
    platform::WaitWhile checking{[self] { return self && self->isRestoreChecking; }};
    co_await std::move(checking);
}

platform::Routine InAppManager::RestoreCheck() {
    while (!UIAPManager::Instance().IsInitilize()) {
        // Real time: the in-game cash shop opens while the game is stopped.
        co_await platform::WaitForSecondsRealtime{kStoreWaitSeconds};
    }
    // The flag stays up when this routine ends. The store's restore event lowers it in
    // OnRestoreResult, which releases those waiting in CheckOwnedProducts.
    UIAPManager::Instance().RestoreTransactions();
}

void InAppManager::OnRestoreResult(bool isRestore) {
    // Lowered ahead of the early returns, so every outcome ends the wait and allows another check.
    isRestoreChecking = false;
    isRecoveryStart = isRestore;
    if (!isRestore) {
        // Only the callback is dropped. The kept purchases and their total remain for a later
        // restore.
        cashRestoreResult = nullptr;
        return;
    }
    if (recoveryTotalCash <= 0) {
        recoveryTotalCash = 0;
        cashRestoreResult = nullptr;
        isRecoveryStart = false;
        return;
    }
    if (!cashRestoreResult) {
        return;  // nobody to tell: the crystals wait for a restore the shop asks for
    }
    UILoading::Show();
    // Total and list are taken and emptied together, so another restore cannot grant them again.
    // Kept packs of 100 and 50 make one grant of 150, two confirmations and one callback with 150.
    const std::int32_t total = std::exchange(recoveryTotalCash, 0);
    GrantAndConfirm(std::exchange(keptForRestore, {}), total);
    isRecoveryStart = false;
    CallOnce(cashRestoreResult, total);
}

void InAppManager::KillProcess() {
    platform::Process::Current().Kill();
}

}  // namespace game
