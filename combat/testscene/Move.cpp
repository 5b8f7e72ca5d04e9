/*
 * Faces the object along the held arrow keys, then walks it straight ahead. The turn has to come
 * before the step, because the step is taken along the object's own forward axis.
 */
#include "combat/testscene/Move.h"

#include "platform/assets/FieldReader.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace game {
namespace {

float Axis(const platform::Key negative, const platform::Key positive) {
    // Gives 1 or -1 for a single key, and 0 when both or neither are held.
    return (platform::Input::GetKey(positive) ? 1.0f : 0.0f) - (platform::Input::GetKey(negative) ? 1.0f : 0.0f);
}

}  // namespace

void Move::ReadFields(const platform::FieldReader& fields) {
    fields.Read("MoveSpeed", MoveSpeed);
}

void Move::Update() {
    using platform::Key;
    using platform::Vector3;
    const float horizontal = Axis(Key::LeftArrow, Key::RightArrow);
    const float vertical = Axis(Key::DownArrow, Key::UpArrow);
    const bool anyHeld = platform::Input::GetKey(Key::LeftArrow) || platform::Input::GetKey(Key::RightArrow) ||
                         platform::Input::GetKey(Key::UpArrow) || platform::Input::GetKey(Key::DownArrow);
    // Tested on the keys, not on the axes: left and right together sum to zero, yet the object
    // still walks on along its old heading.
    if (!anyHeld) {
        return;
    }
    const Vector3 facing = Vector3::Forward() * vertical + Vector3::Right() * horizontal;
    // Opposite keys cancel: keep the old heading rather than look along a zero vector.
    if (facing != Vector3::Zero()) {
        GetTransform().SetForward(facing);
    }
    // The length of the facing vector plays no part here, so diagonals are no faster than straight
    // walks.
    GetTransform().Translate(Vector3::Forward() * (MoveSpeed * platform::Time::DeltaTime()));
}

}  // namespace game
