/*
 * Holds a capsule's radius, height and axis in local units and derives its world size from the
 * transform's lossy scale. Changes, including loaded fields, pass through setters that raise
 * negative sizes to 0 and then call ShapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/assets/FieldReader.h"

#include <array>

#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CapsuleCollider::SetRadius(float value) {
    radius = std::max(value, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = std::max(value, 0.0f);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis value) {
    direction = value;
    ShapeChanged();
}

// Only the two axes across the capsule count, and the larger wins: radius 0.5 along Y with scale
// (2,3,-4) gives 0.5 * 4 = 2.
float CapsuleCollider::WorldRadius(const Vector3& lossyScale) const {
    const int axis = static_cast<int>(direction);
    float widest = 0.0f;
    for (int other = 0; other < 3; ++other) {
        if (other != axis) {
            widest = std::max(widest, std::fabs(lossyScale[other]));
        }
    }
    return radius * widest;
}

// Never less than the two caps: with that scale, height 1 gives max(3, 4) = 4, a sphere.
float CapsuleCollider::WorldHeight(const Vector3& lossyScale) const {
    return std::max(height * std::fabs(lossyScale[static_cast<int>(direction)]), 2.0f * WorldRadius(lossyScale));
}

Bounds CapsuleCollider::GetBounds() const {
    const Vector3 scale = GetTransform().LossyScale();
    const float reach = WorldRadius(scale);
    Vector3 half(reach, reach, reach);
    half[static_cast<int>(direction)] = 0.5f * WorldHeight(scale);
    return OrientedBounds(half);
}

namespace {

constexpr std::array<EnumName<CapsuleCollider::Axis>, 3> kAxisNames{{
    {"X", CapsuleCollider::Axis::X},
    {"Y", CapsuleCollider::Axis::Y},
    {"Z", CapsuleCollider::Axis::Z},
}};

}  // namespace

void CapsuleCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    // Starts from the current value, so a read that leaves it untouched changes nothing.
    float value = radius;
    fields.Read("radius", value);
    SetRadius(value);
    value = height;
    fields.Read("height", value);
    SetHeight(value);
    Axis axis = direction;
    fields.Read("direction", axis, kAxisNames);
    SetDirection(axis);
}

}  // namespace platform
