/*
 * Keeps a box collider's size non-negative and scales it into world half-extents, from which
 * GetBounds makes a world-space box.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/assets/FieldReader.h"

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void BoxCollider::SetSize(const Vector3& value) {
    size = Vector3::Max(value, Vector3::Zero());
    ShapeChanged();
}

Vector3 BoxCollider::WorldHalfExtents(const Vector3& lossyScale) const {
    return Vector3(std::fabs(lossyScale.x) * size.x, std::fabs(lossyScale.y) * size.y, std::fabs(lossyScale.z) * size.z) *
           0.5f;
}

Bounds BoxCollider::GetBounds() const {
    return OrientedBounds(WorldHalfExtents(GetTransform().LossyScale()));
}

void BoxCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    Vector3 extent = size;
    fields.Read("size", extent);
    // Goes through SetSize, so a loaded size is clamped like any other and ShapeChanged runs.
    SetSize(extent);
}

}  // namespace platform
