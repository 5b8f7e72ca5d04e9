/*
 * Puts one shared material on the mesh renderers found under the object, then starts its
 * animation.
 */
#include "combat/character/CharacterDeadEffect.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

namespace game {

void CharacterDeadEffect::Play(const std::shared_ptr<platform::Material>& mat) {
    // With a null material the pieces keep their own, and the clip still plays.
    if (mat) {
        for (platform::MeshRenderer* piece : GetGameObject().GetComponentsInChildren<platform::MeshRenderer>(true)) {
            piece->SetSharedMaterial(mat);
        }
    }
    if (platform::Animation* clip = GetComponent<platform::Animation>()) {
        clip->Play();
    }
}

}  // namespace game
