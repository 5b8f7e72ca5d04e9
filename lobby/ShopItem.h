#pragma once

#include "foundation/table/ShopTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Toggle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ItemShop;

// One tile of a shop list: a turning model of a weapon, skin, pet or skill (a run item shows an
// icon), a lock mark while the thing is not owned, and a skin's ability badge.
class ShopItem : public platform::Component {
public:
    static constexpr int    kRadioGroup = 1;
    static constexpr std::string_view kGray = "_gray";

    platform::Ref<platform::GameObject> lockObject;
    platform::Ref<platform::GameObject> abillityIcon;
    platform::Ref<platform::Transform>  tfCharacter;
    platform::Ref<platform::Transform>  tfWeapon;
    platform::Ref<platform::Transform>  tfPet;
    platform::Ref<platform::Transform>  tfItem;
    platform::Ref<platform::Transform>  tfSkill;
    platform::Ref<platform::Toggle>     toggle;
    platform::Ref<platform::Button>     button;
    int                 index = 0;
    std::string         shopID;
    std::string         value;
    bool                isLock = false;
    platform::Ref<platform::Sprite>     itemIcon;
    std::vector<std::shared_ptr<platform::Material>> materials;
    platform::Ref<platform::Transform>  targetTransform;
    platform::Ref<ItemShop>             itemShop;

    void                SetWeapon(ItemShop& shop, int newIndex, std::string_view modelName, std::string_view weaponId,
                                  bool locked, bool selected);
    void                SetCharacter(ItemShop& shop, int newIndex, std::string_view skinId, bool locked, bool selected);
    void                SetPet(ItemShop& shop, int newIndex, std::string_view petId, bool locked, bool selected);
    void                SetItem(ItemShop& shop, int newIndex, std::string_view modelName, std::string_view itemId);
    void                SetSkill(ItemShop& shop, int newIndex, std::string_view modelName, std::string_view skillId);
    void                SetShopID(std::string_view rowId) { shopID = std::string(rowId); }
    void                SetLock(bool locked);
    // Switch the toggle and the button on or off.
    void                Enable();
    void                Disable();

    // The toggle's state, false when the tile has none.
    bool                IsToggled() const;
    void                SetToggle(bool on) const;
    // The model placed in the tile's mount, or none.
    platform::GameObject* Model() const { return model.Get(); }
    const std::string&  BadgeSprite() const;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Update() override;

private:
    void                Fill(ItemShop& shop, int newIndex, std::string_view id);
    void                JoinRadioGroup(bool selected) const;
    void                ShowAbilityBadge(std::string_view skinId);
    void                SetBadgeGray(bool gray) const;

    platform::Ref<platform::GameObject> model;
};

}  // namespace game
