#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The lobby's three run-item slots: each shows the icon of one chosen run item.
class SelectionItem : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> itemSlots;
    std::vector<platform::Ref<platform::Sprite>>    itemIcons;
    std::vector<std::string>                        infos;

    void                SetItemSprite(std::string_view spriteName, int slot);
    void                RemoveItem(int slot);

    // The slot's icon while it is shown, else the empty text.
    std::string         ShownSprite(int slot) const;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Sprite*   Icon(int slot) const;
};

}  // namespace game
