/*
 * Checks the shared random source: equal seeds repeat a sequence, and ranges keep to their
 * documented ends.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

TEST(Random, SameSeedGivesSameSequence) {
    Random::InitState(42);
    const int first[3] = {Random::Range(0, 1000), Random::Range(0, 1000), Random::Range(0, 1000)};
    Random::InitState(42);
    for (const int value : first) {
        EXPECT_EQ(value, Random::Range(0, 1000));
    }
}

TEST(Random, IntegerRangeExcludesItsMaximumAndReachesItsMinimum) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) {
        seen.insert(Random::Range(3, 6));
    }
    // Comparing whole sets checks both ends at once: 3 must turn up and 6 must not. With three
    // possible values, 500 draws leave practically no chance of missing one.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST(Random, EmptyRangesReturnTheirMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty too, so the first argument comes back.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, FloatRangeStaysInsideBothEnds) {
    Random::InitState(9);
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Range(-1.0f, 1.0f);
        EXPECT_GE(value, -1.0f);
        EXPECT_LE(value, 1.0f);
    }
}

}  // namespace
}  // namespace platform
