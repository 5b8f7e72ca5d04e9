/*
 * Turns the node by rotationVector times the frame's length, so 90 degrees per second makes 1.5
 * degrees per 60 Hz frame.
 */
#include "combat/effect/RotateEffect.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace game {

void RotateEffect::ReadFields(const platform::FieldReader& fields) {
    fields.Read("rotationVector", rotationVector);
}

void RotateEffect::Update() {
    GetTransform().Rotate(rotationVector * platform::Time::DeltaTime());
}

}  // namespace game
