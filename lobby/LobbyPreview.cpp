/*
 * Puts a character, a weapon and a pet into the lobby and keeps the id last given for each. A
 * change first discards the old model and stores the new id, then looks up the prefab and places
 * it under a mount. The weapon hangs on a bone of the current body, so SetWeapon has to be called
 * again after CreateCharcter.
 */
#include "lobby/LobbyPreview.h"

#include "combat/weapon/Item.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "lobby/ShopModelLook.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

namespace game {
namespace {

// Detaching comes before destroying, so the old model leaves its parent at once and a search
// through the body no longer meets it.
void Discard(platform::Ref<platform::GameObject>& object) {
    if (platform::GameObject* old = object.Get()) {
        old->GetTransform().SetParent(nullptr, false);
        platform::Object::Destroy(old);
    }
    object.Reset();
}

// The Character fitting has no fitting node, so weapons and pets placed here keep their template's
// own placement too.
platform::GameObject* PlaceAt(const platform::PrefabRef& model, platform::Transform& mount, std::string_view what) {
    return ShopModelLook::Place(model, mount, ShopModelLook::Fitting::Character, what);
}

}  // namespace

void LobbyPreview::Awake() {
    instance = platform::Ref<LobbyPreview>(this);
}

platform::Transform& LobbyPreview::Mount(const platform::Ref<platform::Transform>& mount) {
    platform::Transform* given = mount.Get();
    return given != nullptr ? *given : GetTransform();
}

platform::Transform& LobbyPreview::WeaponHolder() {
    if (platform::GameObject* body = character.Get()) {
        for (platform::Transform* node : body->GetComponentsInChildren<platform::Transform>(true)) {
            if (node->Name() == kWeaponBone) {
                return *node;
            }
        }
    }
    // Also reached when the body has no node with exactly that name.
    return Mount(characterMount);
}

void LobbyPreview::CreateCharcter(std::string_view skin) {
    Discard(character);
    weapon.Reset();   // it went with the old body
    skinId = std::string(skin);
    character = platform::Ref<platform::GameObject>(
        PlaceAt(ResourceMgr::GetCharacterSkin(skin), Mount(characterMount), skin));
}

void LobbyPreview::SetWeapon(std::string_view id) {
    Discard(weapon);
    weaponId = std::string(id);
    const WeaponInfo* info = TableMgr::GetWeaponInfo(id);
    // An unknown id gives a null model: Place logs a warning and returns null, so weaponId is set
    // while weapon stays empty.
    const platform::PrefabRef model = info != nullptr ? ResourceMgr::GetWeapon(info->modelName) : nullptr;
    if (platform::GameObject* placed = PlaceAt(model, WeaponHolder(), id)) {
        ShopModelLook::RemoveBehaviour<Item>(*placed);
        weapon = platform::Ref<platform::GameObject>(placed);
    }
}

void LobbyPreview::CreatePet(std::string_view id) {
    Discard(pet);
    petId = std::string(id);
    if (id.empty()) {
        return;
    }
    if (platform::GameObject* placed = PlaceAt(ResourceMgr::GetPet(id), Mount(petMount), id)) {
        ShopModelLook::RemoveBehaviour<platform::NavMeshAgent>(*placed);
        pet = platform::Ref<platform::GameObject>(placed);
    }
}

void LobbyPreview::ReadFields(const platform::FieldReader& fields) {
    fields.Read("characterMount", characterMount);
    fields.Read("petMount", petMount);
}

}  // namespace game
