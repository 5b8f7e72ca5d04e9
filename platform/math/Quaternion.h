#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// Unit quaternion rotation. Angles in degrees; Euler angles apply Z, then X, then Y:
// Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Identity when axis is zero.
    static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
    // Z along forward, Y as close to up as it can be. Zero forward gives the identity; an up
    // parallel to forward falls back to the shortest turn from Forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Shortest rotation taking the direction of from onto the direction of to.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear blend along the shorter arc, t clamped.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    static Quaternion Inverse(const Quaternion& q);
    // Angle in degrees of the rotation between a and b, 0..180.
    static float      Angle(const Quaternion& a, const Quaternion& b);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    // Degrees, each in [0, 360).
    Vector3    EulerAngles() const;
    // Identity when the length is (near) zero.
    Quaternion Normalized() const;
    void       Normalize() { *this = Normalized(); }
    // Angle in degrees and unit axis; the axis is Right for the identity.
    void       ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    // a * b applies b first, then a.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x,
                w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates the point.
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 axis{x, y, z};
        const Vector3 t = Vector3::Cross(axis, v) * 2.0f;
        return v + t * w + Vector3::Cross(axis, t);
    }
    // Same rotation within float noise (dot close to 1); q and -q compare unequal, as engines do.
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 1.0f - 1e-6f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

}  // namespace platform
