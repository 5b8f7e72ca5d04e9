#include "platform/math/Vector2.h"

#include "platform/math/Mathf.h"

namespace platform {

float Vector2::Magnitude() const {
    return Mathf::Sqrt(SqrMagnitude());
}

Vector2 Vector2::Normalized() const {
    const float magnitude = Magnitude();
    return magnitude > kEpsilon ? *this / magnitude : Zero();
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return Mathf::Acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::kRad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace platform
