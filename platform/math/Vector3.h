/*
 * Does arithmetic, products and interpolation on three floats inline, much of it usable in
 * constant expressions, and declares the operations on length and angle such as Normalized, Angle
 * and SmoothDamp. Vectors are plain values with no hidden state. Among the static functions only
 * SmoothDamp writes to an argument, the currentVelocity that the caller must keep from one step to
 * the next. Equality comes in two kinds, the exact == and the tolerant Approximately.
 */
#pragma once

#include "platform/math/Vector2.h"

#include <cassert>

namespace platform {

// Positions, directions and Euler angles. Left-handed: X right, Y up, Z forward.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    // Absolute, not relative to size: the length cutoff of Normalized and the default tolerance of
    // Approximately. For coordinates in the thousands, neighbouring floats are already further
    // apart than this.
    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y) : x(x), y(y) {}
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Keeps x and y; z is 0.
    explicit constexpr Vector3(const Vector2& v) : x(v.x), y(v.y) {}
    // Drops z.
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

    // Index 0 is x, 1 is y and 2 is z; the caller must stay in that range. The result is a
    // reference, so v[2] = 1 writes z.
    float&       operator[](int i) { assert(i >= 0 && i < 3); return i == 0 ? x : (i == 1 ? y : z); }
    const float& operator[](int i) const { assert(i >= 0 && i < 3); return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3  operator-() const { return {-x, -y, -z}; }
    constexpr Vector3  operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3  operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3  operator*(float s) const { return {x * s, y * s, z * s}; }
    // Does not check s: a zero divisor follows float rules and gives infinities or NaN, so callers
    // test a divisor that can be zero.
    constexpr Vector3  operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Exact; use Approximately for computed values.
    constexpr bool     operator==(const Vector3& o) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float           Magnitude() const;
    // Zero when the magnitude is below kEpsilon.
    Vector3         Normalized() const;
    // A vector too short to normalize becomes zero here; it does not keep its old value.
    void            Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // Left-handed: Cross(Up, Forward) is Right.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    }
    // t is not limited: between 0 and 10, t -0.5 gives -5 and t 1.5 gives 15.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    // inNormal must have unit length, since it enters the product twice. (1, -1, 0) against Up has
    // a dot of -1, so -2 times Up is subtracted, giving (1, 1, 0).
    static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
        return inDirection - inNormal * (2.0f * Dot(inNormal, inDirection));
    }

    static float   Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    // Lands exactly on target once it is within reach. A negative step moves away: from zero
    // towards (0, 0, 10) by -2 gives (0, 0, -2).
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Unsigned angle in degrees, 0..180.
    static float   Angle(const Vector3& from, const Vector3& to);
    // Positive when turning from -> to is clockwise looking down axis (Forward to Right about Up is +90).
    static float   SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Vector form of Mathf::SmoothDamp: a critically damped spring that never overshoots.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float maxSpeed, float deltaTime);
    // Turns the direction by at most maxRadiansDelta and changes the length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    // Spherical on direction, linear on length.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
    // Tests straight-line distance, not each axis: with tolerance 1, offsets of 0.8 on two axes
    // are about 1.13 apart and fail. Squaring both sides avoids the root.
    static bool    Approximately(const Vector3& a, const Vector3& b, float tolerance = kEpsilon) {
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

}  // namespace platform
