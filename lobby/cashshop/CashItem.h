#pragma once

#include "foundation/table/ShopTypes.h"
#include "foundation/ui/UILabelGroupControl.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "services/store/PriceInfo.h"

#include <string>
#include <string_view>

namespace game {

// One pack of the cash shop: its picture, the amount it gives and its price, crystals for a gold
// pack and the store's price text for a crystal pack.
class CashItem : public platform::Component {
public:
    // Filled by the purchase manager once the store is up; keyed by product id.
    using PriceInfo = game::PriceInfo;
    static constexpr std::string_view kCrystalTitle = "Crystal";
    static constexpr std::string_view kGoldTitle = "GOLD";
    static constexpr std::string_view kNoPrice = "Buy";

    platform::Ref<platform::Sprite>     spIcon;
    platform::Ref<platform::Sprite>     spValueIcon;
    platform::Ref<platform::Label>      lbTitle;
    platform::Ref<platform::Label>      lbValue;
    platform::Ref<platform::Label>      lbBuyValue;
    platform::Ref<platform::Button>     button;
    platform::Ref<UILabelGroupControl>  lbCurrency;
    std::string         ID;

    // value and buyValue as decimal texts, as the cash table gives them.
    void                SetItem(GoodsType type, std::string_view id, std::string_view iconName, std::string_view value,
                                std::string_view buyValue);
    void                SetButtonEnabled(bool enabled) const;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    void                SetCrystalPack(std::string_view value);
    void                SetGoldPack(std::string_view value, std::string_view buyValue);
};

}  // namespace game
