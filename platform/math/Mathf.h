#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>

namespace platform {

// Scalar helpers with the usual engine semantics. Angles of the Sin/Cos family are radians, as
// in the C library; every other angle here is in degrees.
class Mathf {
public:
    Mathf() = delete;

    static constexpr float kPI       = 3.14159265358979f;
    static constexpr float kDeg2Rad  = kPI / 180.0f;
    static constexpr float kRad2Deg  = 180.0f / kPI;
    // The smallest positive float, as engines define it; a tolerance belongs in Approximately.
    static constexpr float kEpsilon  = std::numeric_limits<float>::denorm_min();
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int   Abs(int value) { return value < 0 ? -value : value; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int   Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int   Max(int a, int b) { return a > b ? a : b; }
    // An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) { return Extreme(values, true); }
    static constexpr int   Min(std::initializer_list<int> values) { return Extreme(values, true); }
    static constexpr float Max(std::initializer_list<float> values) { return Extreme(values, false); }
    static constexpr int   Max(std::initializer_list<int> values) { return Extreme(values, false); }
    // Zero counts as positive.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // The ...ToInt family saturates at the int range and gives 0 for NaN.
    static int   FloorToInt(float f);
    static int   CeilToInt(float f);
    // Banker's rounding: an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    static int   RoundToInt(float f);

    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        return Abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
    }
    static constexpr float SmoothStep(float from, float to, float t) {
        const float c = Clamp01(t);
        const float s = c * c * (3.0f - 2.0f * c);
        return to * s + from * (1.0f - s);
    }

    // Wraps t into [0, length).
    static float Repeat(float t, float length);
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in [-180, 180].
    static float DeltaAngle(float current, float target);
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Critically damped spring toward target; never overshoots it. deltaTime is the caller's
    // frame time, so the same call works with scaled and unscaled clocks.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

    // Equal within a tolerance relative to the larger magnitude, with a tiny absolute floor.
    static bool Approximately(float a, float b);

    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // The smallest power of two >= value; 0 for values <= 0.
    static int NextPowerOfTwo(int value);

private:
    template <typename T>
    static constexpr T Extreme(std::initializer_list<T> values, bool smallest) {
        if (values.size() == 0) {
            return T{};
        }
        T best = *values.begin();
        for (const T v : values) {
            if (smallest ? v < best : v > best) {
                best = v;
            }
        }
        return best;
    }
};

}  // namespace platform
