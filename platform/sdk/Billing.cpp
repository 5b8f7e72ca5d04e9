/*
 * Reaches the store through a ServiceSlot with LocalBilling as its default, and holds what
 * implementations share: log names for failure reasons and the call that offers a purchase to the
 * game.
 */
#include "platform/sdk/Billing.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalBilling.h"

namespace platform {

using BillingSlot = ServiceSlot<Billing, LocalBilling>;

Billing& Billing::Current() {
    return BillingSlot::Current();
}

void Billing::Install(std::unique_ptr<Billing> billing) {
    BillingSlot::Install(std::move(billing));
}

std::string_view Billing::ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators; leaving out a default case lets compilers
    // warn when a new reason has no name.
    return "Unknown";
}

std::string_view Billing::ReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

// Kept apart from Raise because the handler's answer must get back to the caller. It also calls
// through a copy, so the handler may replace the listener while it runs.
Billing::ProcessingResult Billing::RaiseProcessPurchase(const Listener& listener, const Purchase& purchase) {
    if (const auto handler = listener.processPurchase) {
        return handler(purchase);
    }
    return ProcessingResult::Pending;
}

}  // namespace platform
