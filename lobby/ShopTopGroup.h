#pragma once

#include "foundation/table/ShopTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

#include <string_view>

namespace game {

// The bar above the shop lists: the buy button with its currency and price, or the reset
// button, and the explanation of the pressed tile.
class ShopTopGroup : public platform::Component {
public:
    static constexpr std::string_view kResetKey = "lwOe";
    static constexpr std::string_view kGoldIcon = "UI_BTN_ICON_GOLD";
    static constexpr std::string_view kCrystalIcon = "UI_BTN_ICON_CRYSTAL";

    platform::Ref<platform::GameObject> goItemBuy;
    platform::Ref<platform::GameObject> goExplanation;
    platform::Ref<platform::GameObject> goBtBuy;
    platform::Ref<platform::GameObject> goBtReset;
    platform::Ref<platform::Sprite>     spBuyButtonIcon;
    platform::Ref<platform::Label>      lbBuyValue;
    platform::Ref<platform::Label>      lbEx;
    platform::Ref<platform::Label>      lbReset;
    platform::Ref<platform::Grid>       grid;
    platform::Ref<platform::Widget>     explanationWidget;
    float               explanationTime = 3.0f;
    float               explanationHideTime = 0.3f;
    bool                _isShowButton = true;
    bool                _isShowExplanation = true;
    GoodsType           currentButtonType = GoodsType::None;

    bool                isShowButton() const { return _isShowButton; }
    void                SetIsShowButton(bool show);
    bool                isShowExplanation() const { return _isShowExplanation; }
    void                SetIsShowExplanation(bool show);

    // The buy button in a currency (with the price text when not empty), or the reset button
    // for GoodsType::None.
    void                ShowButton(GoodsType type, std::string_view price);
    void                HideButton();
    void                ShowExplanation(std::string_view text);
    void                HideAll();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                OnEnable() override;
    void                Start() override;
    void                OnDisable() override;

private:
    void                ShowResetLabel() const;
    void                Reposition() const;
};

}  // namespace game
