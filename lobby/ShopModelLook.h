#pragma once

#include "platform/assets/Prefab.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

// The two rules every model shown in the shop follows: the shop shader (which greys a locked
// model out) and the fitting of a model into its mount by one of its own nodes.
class ShopModelLook {
public:
    static constexpr std::string_view kShader = "Hexolith/Hexol ShopModel";
    static constexpr std::string_view kEffectAmount = "_EffectAmount";
    static constexpr std::string_view ShopTransform = "ShopTrans";

    // Which node of the model decides its placement in the mount.
    enum class Fitting {
        Weapon,     // the child "ShopTrans": position, local rotation and scale
        Pet,        // the second child: position and scale
        Skill,      // the first child: position, world rotation and scale
        Character,  // none: the model keeps its template's placement
    };

                        ShopModelLook() = delete;

    // A copy of the model as a child of the mount, at the mount's origin with the placement its
    // template gives, then fitted; none (logged) when there is no model.
    static platform::GameObject* Place(const platform::PrefabRef& model, platform::Transform& mount, Fitting fitting,
                                       std::string_view what);
    static void         Fit(platform::GameObject& model, Fitting fitting);
    // Own copies of the materials of every mesh renderer under the object (only the skinned ones
    // when asked), each switched to the shop shader.
    static std::vector<std::shared_ptr<platform::Material>> ApplyShader(platform::GameObject& model, bool skinnedOnly);
    static void         SetLocked(const std::vector<std::shared_ptr<platform::Material>>& materials, bool locked);
    // Takes a behaviour off a model at once (a weapon's Item, a pet's agent), so the picture
    // never acts as the real thing.
    template <typename T>
    static void         RemoveBehaviour(platform::GameObject& model) {
                            for (T* component : model.GetComponentsInChildren<T>(true)) {
                                platform::Object::DestroyImmediate(component);
                            }
                        }
};

}  // namespace game
