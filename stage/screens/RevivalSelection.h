#pragma once

#include "combat/player/PlayerCharacter.h"
#include "foundation/table/ShopTypes.h"
#include "foundation/ui/LobbyMono.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "services/ads/AdsResult.h"

#include <functional>
#include <string_view>
#include <utility>

namespace game {

class PopupStack;

// The popup offered when the player dies with revivals left: revive for gold, for crystals or
// for free, watch a video for crystals, or skip. It sits on the HUD's popup stack while open and
// opens the scene's cash shop (sent "SetShop" with the page and its close action) when the
// player is short.
//
// Every way out that has not revived the player (skip, the back key) ends the run with the
// result screen, so a closed popup never leaves the player lying dead.
class RevivalSelection : public LobbyMono {
public:
    using CashShopPage = std::pair<GoodsType, std::function<void()>>;
    static constexpr int              kCrystalPrice = 100;
    static constexpr int              kGoldPrice = 500;
    static constexpr std::string_view kShortOfGoodsKey = "OI2A";
    static constexpr std::string_view kNoNetworkKey = "nwCH";
    static constexpr std::string_view kNoVideoKey = "adCH";
    static constexpr std::string_view kRewardIcon = "UI_SHOP_CRYSTAL_01";

    platform::Ref<platform::GameObject> cashShop;   // none: the HUD's
    platform::Ref<platform::Button>     btFree;
    platform::Ref<UILabelGroupControl>  lbTitle;
    platform::Ref<UILabelGroupControl>  lbCrystal;
    platform::Ref<UILabelGroupControl>  lbGold;
    platform::Ref<platform::Label>      lbCount;
    platform::Ref<platform::Label>      lbGoldHealth;
    platform::Ref<platform::Label>      lbCrystalHealth;
    platform::Ref<platform::Label>      lbFreelHealth;
    platform::Ref<platform::Label>      lbGoldInvincibleCount;
    platform::Ref<platform::Label>      lbCrystalInvincibleCount;
    platform::Ref<platform::Label>      lbFreelInvincibleCount;
    platform::Ref<platform::Label>      lbCrystalArmoredCount;
    platform::Ref<platform::Label>      lbFreelArmoredCount;
    platform::Ref<platform::Label>      lbCrystalValue;
    platform::Ref<platform::Label>      lbGoldValue;
    platform::Ref<platform::Label>      lbJump;
    platform::Ref<platform::Label>      lbADReward;
    int                 crystal = kCrystalPrice;
    int                 gold = kGoldPrice;
    bool                isRevivalSelection = false;   // a revival was chosen during this opening

    // Each opening: the player's totals, nothing chosen yet.
    void                ShowRevivalSelection();

    // Bound to the popup's buttons.
    void                ClickFree();
    void                ClickGold();
    void                ClickCrystal();
    void                ClickJump();
    void                ClickShowRewardAds();
    // The close of the cash shop opened from here.
    void                ClickCashShopClocse();
    // The free revive's answer, whatever the ad did.
    void                ADResult();

    void                Close(PopupStack& popupMono) override;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;

private:
    using RevivalType = PlayerCharacter::RevivalType;

    void                RegisterEntries();
    void                FillTexts() const;
    void                ShowTotals() const;
    void                Pay(GoodsType type, int price, RevivalType revival);
    void                Revive(RevivalType revival);
    platform::GameObject* CashShop() const;
    void                OfferCashShop(GoodsType page);
    void                OpenCashShop(GoodsType page);
    void                CloseOnHudStack();
    void                OnAdCallback(AdsResult result);
    platform::Routine   RewardRoutine(bool success);
    void                GrantVideoCrystals();
    bool                IsShown() const;
};

}  // namespace game
