/*
 * Implements Vector3's longer operations. Length-based ones go to the vector_ops templates shared
 * with Vector2, while projection, damping and turning are worked out here. RotateTowards and Slerp
 * both split their inputs with Turn::Between, turn the direction with TurnDirection and handle the
 * length separately. When either input is too short to have a direction, they fall back to
 * straight-line movement.
 */
#include "platform/math/Vector3.h"

#include "platform/math/VectorOps.h"

#include <optional>

namespace platform {
namespace {

// Steps from toward to without passing it: 2 toward 5 by 1 gives 3, and 5 toward 2 by 10 gives 2.
float MoveLength(float from, float to, float maxDelta) {
    return to > from ? from + Mathf::Min(to - from, maxDelta) : from - Mathf::Min(from - to, maxDelta);
}

// Any unit vector at right angles to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
    // Switching helper when v is mostly along X keeps the cross product well away from zero.
    const Vector3 helper = Mathf::Abs(v.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(v, helper).Normalized();
}

// Turns unit vector `from` toward unit vector `to` by `radians` (may pass it or go negative).
Vector3 TurnDirection(const Vector3& from, const Vector3& to, float radians) {
    const float cosine = Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f);
    // Nearly equal directions define no turning axis, so from is returned whatever the angle.
    if (cosine > 1.0f - 1e-6f) {
        return from;
    }
    // Opposite directions have no cross product to use either, but there any perpendicular axis
    // gives a valid half turn.
    const Vector3 axis = cosine < -1.0f + 1e-6f ? AnyPerpendicular(from)
                                                : Vector3::Cross(from, to).Normalized();
    // Rodrigues, with axis at right angles to from.
    return from * Mathf::Cos(radians) + Vector3::Cross(axis, from) * Mathf::Sin(radians);
}

// Two vectors split into unit directions, lengths and the angle between them; none when either
// is too short to have a direction.
struct Turn {
    Vector3 from;
    Vector3 to;
    float   fromLength;
    float   toLength;
    float   radians;

    static std::optional<Turn> Between(const Vector3& a, const Vector3& b) {
        const float lengthA = a.Magnitude();
        const float lengthB = b.Magnitude();
        // Must come before the divisions below, which would otherwise blow up on a tiny length.
        if (lengthA <= Vector3::kEpsilon || lengthB <= Vector3::kEpsilon) {
            return std::nullopt;
        }
        const Vector3 from = a / lengthA;
        const Vector3 to = b / lengthB;
        // Rounding can push the dot of two unit vectors just past 1, where acos gives NaN.
        const float radians = Mathf::Acos(Mathf::Clamp(Vector3::Dot(from, to), -1.0f, 1.0f));
        return Turn{from, to, lengthA, lengthB, radians};
    }
};

}  // namespace

float Vector3::Magnitude() const {
    return vector_ops::Magnitude(*this);
}

Vector3 Vector3::Normalized() const {
    return vector_ops::Normalized(*this);
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return vector_ops::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return vector_ops::ClampMagnitude(v, maxLength);
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < 1e-15f) {
        return Zero();
    }
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) on (0, 2, 0) is 8
    // / 4 = 2, giving (0, 4, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

// A near-zero normal projects to zero, so v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return vector_ops::Angle(from, to);
}

// The axis only decides the sign; parallel and opposite vectors have a zero cross product and
// count as positive.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

// Same spring as Mathf::SmoothDamp, but the speed limit applies to the length of the change, so
// diagonal moves are not faster. The caller must keep currentVelocity between calls.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    const float time = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * time);
    const Vector3 shiftedTarget = current - change;
    const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
    currentVelocity = (currentVelocity - temp * omega) * decay;
    Vector3 output = shiftedTarget + (change + temp) * decay;
    // Past the real target means an overshoot: stop on it instead.
    if (Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = Zero();
    }
    return output;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const std::optional<Turn> turn = Turn::Between(current, target);
    if (!turn) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    // Capping the angle at the one between the vectors stops the turn on the target direction. The
    // length moves on its own limit, so one can arrive before the other.
    const Vector3 direction = TurnDirection(turn->from, turn->to, Mathf::Min(maxRadiansDelta, turn->radians));
    return direction * MoveLength(turn->fromLength, turn->toLength, maxMagnitudeDelta);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const std::optional<Turn> turn = Turn::Between(a, b);
    if (!turn) {
        return LerpUnclamped(a, b, t);
    }
    // Angle and length are blended separately: from (1, 0, 0) to (0, 3, 0), t = 0.5 gives length 2
    // at 45 degrees, about (1.41, 1.41, 0).
    return TurnDirection(turn->from, turn->to, turn->radians * t) *
           Mathf::LerpUnclamped(turn->fromLength, turn->toLength, t);
}

}  // namespace platform
