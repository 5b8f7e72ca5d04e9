/*
 * Fills one ranking row from a run's numbers and ids. A "SetRankingItem" message is unpacked by
 * the handler that Awake registers and goes through the short overload, which picks the skill and
 * items out of the entry, to the long one, which writes the labels and then places models and
 * icons. The placing helpers look their ids up in the tables or resources and give up on their own
 * piece when a mount, id or asset is missing, so the rest of the row is still filled. Awake has to
 * run before the row is filled, because it hides the icon slots that ShowItemIcon turns on again.
 */
#include "lobby/ranking/RankingItem.h"

#include "combat/character/CharacterParts.h"
#include "foundation/profile/RankingInfo.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "foundation/util/CustomMathf.h"
#include "lobby/RunItemIcon.h"
#include "lobby/ShopModelLook.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/render/Renderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Widget.h"

#include <any>
#include <string>
#include <vector>

namespace game {
namespace {

using widget_refs::SetText;

// Which child of the placed model SetModel reads the fitting from. A model with too few children
// for its index keeps the placement that ShopModelLook gave it.
constexpr int kPetFittingChild = 1;
constexpr int kSkillFittingChild = 0;

// Gives an empty view past the end, which the row takes as "none": with two items chosen, index 2
// yields an empty id and the third slot stays hidden. The view points into the vector's own
// string, so the entry must outlive its use.
std::string_view EntryAt(const std::vector<std::string>& ids, std::size_t index) {
    return index < ids.size() ? std::string_view(ids[index]) : std::string_view();
}

// Places the model under the mount, fitted by one of its children: that child's offset is taken
// out and its rotation and scale become the model's.
platform::GameObject* SetModel(const platform::PrefabRef& model, platform::Transform& mount, int childIndex,
                               std::string_view what) {
    platform::GameObject* placed = ShopModelLook::Place(model, mount, ShopModelLook::Fitting::Character, what);
    if (placed == nullptr) {
        return nullptr;
    }
    platform::Transform& placement = placed->GetTransform();
    // The offset is subtracted as it stands, not turned or scaled first: a child at (0, 1.5, 0)
    // under a model placed at the origin moves the model to (0, -1.5, 0).
    if (childIndex < placement.ChildCount()) {
        const platform::Transform& child = *placement.GetChild(childIndex);
        placement.SetLocalPosition(placement.LocalPosition() - child.LocalPosition());
        placement.SetLocalEulerAngles(child.LocalEulerAngles());
        placement.SetLocalScale(child.LocalScale());
    }
    return placed;
}

// A row shows the pet, it must not act as one: only its transform and renderers stay.
void RemoveBehaviours(platform::GameObject& pet) {
    for (platform::Component* component : pet.GetComponents<platform::Component>()) {
        // The cast keeps renderers of whatever derived kind. The transform has to be excepted by
        // address, since it is listed among the components too.
        if (component != &pet.GetTransform() && dynamic_cast<platform::Renderer*>(component) == nullptr) {
            platform::Object::DestroyImmediate(component);
        }
    }
}

}  // namespace

void RankingItem::Awake() {
    spBackground = GetComponent<platform::Sprite>();
    // Slots start hidden, so an empty or unknown item id needs no further work: ShowItemIcon just
    // returns and the slot stays blank.
    for (const platform::Ref<platform::Sprite>* icon : {&tfItem1Icon, &tfItem2Icon, &tfItem3Icon}) {
        if (platform::Sprite* sprite = icon->Get()) {
            sprite->GetGameObject().SetActive(false);
        }
    }
    RegisterMessage("SetRankingItem", [this](const platform::MessageArg& arg) {
        // The pointer form of any_cast gives null for another type instead of throwing. The match
        // is exact, so a sender must pack an Entry itself and not merely something convertible to
        // one.
        if (const Entry* entry = std::any_cast<Entry>(&arg)) {
            SetRankingItem(entry->first, entry->second);
        } else {
            platform::Log::Error("RankingItem: SetRankingItem needs a rank and a ranking entry");
        }
    });
}

void RankingItem::SetRankingItem(std::int32_t rank, const RankingInfo& entry) {
    SetRankingItem(rank, entry.waveCount, entry.enemyCount, entry.score, entry.equipCharacterSkin, entry.equipWeaponID,
                   entry.equipPet, EntryAt(entry.selectSkill, 0), EntryAt(entry.selectItem, 0),
                   EntryAt(entry.selectItem, 1), EntryAt(entry.selectItem, 2));
}

void RankingItem::SetRankingItem(std::int32_t rank, std::int32_t wave, std::int32_t kill, std::int32_t point,
                                 std::string_view skinId, std::string_view weaponId, std::string_view petId,
                                 std::string_view skillId, std::string_view itemId1, std::string_view itemId2,
                                 std::string_view itemId3) {
    SetRank(rank);
    SetText(lbWave, std::to_string(wave));
    SetText(lbKill, std::to_string(kill));
    SetText(lbPoint, std::to_string(point));
    PlaceCharacter(skinId, weaponId);
    // An empty pet or skill id is an ordinary "none" and is stopped here; passed on, it would
    // reach the table lookup, whose miss is logged as a warning.
    if (!petId.empty()) {
        PlacePet(petId);
    }
    if (!skillId.empty()) {
        PlaceSkill(skillId);
    }
    ShowItemIcon(tfItem1Icon, itemId1);
    ShowItemIcon(tfItem2Icon, itemId2);
    ShowItemIcon(tfItem3Icon, itemId3);
}

platform::Color RankingItem::RankColor() {
    return CustomMathf::IntToColor(144, 167, 183, 255);
}

// Alternates by parity: rank 2 gets (61, 79, 101) and rank 3 gets (43, 55, 71). SetRank asks only
// for ranks from 2 up.
platform::Color RankingItem::BackgroundColor(std::int32_t rank) {
    return rank % 2 != 0 ? CustomMathf::IntToColor(43, 55, 71, 255) : CustomMathf::IntToColor(61, 79, 101, 255);
}

// Three cases: below 1 the badge is hidden and nothing else changes; 1 writes the number and keeps
// the template's look; from 2 up the number is written and the row is also shifted, recoloured and
// shrunk. Each reference is checked separately, so a template lacking one part still gets the
// others.
void RankingItem::SetRank(std::int32_t rank) const {
    platform::GameObject* badge = goRank.Get();
    if (badge == nullptr) {
        return;
    }
    if (rank < 1) {
        badge->SetActive(false);
        return;
    }
    badge->SetActive(true);
    if (UILabelGroupControl* number = rankLabelGroup.Get()) {
        number->SetText(std::to_string(rank));
    }
    if (rank == 1) {
        return;  // the first keeps the template's look
    }
    if (const UILabelGroupControl* number = rankLabelGroup.Get()) {
        if (platform::Widget* widget = number->GetGameObject().GetComponent<platform::Widget>()) {
            widget->leftAnchor.absolute = kNarrowRankOffset;
        }
    }
    if (platform::Label* label = lbRank.Get()) {
        label->SetColor(RankColor());
    }
    if (platform::Sprite* background = spBackground.Get()) {
        background->SetColor(BackgroundColor(rank));
    }
    if (platform::Transform* content = tfWidget.Get()) {
        content->SetLocalScale(platform::Vector3(0.9f, 0.9f, 1.0f));
    }
}

void RankingItem::PlaceCharacter(std::string_view skinId, std::string_view weaponId) const {
    platform::Transform* mount = tfCharacter.Get();
    if (mount == nullptr) {
        return;
    }
    platform::GameObject* character =
        ShopModelLook::Place(ResourceMgr::GetCharacterSkin(skinId), *mount, ShopModelLook::Fitting::Character, skinId);
    if (character == nullptr) {
        return;
    }
    // Overrides whatever position Place chose, so the character stands exactly on the mount. The
    // weapon comes afterwards because it hangs from a hand inside this model.
    character->GetTransform().SetLocalPosition(platform::Vector3());
    PlaceWeapon(*character, weaponId);
}

// Works from the table entry to the hand, the model and then the animation. An unknown weapon or a
// missing hand ends it before the animator is touched, so the character keeps the controller it
// came with. A weapon model that cannot be placed does not end it: the pose is still set.
void RankingItem::PlaceWeapon(platform::GameObject& character, std::string_view weaponId) const {
    const WeaponInfo* weapon = TableMgr::GetWeaponInfo(weaponId);
    if (weapon == nullptr) {
        platform::Log::Warningf("RankingItem: unknown weapon '{}'; the character stands without it", weaponId);
        return;
    }
    platform::Transform* hand = CharacterParts::GetParts(character, kRightHand);
    if (hand == nullptr) {
        platform::Log::Warningf("RankingItem: the skin '{}' has no right hand", character.Name());
        return;
    }
    if (platform::GameObject* placed = ShopModelLook::Place(ResourceMgr::GetWeapon(weapon->modelName), *hand,
                                                            ShopModelLook::Fitting::Character, weapon->modelName)) {
        placed->GetTransform().SetLocalEulerAngles(platform::Vector3(0.0f, 0.0f, 180.0f));
    }
    platform::Animator* animator = character.GetComponentInChildren<platform::Animator>(true);
    const platform::PrefabRef asset = ResourceMgr::GetAnimatorController(weapon->aniControllerName);
    if (animator == nullptr || !asset) {
        return;
    }
    // FromJson takes text, so the asset's parsed tree is written out again first. If no controller
    // comes back, the animator is left as it was.
    if (auto controller = platform::AnimatorController::FromJson(asset->Root().dump(), weapon->aniControllerName)) {
        animator->SetController(std::move(controller));
        // One frame's step puts the model in the weapon's pose.
        animator->Advance(platform::Time::DeltaTime());
    }
}

void RankingItem::PlacePet(std::string_view petId) const {
    platform::Transform* mount = tfPet.Get();
    if (mount == nullptr) {
        return;
    }
    if (TableMgr::GetPetInfo(petId) == nullptr) {
        platform::Log::Warningf("RankingItem: unknown pet '{}' left out", petId);
        return;
    }
    if (platform::GameObject* pet = SetModel(ResourceMgr::GetPet(petId), *mount, kPetFittingChild, petId)) {
        RemoveBehaviours(*pet);
    }
}

void RankingItem::PlaceSkill(std::string_view skillId) const {
    platform::Transform* mount = tfSkill.Get();
    const SkillInfo* skill = TableMgr::GetSkillInfo(skillId);
    // A missing mount is reported with the same warning as an unknown skill, whereas PlacePet
    // passes over a missing mount silently.
    if (mount == nullptr || skill == nullptr) {
        platform::Log::Warningf("RankingItem: skill '{}' left out", skillId);
        return;
    }
    SetModel(ResourceMgr::GetSkillShopModel(skill->modelName), *mount, kSkillFittingChild, skill->modelName);
}

void RankingItem::ShowItemIcon(const platform::Ref<platform::Sprite>& icon, std::string_view itemId) {
    platform::Sprite* sprite = icon.Get();
    if (sprite == nullptr || itemId.empty()) {
        return;
    }
    const std::string_view spriteName = RunItemIcon::SpriteOf(itemId);
    if (spriteName.empty()) {
        platform::Log::Warningf("RankingItem: unknown item '{}' left out", itemId);
        return;
    }
    // The name is set before the object is shown, so the slot does not appear with the template's
    // picture.
    sprite->spriteName = std::string(spriteName);
    sprite->GetGameObject().SetActive(true);
}

// Turns the badge on without touching its number. SetRank hides the badge for ranks below 1, so
// for an unranked row this must be called after SetRankingItem.
void RankingItem::IsNew() const {
    if (platform::GameObject* badge = goRank.Get()) {
        badge->SetActive(true);
    }
}

// spBackground is not among these fields; Awake takes it from the row's own object.
void RankingItem::ReadFields(const platform::FieldReader& fields) {
    fields.Read("goRank", goRank);
    fields.Read("tfWidget", tfWidget);
    fields.Read("rankLabelGroup", rankLabelGroup);
    fields.Read("lbRank", lbRank);
    fields.Read("tfCharacter", tfCharacter);
    fields.Read("tfPet", tfPet);
    fields.Read("tfSkill", tfSkill);
    fields.Read("tfItem1Icon", tfItem1Icon);
    fields.Read("tfItem2Icon", tfItem2Icon);
    fields.Read("tfItem3Icon", tfItem3Icon);
    fields.Read("lbWave", lbWave);
    fields.Read("lbKill", lbKill);
    fields.Read("lbPoint", lbPoint);
}

}  // namespace game
