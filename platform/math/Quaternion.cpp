/*
 * Builds, blends and takes apart rotations held as quaternions. The factories normalise their
 * input directions and fall back to the identity when a direction is missing. Since q and -q are
 * the same rotation, the blends, Angle and ToAngleAxis first settle the sign so that they work on
 * the shorter turn. Most results pass through Normalized, which stops rounding errors from
 * building up. Euler and EulerAngles are a pair and must agree on the order of the axes.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kNearOne = 1.0f - 1e-6f;

// Expects three perpendicular unit vectors with right x up = forward. Each branch takes the square
// root for a component known to be large and divides by it, so the divisor stays away from zero. A
// half turn about X has trace -1 and takes the m00 branch: s = 2 * sqrt(4) = 4 and x = 1.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Columns of the rotation matrix are right, up, forward.
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = 0.5f / std::sqrt(trace + 1.0f);
        q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Into [0, 360); float rounding of a tiny negative angle must not give 360.
float WrapDegrees(double degrees) {
    // The inner fmod keeps the sign, so 360 is added and the outer one removes any excess: -90
    // becomes 270, and 90 becomes 450 and then 90.
    const float wrapped = static_cast<float>(std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0));
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) {
        return Identity();
    }
    // A quaternion stores half the angle, as rotating a vector applies it twice: 90 degrees gives
    // a sine and cosine of 45 degrees, both about 0.707.
    const float half = angleDegrees * Mathf::kDeg2Rad * 0.5f;
    const Vector3 v = unit * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    // Cross vanishes when up is zero or parallel to f, which leaves no way to choose the roll.
    if (r == Vector3::Zero()) {
        return FromToRotation(Vector3::Forward(), f);
    }
    // The given up need not be perpendicular to forward; crossing f with r rebuilds one that is,
    // already at unit length.
    return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) {
        return Identity();
    }
    const float cosine = Vector3::Dot(a, b);
    if (cosine >= kNearOne) {
        return Identity();
    }
    // Opposite directions have a vanishing cross product, so any axis perpendicular to a serves
    // for the half turn. The helper is picked so that it is never nearly parallel to a.
    if (cosine <= -kNearOne) {
        const Vector3 helper = Mathf::Abs(a.x) < 0.9f ? Vector3::Right() : Vector3::Up();
        return AngleAxis(180.0f, Vector3::Cross(a, helper));
    }
    // Half-way quaternion: (a x b, 1 + a.b) normalised is the rotation by the angle between them.
    const Vector3 axis = Vector3::Cross(a, b);
    // For X onto Y this is (0, 0, 1, 1), normalised to (0, 0, 0.707, 0.707), a 90 degree turn
    // about Z.
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    // A negative dot means the blend would go the long way round; the negated end is the same
    // rotation on the near side.
    if (cosine < 0.0f) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // The sine used as divisor below tends to zero as the inputs meet. Under about 1.8 degrees
    // between the quaternions, the linear blend is practically the same.
    if (cosine > 0.9995f) {
        return LerpUnclamped(a, end, t);
    }
    const float theta = std::acos(Mathf::Min(cosine, 1.0f));
    const float sine = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sine;
    const float wb = std::sin(t * theta) / sine;
    return Quaternion{a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
                      a.w * wa + end.w * wb}
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Cheaper than Slerp, but the turning speed varies slightly over t because the straight blend is
// pushed back to unit length.
Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    const float wa = 1.0f - t;
    const float wb = t * sign;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb,
                      a.w * wa + b.w * wb}
        .Normalized();
}

// Turns the step into a fraction of the whole angle: 30 of 90 degrees is t = 1/3. The zero test
// avoids a division by zero, and Min stops the turn at to.
Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

// Dividing the conjugate by the squared length makes this right for quaternions that are not unit
// length as well.
Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength < 1e-12f) {
        return Identity();
    }
    return {-q.x / sqrLength, -q.y / sqrLength, -q.z / sqrLength, q.w / sqrLength};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // Abs treats q and -q as equal, and Min keeps rounding from pushing acos into NaN. The dot is
    // the cosine of half the angle, hence the doubling below; differences under about 0.16 degrees
    // count as 0.
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return cosine > kNearOne ? 0.0f : std::acos(cosine) * 2.0f * Mathf::kRad2Deg;
}

// Assumes a unit quaternion. X comes from asin and so lies within 90 degrees of level, which after
// wrapping means [0, 90] or [270, 360).
Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix of R = Ry * Rx * Rz, worked in double so the round trip keeps float precision.
    const double qx = x, qy = y, qz = z, qw = w;
    const double m02 = 2.0 * (qx * qz + qw * qy);
    const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;
    const double sinPitch = std::clamp(-m12, -1.0, 1.0);
    const double pitch = std::asin(sinPitch);
    double yaw = 0.0;
    double roll = 0.0;
    // Both atan2 pairs carry a common factor cos(pitch), which cancels here but leaves only noise
    // near the poles.
    if (std::abs(sinPitch) < 0.999999) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; give it all to yaw.
        yaw = std::atan2(-m20, m00);
    }
    return {WrapDegrees(pitch * kRad2Deg), WrapDegrees(yaw * kRad2Deg), WrapDegrees(roll * kRad2Deg)};
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    if (length < 1e-6f) {
        return Identity();
    }
    return {x / length, y / length, z / length, w / length};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    // Flipping to w >= 0 limits the angle to 180 degrees: 270 about Z is reported as 90 about -Z.
    const Quaternion q = w < 0.0f ? Quaternion{-x, -y, -z, -w}.Normalized() : Normalized();
    angleDegrees = 2.0f * std::acos(Mathf::Min(q.w, 1.0f)) * Mathf::kRad2Deg;
    const Vector3 v{q.x, q.y, q.z};
    axis = v.Normalized();
    if (axis == Vector3::Zero()) {
        axis = Vector3::Right();
    }
}

}  // namespace platform
