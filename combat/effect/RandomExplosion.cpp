/*
 * Creates a randomly picked template under the pointer on a primary click, provided the list has
 * entries and there is a main camera.
 */
#include "combat/effect/RandomExplosion.h"

#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/base/Random.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace game {

void RandomExplosion::ReadFields(const platform::FieldReader& fields) {
    fields.Read("detonatorPrefabs", detonatorPrefabs);
    fields.Read("zPosition", zPosition);
}

void RandomExplosion::Update() {
    if (!platform::Input::GetMouseButtonDown(0) || detonatorPrefabs.empty()) {
        return;
    }
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    platform::Vector3 pointer = platform::Input::MousePosition();
    // ScreenToWorldPoint takes z as the distance from the camera.
    pointer.z = zPosition;
    // The pick relies on Range leaving out its upper bound: three templates give 0, 1 or 2.
    const platform::PrefabRef& picked =
        detonatorPrefabs[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(detonatorPrefabs.size())))];
    // An empty slot can be picked; that click then creates nothing.
    if (picked) {
        platform::Instantiate(*picked, camera->ScreenToWorldPoint(pointer), platform::Quaternion::Identity());
    }
}

}  // namespace game
