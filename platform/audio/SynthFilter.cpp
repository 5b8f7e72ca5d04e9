/*
 * Filters one sample at a time, splitting the input into low and band parts with two state values.
 * SetCutoff must run before Process, since the coefficients start at zero; it leaves the states
 * alone, so a sweep can retune a sounding filter.
 */
#include "platform/audio/SynthFilter.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SynthFilter::SetCutoff(float hertz, float sampleRate) {
    // Kept below Nyquist, where the tangent runs away.
    const float cutoff = std::clamp(hertz, 10.0f, sampleRate * 0.45f);
    const float g = std::tan(3.14159265f * cutoff / sampleRate);
    a1 = 1.0f / (1.0f + g * (g + damping));
    a2 = g * a1;
    a3 = g * a2;
}

float SynthFilter::Process(float input) {
    if (kind == Kind::None) {
        return input;
    }
    const float v3 = input - state2;
    const float band = a1 * state1 + a2 * v3;
    const float low = state2 + a2 * state1 + a3 * v3;
    state1 = 2.0f * band - state1;
    state2 = 2.0f * low - state2;
    switch (kind) {
        case Kind::LowPass: return low;
        // What remains of the input once the low and the damped band parts are taken out.
        case Kind::HighPass: return input - damping * band - low;
        case Kind::BandPass: return band;
        case Kind::None: break;
    }
    return input;
}

}  // namespace platform
