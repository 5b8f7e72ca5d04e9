/*
 * Implements the parts of Mathf that need the C math library or several steps: rounding, wrapping,
 * angle moves, damping and bit tricks. The ...ToInt methods round in float first and then share
 * one saturating conversion. The angle methods reduce their input to a shortest signed difference
 * through DeltaAngle, which itself rests on Repeat. They keep no state; SmoothDamp's velocity
 * belongs to the caller.
 */
#include "platform/math/Mathf.h"

#include <limits>

namespace platform {
namespace {

int SaturatingInt(float whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    constexpr float kLimit = 2147483648.0f;  // 2^31, exact in float
    // Casting an out-of-range float to int is undefined, hence the checks first. INT_MAX has no
    // exact float, so the upper test is >= 2^31, while -2^31 is a valid int and passes the strict
    // lower test.
    if (whole >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (whole < -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

}  // namespace

int Mathf::FloorToInt(float f) {
    return SaturatingInt(std::floor(f));
}

int Mathf::CeilToInt(float f) {
    return SaturatingInt(std::ceil(f));
}

float Mathf::Round(float f) {
    const float lower = std::floor(f);
    const float fraction = f - lower;
    if (fraction > 0.5f) {
        return lower + 1.0f;
    }
    if (fraction < 0.5f) {
        return lower;
    }
    // Only an exact half gets here, or NaN and infinity, whose fraction is NaN; those come out
    // unchanged. For -2.5, lower is -3, which is odd, so the result is -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float f) {
    return SaturatingInt(Round(f));
}

float Mathf::Repeat(float t, float length) {
    // Floor, unlike fmod, wraps negatives upward: t = -1 with length 3 gives -1 + 3 = 2. Clamp
    // catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    return length - Abs(wrapped - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// The result follows on from current and is not wrapped: 350 toward 10 by 5 gives 355, while a
// step of 30 returns 10 itself.
float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    const float time = Max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * deltaTime;
    // Rational approximation of exp(-x), stable for large steps: x = 1 gives 1 / 2.715 = 0.368.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * time;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float shiftedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = shiftedTarget + (change + temp) * decay;
    // Landing past the real target means we would overshoot: stop on it instead.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity,
                             float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime,
                      maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), kEpsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) {
        return 0;
    }
    // Subtracting 1 first keeps exact powers as they are: 8 becomes 7, and 7 + 1 is 8 again. The
    // shifts copy the top set bit into all lower ones, so 5 goes 4, 7, 8.
    unsigned int v = static_cast<unsigned int>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

}  // namespace platform
