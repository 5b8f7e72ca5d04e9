/*
 * Holds a colour as four floats and gives it channel-by-channel arithmetic, named constants and
 * blending. Alpha takes part in every operator just like the other channels, so sums and scalings
 * change opacity too. The compound operators and both blends are built on the binary operators, so
 * a change to one of those reaches them as well.
 */
#pragma once

namespace platform {

// Linear RGBA, each channel nominally in [0, 1]; arithmetic does not clamp.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    // Alpha is left to its member default of 1, so a three-channel colour is opaque.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b) {}
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engines' yellow is slightly warm (235/255 green, 4/255 blue), not pure (1, 1, 0).
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Two opaque colours add up to alpha 2; bring the result back into range before using it as an
    // opacity.
    constexpr Color  operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color  operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color  operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well: opaque white * 0.5 is half-transparent gray, not opaque gray.
    constexpr Color  operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color  operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr Color& operator+=(const Color& o) { return *this = *this + o; }
    constexpr Color& operator-=(const Color& o) { return *this = *this - o; }
    constexpr Color& operator*=(const Color& o) { return *this = *this * o; }
    constexpr Color& operator*=(float s) { return *this = *this * s; }
    constexpr Color& operator/=(float s) { return *this = *this / s; }
    constexpr bool   operator==(const Color& o) const = default;

    // Values of t outside [0, 1] extrapolate: a channel going from 0.2 to 0.6 reaches 0.8 at t =
    // 1.5.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Color Lerp(const Color& from, const Color& to, float t) {
        return LerpUnclamped(from, to, t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t));
    }
};

constexpr Color operator*(float s, const Color& c) { return c * s; }

}  // namespace platform
