/*
 * Swaps the model in one skill slot, the first entry of skillSlots. SetSkill empties the slot
 * through RemoveSkill, places the new model and records its name in infos, which stays empty if
 * nothing could be placed.
 */
#include "lobby/SelectionSkill.h"

#include "foundation/resource/ResourceMgr.h"
#include "lobby/ShopModelLook.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace game {

// Null for an empty list as well as for an unset first entry, so callers need one check.
platform::Transform* SelectionSkill::Mount() const {
    return skillSlots.empty() ? nullptr : skillSlots.front().Get();
}

void SelectionSkill::SetSkill(std::string_view modelName) {
    if (modelName.empty()) {
        return;
    }
    RemoveSkill();
    platform::Transform* mount = Mount();
    if (mount == nullptr) {
        return;
    }
    if (platform::GameObject* placed = ShopModelLook::Place(ResourceMgr::GetSkillShopModel(modelName), *mount,
                                                            ShopModelLook::Fitting::Skill, modelName)) {
        // The returned materials are not kept, because this slot has no locked look to switch
        // later.
        ShopModelLook::ApplyShader(*placed, false);
        infos = std::string(modelName);
    }
}

void SelectionSkill::RemoveSkill() {
    platform::Transform* mount = Mount();
    if (mount != nullptr && mount->ChildCount() > 0) {
        // Taken off at once, so a new model placed in the same call is the mount's only child.
        platform::GameObject& old = mount->GetChild(0)->GetGameObject();
        old.GetTransform().SetParent(nullptr, false);
        platform::Object::Destroy(&old);
    }
    infos.clear();
}

void SelectionSkill::ReadFields(const platform::FieldReader& fields) {
    fields.Read("skillSlots", skillSlots);
}

}  // namespace game
