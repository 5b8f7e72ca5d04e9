/*
 * Provides a small 2D vector value type whose simple arithmetic is constexpr and inline, while
 * operations needing a square root or trigonometry rest on methods defined in the source file.
 * Operators work per component. Normalize and Distance build on Normalized and Magnitude, and Lerp
 * builds on LerpUnclamped.
 */
#pragma once

#include <cassert>

namespace platform {

// Two floats: screen and UI positions, stick input, ground-plane offsets.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    static constexpr float kEpsilon = 1e-5f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // The assert is gone in builds with NDEBUG, where every index other than 0 reads y.
    float&       operator[](int i) { assert(i >= 0 && i < 2); return i == 0 ? x : y; }
    const float& operator[](int i) const { assert(i >= 0 && i < 2); return i == 0 ? x : y; }

    constexpr Vector2  operator-() const { return {-x, -y}; }
    constexpr Vector2  operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2  operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2  operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero; dividing by it gives infinities or NaN at run time.
    constexpr Vector2  operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Exact comparison of both floats; computed positions usually call for Approximately instead.
    constexpr bool     operator==(const Vector2& o) const = default;

    // Saves the square root when lengths are only compared: (3, 4) gives 25, to be set against a
    // squared limit.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float           Magnitude() const;
    // Zero when the magnitude is below kEpsilon.
    Vector2         Normalized() const;
    void            Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: (1, 5) and (3, 2) give (1, 2).
    // With Max it yields the corners of a bounding box.
    static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
    }
    static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
        return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
    }
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        return LerpUnclamped(a, b, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
    static float   Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees, 0..180.
    static float   Angle(const Vector2& from, const Vector2& to);
    // Positive when to lies counter-clockwise of from.
    static float   SignedAngle(const Vector2& from, const Vector2& to);
    // The tolerance is a distance, not a limit per component: being off by the full tolerance in
    // both x and y is 1.41 times too far. Squaring both sides avoids the root.
    static bool    Approximately(const Vector2& a, const Vector2& b, float tolerance = kEpsilon) {
        return (a - b).SqrMagnitude() <= tolerance * tolerance;
    }
};

constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

}  // namespace platform
