/*
 * Places copies of prefabs under a mount and gives them the shop look. Place makes the copy,
 * parents it and calls Fit, which takes the pose from a node inside the model. ApplyShader
 * switches the materials to the shop shader and returns them; the caller keeps that list if it
 * wants to call SetLocked later.
 */
#include "lobby/ShopModelLook.h"

#include "platform/assets/Instantiate.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <string>

namespace game {
namespace {

// A weapon's node is found by name, but a pet's is its second child and a skill's its first, so
// child order in those prefabs matters. Null means the model is left as placed.
platform::Transform* FittingNode(const platform::Transform& model, ShopModelLook::Fitting fitting) {
    switch (fitting) {
    case ShopModelLook::Fitting::Weapon: return model.Find(ShopModelLook::ShopTransform);
    case ShopModelLook::Fitting::Pet: return model.ChildCount() > 1 ? model.GetChild(1) : nullptr;
    case ShopModelLook::Fitting::Skill: return model.ChildCount() > 0 ? model.GetChild(0) : nullptr;
    case ShopModelLook::Fitting::Character: return nullptr;
    }
    return nullptr;
}

void AddShopMaterials(platform::MeshRenderer& renderer, std::vector<std::shared_ptr<platform::Material>>& out) {
    for (const std::shared_ptr<platform::Material>& material : renderer.GetMaterials()) {
        material->SetShaderName(std::string(ShopModelLook::kShader));
        // The list shares the material objects instead of copying them, so SetLocked writes to the
        // ones changed here.
        out.push_back(material);
    }
}

}  // namespace

platform::GameObject* ShopModelLook::Place(const platform::PrefabRef& model, platform::Transform& mount, Fitting fitting,
                                           std::string_view what) {
    if (!model) {
        platform::Log::Warningf("No model for {}", what);
        return nullptr;
    }
    // Made as a root first, so its local placement is the one its template gives.
    platform::GameObject* copy = platform::Instantiate(*model, nullptr);
    if (copy == nullptr) {
        return nullptr;
    }
    copy->GetTransform().SetParent(&mount, false);
    Fit(*copy, fitting);
    return copy;
}

void ShopModelLook::Fit(platform::GameObject& model, Fitting fitting) {
    platform::Transform& placement = model.GetTransform();
    const platform::Transform* node = FittingNode(placement, fitting);
    if (node == nullptr) {
        return;
    }
    const platform::Vector3 nodePosition = node->LocalPosition();
    const platform::Vector3 nodeScale = node->LocalScale();
    if (fitting == Fitting::Weapon) {
        placement.SetLocalEulerAngles(node->LocalEulerAngles());
    } else if (fitting == Fitting::Skill) {
        // World angles include the mount's rotation, so the model must already be under its mount.
        placement.SetEulerAngles(node->EulerAngles());
    }
    // The node's position is subtracted, while its scale replaces the model's. A model at height 1
    // with its node at 0.4 moves to 0.6; a node scale of 2 sets the scale to 2.
    placement.SetLocalPosition(placement.LocalPosition() - nodePosition);
    placement.SetLocalScale(nodeScale);
}

// A model without matching renderers gives an empty list, for which SetLocked does nothing.
std::vector<std::shared_ptr<platform::Material>> ShopModelLook::ApplyShader(platform::GameObject& model, bool skinnedOnly) {
    std::vector<std::shared_ptr<platform::Material>> materials;
    if (skinnedOnly) {
        for (platform::SkinnedMeshRenderer* renderer : model.GetComponentsInChildren<platform::SkinnedMeshRenderer>(true)) {
            AddShopMaterials(*renderer, materials);
        }
    } else {
        for (platform::MeshRenderer* renderer : model.GetComponentsInChildren<platform::MeshRenderer>(true)) {
            AddShopMaterials(*renderer, materials);
        }
    }
    return materials;
}

void ShopModelLook::SetLocked(const std::vector<std::shared_ptr<platform::Material>>& materials, bool locked) {
    for (const std::shared_ptr<platform::Material>& material : materials) {
        // Writes a fixed 1 or 0, so repeated calls do not add up.
        material->SetFloat(kEffectAmount, locked ? 1.0f : 0.0f);
    }
}

}  // namespace game
