/*
 * Switches a button area and an explanation on and off and fills in their labels and icon. Two
 * flags and the current button type remember what is on display, so objects are touched only when
 * that changes. Awake finds the layout and the widget when they are not set, and Start puts the
 * button pair in the state that belongs to GoodsType::None. ShowButton and ShowExplanation then
 * change the contents and lay out the grid again.
 */
#include "lobby/ShopTopGroup.h"

#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

#include <string>

namespace game {
namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void ShopTopGroup::Awake() {
    // ReadFields does not fill grid or explanationWidget, so they are looked up here unless
    // something else has set them.
    if (!grid) {
        grid = GetComponentInChildren<platform::Grid>(true);
    }
    if (!explanationWidget) {
        if (platform::GameObject* area = goExplanation.Get()) {
            explanationWidget = area->GetComponent<platform::Widget>();
        }
    }
    if (platform::Widget* explanation = explanationWidget.Get()) {
        explanation->SetAlpha(0.0f);
    }
}

void ShopTopGroup::Start() {
    // Matches the initial currentButtonType. ShowButton swaps the pair only on a change of type,
    // so a first call with None relies on this state.
    SetActive(goBtBuy, false);
    SetActive(goBtReset, true);
}

void ShopTopGroup::OnEnable() {
    ShowResetLabel();
}

void ShopTopGroup::OnDisable() {
    SetIsShowExplanation(false);
}

void ShopTopGroup::ShowResetLabel() const {
    if (platform::Label* label = lbReset.Get()) {
        label->SetText(TableMgr::LocalizeString(kResetKey));
    }
}

void ShopTopGroup::Reposition() const {
    if (platform::Grid* layout = grid.Get()) {
        layout->Reposition();
    }
}

void ShopTopGroup::SetIsShowButton(bool show) {
    // Compares with the flag, not with the object itself. The flag starts true, so the object is
    // expected to start active: the first hide acts, a show before it does nothing.
    if (show != _isShowButton) {
        _isShowButton = show;
        SetActive(goItemBuy, show);
    }
}

void ShopTopGroup::SetIsShowExplanation(bool show) {
    if (show != _isShowExplanation) {
        _isShowExplanation = show;
        SetActive(goExplanation, show);
    }
}

void ShopTopGroup::ShowButton(GoodsType type, std::string_view price) {
    SetIsShowButton(true);
    // A new price in the same currency skips the swap and changes only the text below.
    if (type != currentButtonType) {
        if (type == GoodsType::None) {
            ShowResetLabel();
            SetActive(goBtBuy, false);
            SetActive(goBtReset, true);
        } else {
            SetActive(goBtReset, false);
            SetActive(goBtBuy, true);
            if (platform::Sprite* icon = spBuyButtonIcon.Get()) {
                // Every type other than Crystal that gets here shows the gold icon.
                icon->spriteName = std::string(type == GoodsType::Crystal ? kCrystalIcon : kGoldIcon);
            }
        }
        currentButtonType = type;
    }
    // An empty price leaves the previous text in place.
    if (!price.empty()) {
        if (platform::Label* label = lbBuyValue.Get()) {
            label->SetText(std::string(price));
        }
    }
    // Comes after the objects are switched, so the grid is laid out for the final state.
    Reposition();
}

void ShopTopGroup::HideButton() {
    SetIsShowButton(false);
}

void ShopTopGroup::ShowExplanation(std::string_view text) {
    if (platform::Label* label = lbEx.Get()) {
        label->SetText(std::string(text));
    }
    SetIsShowExplanation(true);
    Reposition();
    // Undoes the zero alpha from Awake. Hiding works through the object's active state, so the
    // alpha then stays at 1.
    if (platform::Widget* explanation = explanationWidget.Get()) {
        explanation->SetAlpha(1.0f);
    }
}

void ShopTopGroup::HideAll() {
    SetIsShowButton(false);
    SetIsShowExplanation(false);
}

void ShopTopGroup::ReadFields(const platform::FieldReader& fields) {
    fields.Read("goItemBuy", goItemBuy);
    fields.Read("goExplanation", goExplanation);
    fields.Read("goBtBuy", goBtBuy);
    fields.Read("goBtReset", goBtReset);
    fields.Read("spBuyButtonIcon", spBuyButtonIcon);
    fields.Read("lbBuyValue", lbBuyValue);
    fields.Read("lbEx", lbEx);
    fields.Read("lbReset", lbReset);
    fields.Read("explanationTime", explanationTime);
    fields.Read("explanationHideTime", explanationHideTime);
}

}  // namespace game
