/*
 * Passes Vector2's larger operations on to the vector_ops templates that Vector3 uses too.
 */
#include "platform/math/Vector2.h"

#include "platform/math/VectorOps.h"

namespace platform {

float Vector2::Magnitude() const {
    return vector_ops::Magnitude(*this);
}

Vector2 Vector2::Normalized() const {
    return vector_ops::Normalized(*this);
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return vector_ops::Angle(from, to);
}

// The 2D cross product supplies the sign: Right to Up gives 1, so +90. Opposite vectors give 0,
// which Sign counts as positive, so +180.
float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace platform
