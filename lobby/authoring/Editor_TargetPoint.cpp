/*
 * Moves its object to the target's position plus an offset at every update, and leaves it alone
 * without a target.
 */
#include "lobby/authoring/Editor_TargetPoint.h"

#include "platform/assets/FieldReader.h"

namespace game {

void Editor_TargetPoint::ReadFields(const platform::FieldReader& fields) {
    fields.Read("target", target);
    fields.Read("offset", offset);
}

void Editor_TargetPoint::Update() {
    if (const platform::Transform* followed = target.Get()) {
        GetTransform().SetPosition(followed->Position() + offset);
    }
}

}  // namespace game
