#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace platform {

class GameObject;
class LocalBilling;
class Transform;

// The local store's confirmation on the desktop: what is bought at what price, with Buy and
// Cancel, over a dimmed screen that takes every other touch.
class PurchaseConfirmView {
public:
    static constexpr std::string_view kName = "PurchaseConfirm";
    static constexpr int kDepth = 200;

    // The installed store when it is this machine's own; otherwise none.
    static LocalBilling* Service();
    static bool         Wanted(const LocalBilling* store);

    // Builds, updates or removes the view under the overlay's root as the purchase stands.
    void                Sync(Transform& root, const LocalBilling* store);

private:
    void                Build(Transform& root, const LocalBilling& store);

    Ref<GameObject>     view;
    std::string         productId;                // the purchase the view was built for
};

}  // namespace platform
