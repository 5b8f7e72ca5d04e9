/*
 * Draws all values from one generator, seeded from the system on first use, so the order of calls
 * decides who gets which number.
 */
#include "platform/base/Random.h"

namespace platform {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // The distribution includes both ends, hence the -1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) {
        return minInclusive;
    }
    // 24 bits of the draw map exactly onto float steps, so both ends are reachable.
    constexpr std::uint32_t kSteps = 1u << 24;
    // The +1 lets step equal kSteps, which makes the fraction exactly 1.
    const std::uint32_t step = Generator()() % (kSteps + 1);
    return minInclusive + (maxInclusive - minInclusive) * (static_cast<float>(step) / kSteps);
}

float Random::Value() {
    return Range(0.0f, 1.0f);
}

}  // namespace platform
