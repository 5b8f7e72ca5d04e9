/*
 * Fills the widgets of one shop row from the texts its creator hands in. SetItem stores the id and
 * the icon, then branches on the currency: a crystal row looks its price up in the shared price
 * map by that id, while a gold row shows the price text it was given. The icon, currency and
 * button references are tested before use, so a row without them still fills the rest.
 */
#include "lobby/cashshop/CashItem.h"

#include "foundation/ui/WidgetRefs.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/SpriteTable.h"

namespace game {

using widget_refs::SetText;

void CashItem::Awake() {
    // A button linked in the fields wins; the one on the row's own object is only the fallback.
    if (!button) {
        button = GetComponent<platform::Button>();
    }
}

void CashItem::SetItem(GoodsType type, std::string_view id, std::string_view iconName, std::string_view value,
                       std::string_view buyValue) {
    // Set before the branch below, because SetCrystalPack finds the price by ID.
    ID = std::string(id);
    if (platform::Sprite* icon = spIcon.Get()) {
        icon->spriteName = std::string(iconName);
        // The template's size stands for a picture the sprite table does not size.
        if (platform::SpriteTable::Find(icon->atlasName, icon->spriteName)) {
            icon->MakePixelPerfect();
        }
    }
    if (type == GoodsType::Crystal) {
        SetCrystalPack(value);
    } else {
        SetGoldPack(value, buyValue);
    }
}

void CashItem::SetCrystalPack(std::string_view value) {
    SetText(lbTitle, kCrystalTitle);
    if (platform::Sprite* valueIcon = spValueIcon.Get()) {
        valueIcon->GetGameObject().SetActive(false);
    }
    SetText(lbValue, value);
    // Looked up once, here: a row filled before the store's prices arrive keeps kNoPrice and an
    // empty currency until SetItem runs again.
    const auto price = PriceInfo::priceInfos.find(ID);
    const bool priced = price != PriceInfo::priceInfos.end();
    SetText(lbBuyValue, priced ? std::string_view(price->second.strPrice) : kNoPrice);
    if (UILabelGroupControl* currency = lbCurrency.Get()) {
        currency->SetText(priced ? price->second.strCurrency : std::string());
    }
}

void CashItem::SetGoldPack(std::string_view value, std::string_view buyValue) {
    SetText(lbTitle, kGoldTitle);
    // The price is in crystals, so the store currency label has nothing to show.
    if (UILabelGroupControl* currency = lbCurrency.Get()) {
        currency->GetGameObject().SetActive(false);
    }
    SetText(lbValue, value);
    SetText(lbBuyValue, buyValue);
}

void CashItem::SetButtonEnabled(bool enabled) const {
    if (platform::Button* target = button.Get()) {
        target->SetIsEnabled(enabled);
    }
}

void CashItem::ReadFields(const platform::FieldReader& fields) {
    fields.Read("spIcon", spIcon);
    fields.Read("spValueIcon", spValueIcon);
    fields.Read("lbTitle", lbTitle);
    fields.Read("lbValue", lbValue);
    fields.Read("lbBuyValue", lbBuyValue);
    fields.Read("button", button);
    fields.Read("lbCurrency", lbCurrency);
    fields.Read("ID", ID);
}

}  // namespace game
