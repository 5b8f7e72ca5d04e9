/*
 * Holds the object at the offset from its target measured in Start: at x 5 with the target at 2,
 * it moves to 13 when the target reaches 10.
 */
#include "foundation/ui/UITargetPosition.h"

#include "platform/assets/FieldReader.h"

namespace game {

void UITargetPosition::Start() {
    // With no target yet, standardVec keeps its earlier value.
    if (const platform::Transform* followed = target.Get()) {
        standardVec = GetTransform().Position() - followed->Position();
    }
}

void UITargetPosition::Update() {
    if (const platform::Transform* followed = target.Get()) {
        GetTransform().SetPosition(followed->Position() + standardVec);
    }
}

void UITargetPosition::ReadFields(const platform::FieldReader& fields) {
    fields.Read("target", target);
}

}  // namespace game
