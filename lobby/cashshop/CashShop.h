#pragma once

#include "foundation/table/ShopTypes.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollView.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

class CashItem;
class LobbyMain;

// The popup that sells the currencies: gold packs for crystals inside the game, crystal packs for
// money through the store. Each page opening asks the store for purchases the player paid for but
// has not received yet. Shown in the lobby and in the game scene.
//
// The purchase manager grants a store purchase's crystals and saves them before it tells this
// popup; the popup only shows the outcome. Gold packs it pays out itself, writing the profile.
//
// Called by name: "SetShop" with a GoodsType, or with a Page when an action should run once the
// popup closes (the game scene's HUD); "ClickClose" and "OnClickPurchaseInfoButton" (its buttons).
class CashShop : public LobbyMono {
public:
    using Page = std::pair<GoodsType, std::function<void()>>;

    // The pending purchase; buyValue is the crystal price of a gold pack, -1 for a crystal pack.
    struct SelectionInfo {
        GoodsType       type = GoodsType::Gold;
        std::string     id;
        int             value = 0;
        int             buyValue = -1;
    };

    static constexpr std::string_view kNoNetworkKey = "OUXL";
    static constexpr std::string_view kNotEnoughKey = "OI2A";
    static constexpr std::string_view kBoughtKey = "w4ma";
    static constexpr std::string_view kCancelledKey = "lwOe";
    static constexpr std::string_view kFailedKey = "dFYN";
    static constexpr std::string_view kRestoredKey = "YsiN";
    static constexpr std::string_view kCrystalTitle = "CRYSTAL";
    static constexpr std::string_view kGoldTitle = "GOLD";
    static constexpr int    kKoreanLanguage = 0;
    // Configuration: the maker's web server that holds the refund-policy page.
    static constexpr std::string_view kRefundServerSetting = "cashShop.refundServer";
    static constexpr std::string_view kRefundPage = "refundkr.html";

    platform::PrefabRef                 baseItem;
    platform::Ref<LobbyMain>            lobbyMian;      // none in the game scene
    platform::Ref<platform::Transform>  tfGoldList;
    platform::Ref<platform::Transform>  tfCrystalList;
    platform::Ref<platform::ScrollView> scrollView;
    platform::Ref<UILabelGroupControl>  lbTitle;
    platform::Ref<platform::GameObject> purchaseInfoObj;
    platform::Ref<CashItem>             selectionItem;
    SelectionInfo                       selectionInfo;
    bool                                isGaudeCashShop = false;
    std::function<void()>               callBack;

    // Opens the page of that currency; the action runs once when the popup closes.
    void                SetShop(GoodsType type, std::function<void()> action);
    void                ClickGoldItem(CashItem& row);
    void                ClickCrystalItem(CashItem& row);
    void                ClickBuyAccept();
    // Backs out of a pending purchase: the pressed row's button works again and the box goes.
    void                ClickBuyCancel();
    void                ClickClose();
    // The back key: the close button's path, also while the ranking borrows this popup's place on
    // the stack and the popup itself is hidden.
    void                Close(PopupStack& popupMono) override;
    void                OnClickPurchaseInfoButton();

    // The purchase manager's answers.
    void                CashBuyResult(bool isBought, const std::string& message);
    void                FailPurchase();
    void                CancelPurchase();
    // The crystals were granted by the purchase manager already.
    void                CashRestoreResult(std::int32_t total);

    // The store's price text read as a number for analytics ("1,200" is 1200, "4,99" is 4.99); 0
    // when there is no number in it.
    static float        PriceAmount(std::string_view priceText);

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                OnEnable() override;
    bool                WantsUpdate() const override { return false; }

private:
    void                RegisterEntries();
    void                MakePage(GoodsType type, const platform::Ref<platform::Transform>& page);
    void                MakeRow(GoodsType type, const std::string& id, platform::Transform& page);
    void                BuyCrystalPack();
    void                BuyGoldPack();
    // The box offering the crystal page; its OK acts on every second press.
    void                OfferCrystalPage();
    void                OpenCrystalPage();
    void                ShowPages(bool gold, bool crystal) const;
    void                Restore();
    static void         Notice(std::string_view text);
    static void         SaveToCloudWhenSignedIn();
};

}  // namespace game
