#pragma once

#include "foundation/table/ShopTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace game {

class LobbyMain;

// The OK/Cancel box shown when the player cannot pay. OK acts on every second press: the first
// only sets the owner's flag, the second hides the box and opens the cash shop on the page of
// the missing currency. Cancel (and the back key) hides the box and clears the flag.
class CashShopOffer {
public:
    static constexpr std::string_view kTextKey = "OI2A";

                        CashShopOffer() = delete;

    // `flag` is the owner's isGaudeCashShop; it is used only while the owner lives.
    static void         Show(GoodsType type, platform::Component& owner, bool& flag, LobbyMain& lobby);
};

}  // namespace game
