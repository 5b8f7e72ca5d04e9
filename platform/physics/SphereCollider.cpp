/*
 * Gives a collider its sphere size: negative radii become 0, and an uneven scale counts by its
 * largest absolute axis, so the shape stays round.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/assets/FieldReader.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SphereCollider::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    ShapeChanged();
}

float SphereCollider::WorldRadius(const Vector3& lossyScale) const {
    return radius * std::max({std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)});
}

Bounds SphereCollider::GetBounds() const {
    const float reach = WorldRadius(GetTransform().LossyScale());
    return Bounds{WorldCenter(), Vector3(reach, reach, reach)};
}

void SphereCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    float value = radius;
    fields.Read("radius", value);
    // Going through SetRadius gives a loaded radius the same clamp and ShapeChanged call.
    SetRadius(value);
}

}  // namespace platform
