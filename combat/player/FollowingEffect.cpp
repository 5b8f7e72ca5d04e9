/*
 * Spawns effect templates from ResourceMgr and adds a UITargetPosition that ties each one to a
 * character. The spawn methods return null on failure and Retarget accepts null, so callers may
 * pass the result on unchecked.
 */
#include "combat/player/FollowingEffect.h"

#include "foundation/resource/ResourceMgr.h"
#include "foundation/ui/UITargetPosition.h"
#include "foundation/util/CustomMathf.h"

namespace game {

platform::GameObject* FollowingEffect::Spawn(std::string_view effectName, const platform::Vector3& position,
                                             platform::Transform& target) {
    platform::Transform* effect = CustomMathf::Spawn<platform::Transform>(ResourceMgr::GetEffect(effectName), position);
    if (effect == nullptr) {
        return nullptr;
    }
    // Added once the effect stands at its spawn point, as that distance is the offset to keep.
    effect->GetGameObject().AddComponent<UITargetPosition>().target = &target;
    return &effect->GetGameObject();
}

platform::GameObject* FollowingEffect::SpawnOnGround(std::string_view effectName, platform::Transform& target) {
    platform::Transform* effect = CustomMathf::Spawn<platform::Transform>(ResourceMgr::GetEffect(effectName));
    if (effect == nullptr) {
        return nullptr;
    }
    const platform::Vector3 at = target.Position();
    // A template at height 0.1 and a target at (3, 2, 5) give (3, 0.1, 5).
    effect->SetPosition({at.x, effect->Position().y, at.z});
    effect->GetGameObject().AddComponent<UITargetPosition>().target = &target;
    return &effect->GetGameObject();
}

void FollowingEffect::Retarget(platform::GameObject* effect, platform::Transform& target) {
    if (effect == nullptr) {
        return;
    }
    if (UITargetPosition* follower = effect->GetComponent<UITargetPosition>()) {
        follower->target = &target;
    }
}

}  // namespace game
