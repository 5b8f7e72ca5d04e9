#pragma once

#include "platform/math/Mathf.h"

// The length-and-direction rules that Vector2 and Vector3 share, written once for any vector
// type with Dot, SqrMagnitude, Zero and kEpsilon. Used by their .cpp files only.
namespace platform::vector_ops {

template <typename V>
float Magnitude(const V& v) {
    return Mathf::Sqrt(v.SqrMagnitude());
}

template <typename V>
V Normalized(const V& v) {
    const float magnitude = Magnitude(v);
    return magnitude > V::kEpsilon ? v / magnitude : V::Zero();
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(const V& v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

// Unsigned angle in degrees; 0 when either vector is (near) zero.
template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return Mathf::Acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::kRad2Deg;
}

}  // namespace platform::vector_ops
