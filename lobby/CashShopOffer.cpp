/*
 * Shows a choice popup that leads to the crystal or gold cash shop. The callbacks outlive the call
 * to Show, so they hold Refs to the owner and lobby and test them before use.
 */
#include "lobby/CashShopOffer.h"

#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "lobby/LobbyMain.h"

namespace game {

void CashShopOffer::Show(GoodsType type, platform::Component& owner, bool& flag, LobbyMain& lobby) {
    const platform::Ref<platform::Component> alive(owner);
    const platform::Ref<LobbyMain> lobbyRef(lobby);
    // A raw pointer that keeps nothing alive: the flag must live as long as the owner, whose Ref
    // is tested before the flag is read.
    bool* const ownerFlag = &flag;
    LobbyPopup::SetChoosePopup(
        TableMgr::LocalizeString(kTextKey),
        [alive, lobbyRef, ownerFlag, type] {
            if (!alive) {
                return;
            }
            // A confirm while the flag is false only raises it; the shop opens on a confirm that
            // finds it true.
            if (!*ownerFlag) {
                *ownerFlag = true;
                return;
            }
            LobbyPopup::Hide();
            if (LobbyMain* target = lobbyRef.Get()) {
                if (type == GoodsType::Crystal) {
                    target->ClickCashCrystal();
                } else {
                    target->ClickCashGold();
                }
            }
            *ownerFlag = false;
        },
        [alive, ownerFlag] {
            LobbyPopup::Hide();
            if (alive) {
                *ownerFlag = false;
            }
        });
}

}  // namespace game
