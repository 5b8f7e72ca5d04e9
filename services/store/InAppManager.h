#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/sdk/Billing.h"
#include "platform/time/Routine.h"
#include "services/store/PriceInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UIAPManager;

// The purchase flow the cash shop talks to: waits for the store, runs one purchase at a time and
// ends it in exactly one of its callbacks, keeps purchases that the store delivers outside a
// running purchase for the next restore, and fills the shop's price table. A persistent
// singleton; the logo scene initialises it once per process.
//
// Crystals are granted here, never by the callers: a paid purchase whose receipt checks out has
// its pack's crystals added to the profile and saved in one flush (with its transaction noted in
// GrantedPurchases), and only then is it confirmed to the store. A purchase delivered with nothing
// running stays with the store until a restore grants it. So wherever the program stops, the
// store delivers the purchase again at the next start and it is granted exactly once. The
// callbacks only tell the caller what happened: success after the crystals are in the profile,
// and the restore callback with the crystals it just added.
class InAppManager : public SingletonComponent<InAppManager> {
public:
    using Product = platform::Billing::Product;
    using SuccessCallback = std::function<void(bool isBought, const std::string& message)>;
    using FailCallback = std::function<void()>;
    using CancelCallback = std::function<void()>;
    using RestoreCallback = std::function<void(std::int32_t crystals)>;

    bool                isInitialized = false;   // the store is ready and every price was read
    bool                isRecoveryStart = false; // the last restore reported purchases
    std::int32_t        recoveryTotalCash = 0;   // crystals of kept purchases not yet granted
    SuccessCallback     successCallback;
    FailCallback        failCallback;
    CancelCallback      cancelCallback;
    RestoreCallback     cashRestoreResult;
    std::string         selectedProduct;         // the running purchase's product; empty when idle
    std::optional<Product> purchaseCompletedProduct;

    // Subscribes to the store's events (once, however often it is called) and starts the store;
    // nothing once the store is ready.
    void                Initialize();
    // Ends in exactly one callback. Fails at once when the store is not ready, the device is
    // offline, the id is empty or not a crystal pack the store sells, or another purchase runs.
    void                StartPurchase(std::string_view itemId, SuccessCallback onSuccess, FailCallback onFail,
                                      CancelCallback onCancel);
    // Waits for the store, then restores: the callback hears of the kept purchases' crystals,
    // once, after they were granted, and only when there were any. One check runs at a time: a
    // call while one runs gives the running check this newer callback.
    platform::Routine   CheckOwnedProducts(RestoreCallback onRestore);
    // Reports success of the running purchase without a grant; nothing in the game calls it.
    void                SuccessPurchase();
    // Adds the crystal pack's crystals to recoveryTotalCash; other ids add nothing.
    void                SetRecoveryData(std::string_view productId);
    // Ends the app: its screen, then its process.
    void                KillProcess();

    bool                IsPurchaseRunning() const { return !selectedProduct.empty(); }
    bool                IsRestoreChecking() const { return isRestoreChecking; }
    // The pack's crystals from the cash table; 0 for an id that is no crystal pack.
    static std::int32_t CrystalsOf(std::string_view productId);

    static constexpr float kStoreWaitSeconds = 1.0f;

protected:
    void                Awake() override;
    bool                WantsUpdate() const override { return false; }

private:
    void                SubscribeStoreEvents(UIAPManager& store);
    void                OnStoreReady();
    void                OnStoreFailed();
    void                OnPurchaseCompleted(const Product& product, const std::string& receipt);
    void                OnPurchaseFailed(const Product& product, platform::Billing::PurchaseFailureReason reason);
    void                OnRestoreResult(bool isRestore);

    bool                IsReceiptValid(const Product& product, const std::string& receipt) const;
    bool                IsKeptForRestore(std::string_view transactionId) const;
    bool                IsSellable(std::string_view itemId) const;
    // Adds the crystals and notes the purchases as granted in one flush, then confirms them to
    // the store. False when the flush failed: the store keeps them and they come back next start.
    bool                GrantAndConfirm(const std::vector<Product>& purchases, std::int32_t crystals);
    void                FinishPurchase();
    platform::Routine   RestoreCheck();

    platform::Ref<UIAPManager> subscribedStore;
    std::vector<Product> keptForRestore;      // each with its own transaction id
    bool                isRestoreChecking = false;
};

}  // namespace game
