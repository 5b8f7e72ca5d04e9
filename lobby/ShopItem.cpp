/*
 * Fills one shop tile and keeps its look in step with its lock state. A setter runs Fill first,
 * then places a model or shows an icon, and applies the lock through SetLock. The materials of the
 * placed model are kept in the tile, so a later SetLock can change the look without placing the
 * model again. While the tile is unlocked, Update copies the shop's shared rotation to the turning
 * node.
 */
#include "lobby/ShopItem.h"

#include "combat/run/PlayerMgr.h"
#include "combat/weapon/Item.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "lobby/ItemShop.h"
#include "lobby/RunItemIcon.h"
#include "lobby/ShopModelLook.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace game {
namespace {

// Takes out each "_gray", wherever it stands. The search resumes where the last one was erased, so
// neighbours are caught too: "a_gray_gray" becomes "a_gray" and then "a".
std::string WithoutGray(std::string name) {
    for (std::size_t at = name.find(ShopItem::kGray); at != std::string::npos; at = name.find(ShopItem::kGray, at)) {
        name.erase(at, ShopItem::kGray.size());
    }
    return name;
}

// Null when the badge object is unset and also when it carries no Sprite, so one check covers
// both.
platform::Sprite* BadgeOf(const platform::Ref<platform::GameObject>& badge) {
    platform::GameObject* object = badge.Get();
    return object != nullptr ? object->GetComponent<platform::Sprite>() : nullptr;
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

}  // namespace

void ShopItem::Awake() {
    // A toggle or button that is already set is kept; otherwise the one on the tile's own object
    // is used.
    if (!toggle) {
        toggle = GetComponent<platform::Toggle>();
    }
    if (!button) {
        button = GetComponent<platform::Button>();
    }
    // Update turns the parent of the character mount, so the mount keeps its own local rotation.
    // With no target set, Update turns nothing.
    if (platform::Transform* character = tfCharacter.Get()) {
        targetTransform = character->Parent();
    }
}

// Hides both icons, so it has to run before a setter shows the one it needs. It leaves the model
// and its materials alone.
void ShopItem::Fill(ItemShop& shop, int newIndex, std::string_view id) {
    index = newIndex;
    itemShop = platform::Ref<ItemShop>(shop);
    value = std::string(id);
    if (platform::Sprite* icon = itemIcon.Get()) {
        icon->GetGameObject().SetActive(false);
    }
    SetActive(abillityIcon, false);
}

void ShopItem::JoinRadioGroup(bool selected) const {
    if (platform::Toggle* own = toggle.Get()) {
        own->group = kRadioGroup;
        own->Set(selected, false);
    }
}

void ShopItem::SetWeapon(ItemShop& shop, int newIndex, std::string_view modelName, std::string_view weaponId, bool locked,
                         bool selected) {
    Fill(shop, newIndex, weaponId);
    if (platform::Transform* mount = tfWeapon.Get()) {
        if (platform::GameObject* placed = ShopModelLook::Place(ResourceMgr::GetWeapon(modelName), *mount,
                                                                ShopModelLook::Fitting::Weapon, modelName)) {
            model = platform::Ref<platform::GameObject>(placed);
            ShopModelLook::RemoveBehaviour<Item>(*placed);
            // Stored before SetLock runs, because SetLock writes the lock look into this list and
            // would otherwise miss the new model.
            materials = ShopModelLook::ApplyShader(*placed, false);
        }
    }
    SetLock(locked);
    JoinRadioGroup(selected);
}

void ShopItem::SetCharacter(ItemShop& shop, int newIndex, std::string_view skinId, bool locked, bool selected) {
    Fill(shop, newIndex, skinId);
    if (platform::Transform* mount = tfCharacter.Get()) {
        if (platform::GameObject* placed = ShopModelLook::Place(ResourceMgr::GetCharacterSkin(skinId), *mount,
                                                                ShopModelLook::Fitting::Character, skinId)) {
            model = platform::Ref<platform::GameObject>(placed);
            // With true, only skinned mesh renderers get the shop shader; plain meshes on the
            // model keep theirs.
            materials = ShopModelLook::ApplyShader(*placed, true);
            if (platform::Animator* animator = placed->GetComponentInChildren<platform::Animator>(true);
                animator != nullptr && !shop.characterDefaultAnim.empty()) {
                animator->SetController(shop.characterDefaultAnim);
            }
        }
    }
    // The lock goes first: ShowAbilityBadge reads isLock to choose between the normal and the gray
    // badge.
    SetLock(locked);
    ShowAbilityBadge(skinId);
    JoinRadioGroup(selected);
}

void ShopItem::SetPet(ItemShop& shop, int newIndex, std::string_view petId, bool locked, bool selected) {
    Fill(shop, newIndex, petId);
    if (platform::Transform* mount = tfPet.Get()) {
        if (platform::GameObject* placed =
                ShopModelLook::Place(ResourceMgr::GetPet(petId), *mount, ShopModelLook::Fitting::Pet, petId)) {
            model = platform::Ref<platform::GameObject>(placed);
            // A picture of the pet: no AI, no agent, nothing that would walk off the tile.
            PlayerMgr::StripToDisplayModel(*placed);
            materials = ShopModelLook::ApplyShader(*placed, true);
        }
    }
    SetLock(locked);
    JoinRadioGroup(selected);
}

// The model name is ignored, as a run item shows a sprite and places no model.
void ShopItem::SetItem(ItemShop& shop, int newIndex, std::string_view, std::string_view itemId) {
    Fill(shop, newIndex, itemId);
    if (platform::Sprite* icon = itemIcon.Get()) {
        icon->GetGameObject().SetActive(true);
        // An id without a sprite leaves the icon's present sprite name in place.
        if (const std::string_view sprite = RunItemIcon::SpriteOf(itemId); !sprite.empty()) {
            icon->spriteName = std::string(sprite);
        }
    }
    SetLock(false);
    if (platform::Toggle* own = toggle.Get()) {
        own->group = 0;
    }
}

void ShopItem::SetSkill(ItemShop& shop, int newIndex, std::string_view modelName, std::string_view skillId) {
    Fill(shop, newIndex, skillId);
    if (platform::Transform* mount = tfSkill.Get()) {
        if (platform::GameObject* placed = ShopModelLook::Place(ResourceMgr::GetSkillShopModel(modelName), *mount,
                                                                ShopModelLook::Fitting::Skill, modelName)) {
            model = platform::Ref<platform::GameObject>(placed);
            materials = ShopModelLook::ApplyShader(*placed, false);
        }
    }
    // Joins the group without touching the toggle's state, as this setter has no selected
    // argument.
    if (platform::Toggle* own = toggle.Get()) {
        own->group = kRadioGroup;
    }
    SetLock(false);
}

// Needs a shop row for the skin, a skill id in that row, an ability for that id and a badge
// sprite. If one is missing, the badge stays hidden as Fill left it.
void ShopItem::ShowAbilityBadge(std::string_view skinId) {
    const ShopBuyInfo* row = TableMgr::GetShopBuyInfoForName(BuyType::Character, skinId);
    if (row == nullptr || row->skillid.empty()) {
        return;
    }
    const AbilityInfo* ability = TableMgr::GetAbilityInfo(row->skillid);
    platform::Sprite* badge = BadgeOf(abillityIcon);
    if (ability == nullptr || badge == nullptr) {
        return;
    }
    // For a locked skin, an ability icon named "Fire" is shown as "Fire_gray".
    badge->spriteName = ability->iconName + (isLock ? std::string(kGray) : std::string());
    SetActive(abillityIcon, true);
}

// Looks for the mark before changing the name, so the same call can be repeated: "Fire" grayed
// twice is still "Fire_gray", and clearing it gives "Fire" again.
void ShopItem::SetBadgeGray(bool gray) const {
    platform::Sprite* badge = BadgeOf(abillityIcon);
    if (badge == nullptr) {
        return;
    }
    const bool isGray = badge->spriteName.find(kGray) != std::string::npos;
    if (gray && !isGray) {
        badge->spriteName += kGray;
    } else if (!gray && isGray) {
        badge->spriteName = WithoutGray(badge->spriteName);
    }
}

// Brings the flag, materials, lock mark and badge into line together, so set the lock through here
// and not through isLock alone. A tile with no materials, lock object or badge skips that step.
void ShopItem::SetLock(bool locked) {
    isLock = locked;
    ShopModelLook::SetLocked(materials, locked);
    SetActive(lockObject, locked);
    SetBadgeGray(locked);
}

void ShopItem::Enable() {
    if (platform::Toggle* own = toggle.Get()) {
        own->SetEnabled(true);
    }
    if (platform::Button* own = button.Get()) {
        own->SetEnabled(true);
    }
}

void ShopItem::Disable() {
    if (platform::Toggle* own = toggle.Get()) {
        own->SetEnabled(false);
    }
    if (platform::Button* own = button.Get()) {
        own->SetEnabled(false);
    }
}

bool ShopItem::IsToggled() const {
    const platform::Toggle* own = toggle.Get();
    return own != nullptr && own->Value();
}

void ShopItem::SetToggle(bool on) const {
    if (platform::Toggle* own = toggle.Get()) {
        own->SetValue(on);
    }
}

// Gives the name even while the badge is hidden. The static empty string keeps the returned
// reference valid when there is no badge.
const std::string& ShopItem::BadgeSprite() const {
    static const std::string none;
    const platform::Sprite* badge = BadgeOf(abillityIcon);
    return badge != nullptr ? badge->spriteName : none;
}

// The rotation is assigned, not added, so unlocked tiles of one shop face the same way no matter
// when they were made. A locked tile keeps the rotation it last had.
void ShopItem::Update() {
    if (isLock) {
        return;
    }
    const ItemShop* shop = itemShop.Get();
    platform::Transform* turning = targetTransform.Get();
    if (shop != nullptr && turning != nullptr) {
        turning->SetLocalRotation(shop->objectRotationOffset);
    }
}

// The toggle and button are not read here; Awake finds them.
void ShopItem::ReadFields(const platform::FieldReader& fields) {
    fields.Read("lockObject", lockObject);
    fields.Read("abillityIcon", abillityIcon);
    fields.Read("tfCharacter", tfCharacter);
    fields.Read("tfWeapon", tfWeapon);
    fields.Read("tfPet", tfPet);
    fields.Read("tfItem", tfItem);
    fields.Read("tfSkill", tfSkill);
    fields.Read("itemIcon", itemIcon);
}

}  // namespace game
