/*
 * Destroys the animations in an object's subtree when Update finds the flag set.
 */
#include "lobby/authoring/DeleteAnimation.h"

#include "platform/anim/Animation.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace game {

void DeleteAnimation::ReadFields(const platform::FieldReader& fields) {
    fields.Read("setMaterial", setMaterial);
}

void DeleteAnimation::Update() {
    if (!setMaterial) {
        return;
    }
    for (platform::Animation* animation : GetGameObject().GetComponentsInChildren<platform::Animation>(true)) {
        platform::Object::DestroyImmediate(animation);
    }
    // Makes this a single pass; without it the search would repeat at every update.
    setMaterial = false;
}

}  // namespace game
