/*
 * Shows the local store's pending purchase as a popup and passes the player's answer back to the
 * store. Sync compares the store's confirmation with the view it holds, then removes, rebuilds or
 * keeps that view, so it has to run again whenever the purchase may have changed. The buttons only
 * report the answer; the popup goes at a later Sync, once the store no longer shows a
 * confirmation.
 */
#include "platform/desktop/PurchaseConfirmView.h"

#include "platform/core/GameObject.h"
#include "platform/desktop/OverlayWidgets.h"
#include "platform/sdk/LocalBilling.h"

namespace platform {
namespace {

const Color kDim(0.0f, 0.0f, 0.0f, 0.6f);
const Color kPrice(1.0f, 0.82f, 0.22f);

// Looks the store up at the press instead of capturing it, so the press does nothing if another
// kind of Billing is installed by then.
void Answer(bool accept) {
    if (LocalBilling* store = PurchaseConfirmView::Service()) {
        accept ? store->AcceptConfirmation() : store->CancelConfirmation();
    }
}

}  // namespace

LocalBilling* PurchaseConfirmView::Service() {
    return dynamic_cast<LocalBilling*>(&Billing::Current());
}

bool PurchaseConfirmView::Wanted(const LocalBilling* store) {
    return store != nullptr && store->GetConfirmation().showing;
}

void PurchaseConfirmView::Sync(Transform& root, const LocalBilling* store) {
    if (!Wanted(store)) {
        OverlayWidgets::Remove(view);
        return;
    }
    // Another purchase can take the first one's place between two calls; dropping the old widgets
    // makes the next step build the new title and price.
    if (view && productId != store->GetConfirmation().productId) {
        OverlayWidgets::Remove(view);
    }
    if (!view) {
        Build(root, *store);
    }
}

void PurchaseConfirmView::Build(Transform& root, const LocalBilling& store) {
    const LocalBilling::Confirmation& confirmation = store.GetConfirmation();
    productId = confirmation.productId;
    GameObject& node = OverlayWidgets::Node(root, std::string(kName), 0.0f, 0.0f);
    view = node;
    Transform& parent = node.GetTransform();
    OverlayWidgets::AddBackdrop(parent, kDim, kDepth);
    OverlayWidgets::AddSprite(parent, "Box", "UI_POPUP_BG", 0.0f, 0.0f, 680, 380, kDepth + 1);
    OverlayWidgets::AddLabel(parent, "Heading", "Confirm your purchase", 0.0f, 130.0f, 36, kDepth + 2);
    OverlayWidgets::AddLabel(parent, "Product", confirmation.title.empty() ? confirmation.productId : confirmation.title, 0.0f,
                             50.0f, 34, kDepth + 2);
    OverlayWidgets::AddLabel(parent, "Price", confirmation.priceText, 0.0f, -10.0f, 44, kDepth + 2, kPrice);
    OverlayWidgets::AddButton(parent, "Buy", "UI_BTN_YELLOW", "Buy", -140.0f, -115.0f, 230, 84, kDepth + 2,
                              [] { Answer(true); });
    OverlayWidgets::AddButton(parent, "Cancel", "UI_BTN_GRAY", "Cancel", 140.0f, -115.0f, 230, 84, kDepth + 2,
                              [] { Answer(false); });
}

}  // namespace platform
