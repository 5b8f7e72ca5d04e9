#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The engine's one shared random source. Seed it for a repeatable run; unseeded it starts from
// the process's entropy.
class Random {
public:
    static void         InitState(std::uint32_t seed);
    // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int          Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float        Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float        Value();

    static std::mt19937& Generator();
};

}  // namespace platform
