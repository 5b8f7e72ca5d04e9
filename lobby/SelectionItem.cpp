/*
 * Shows and hides the icons of numbered slots. Mounts and icons are separate lists with separate
 * range checks. The icon's active flag marks what is shown: SetItemSprite turns it on, RemoveItem
 * turns it off and ShownSprite reads it.
 */
#include "lobby/SelectionItem.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

namespace game {

void SelectionItem::Awake() {
    // RemoveItem checks a slot against itemSlots alone before it indexes infos, so both need the
    // same length.
    infos.assign(itemSlots.size(), std::string());
    for (const platform::Ref<platform::Sprite>& icon : itemIcons) {
        if (icon) {
            icon->GetGameObject().SetActive(false);
        }
    }
}

// A slot out of range is logged; an unset icon gives null without a log.
platform::Sprite* SelectionItem::Icon(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(itemIcons.size())) {
        platform::Log::Errorf("SelectionItem: no slot {}", slot);
        return nullptr;
    }
    return itemIcons[static_cast<std::size_t>(slot)].Get();
}

void SelectionItem::SetItemSprite(std::string_view spriteName, int slot) {
    if (platform::Sprite* icon = Icon(slot)) {
        icon->GetGameObject().SetActive(true);
        icon->spriteName = std::string(spriteName);
    }
}

void SelectionItem::RemoveItem(int slot) {
    if (slot >= 0 && slot < static_cast<int>(itemSlots.size())) {
        platform::Transform* mount = itemSlots[static_cast<std::size_t>(slot)].Get();
        if (mount != nullptr && mount->ChildCount() > 0) {
            platform::Object::Destroy(&mount->GetChild(0)->GetGameObject());
            infos[static_cast<std::size_t>(slot)].clear();
        }
    }
    // Done even if the mount was empty, since SetItemSprite shows an icon without putting anything
    // under the mount.
    if (platform::Sprite* icon = Icon(slot); icon != nullptr && icon->GetGameObject().ActiveSelf()) {
        icon->GetGameObject().SetActive(false);
    }
}

std::string SelectionItem::ShownSprite(int slot) const {
    // Checked here instead of through Icon, so asking about a missing slot logs nothing.
    if (slot < 0 || slot >= static_cast<int>(itemIcons.size())) {
        return {};
    }
    const platform::Sprite* icon = itemIcons[static_cast<std::size_t>(slot)].Get();
    return icon != nullptr && icon->GetGameObject().ActiveSelf() ? icon->spriteName : std::string();
}

void SelectionItem::ReadFields(const platform::FieldReader& fields) {
    fields.Read("itemSlots", itemSlots);
    fields.Read("itemIcons", itemIcons);
}

}  // namespace game
