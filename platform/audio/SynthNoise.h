#pragma once

#include <cstdint>

namespace platform {

// A small deterministic noise source, so the same clip always sounds the same.
class SynthNoise {
public:
    explicit            SynthNoise(std::uint32_t seed) : state(seed | 1u) {}

    // Uniform in -1..1.
    float               Next() {
                            state ^= state << 13;
                            state ^= state >> 17;
                            state ^= state << 5;
                            return static_cast<float>(state) / 2147483648.0f - 1.0f;
                        }
    // Uniform in 0..1.
    float               Unit() { return Next() * 0.5f + 0.5f; }

private:
    std::uint32_t       state;
};

}  // namespace platform
