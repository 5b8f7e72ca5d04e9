#pragma once

namespace platform {

// A two-pole state-variable filter (the trapezoidal form, stable at any cutoff), for shaping
// synthesised sounds. The cutoff may change every sample for sweeps.
class SynthFilter {
public:
    enum class Kind { None, LowPass, HighPass, BandPass };

                        SynthFilter() = default;
                        SynthFilter(Kind kind, float resonance) : kind(kind), damping(1.0f / resonance) {}

    void                SetCutoff(float hertz, float sampleRate);
    float               Process(float input);

private:
    Kind                kind = Kind::None;
    float               damping = 1.4142f;      // 1 / Q
    float               a1 = 0.0f;
    float               a2 = 0.0f;
    float               a3 = 0.0f;
    float               state1 = 0.0f;
    float               state2 = 0.0f;
};

}  // namespace platform
