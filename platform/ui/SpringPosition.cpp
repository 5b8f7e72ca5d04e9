/*
 * Closes a fraction of the remaining distance each frame, then snaps to the target, disables
 * itself and raises onFinished. Begin reuses the object's spring if it has one, so a new call
 * replaces the target of a move under way.
 */
#include "platform/ui/SpringPosition.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

SpringPosition& SpringPosition::Begin(GameObject& object, const Vector3& localTarget, float springStrength) {
    SpringPosition* spring = object.GetComponent<SpringPosition>();
    if (spring == nullptr) {
        spring = &object.AddComponent<SpringPosition>();
    }
    spring->target = localTarget;
    spring->strength = springStrength;
    spring->SetEnabled(true);
    return *spring;
}

void SpringPosition::Update() {
    const float deltaTime = ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    Transform& placement = GetTransform();
    const Vector3 position = placement.LocalPosition();
    // The exponential makes the pace independent of frame rate: at strength 10, a 0.1 s frame
    // covers about 63% of the gap, as two 0.05 s frames do.
    const Vector3 next = position + (target - position) * (1.0f - std::exp(-strength * deltaTime));
    if ((target - next).Magnitude() < kArrivalDistance) {
        placement.SetLocalPosition(target);
        // Disabled before the event, so a handler that calls Begin leaves the spring enabled.
        SetEnabled(false);
        onFinished.Invoke();
        return;
    }
    placement.SetLocalPosition(next);
}

void SpringPosition::ReadFields(const FieldReader& fields) {
    fields.Read("target", target);
    fields.Read("strength", strength);
    fields.Read("ignoreTimeScale", ignoreTimeScale);
    onFinished.Read(fields, "onFinished");
}

}  // namespace platform
