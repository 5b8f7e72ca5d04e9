/*
 * Tests the helpers of CustomMathf: critical hits, weighted draws, sorting, countdown text, CSV
 * quoting, colours, ids and formatting. The random helpers draw from the shared platform::Random,
 * so their tests seed it first to get the same sequence on every run. Where chance remains in the
 * result, many draws are made and either the observed share or the set of values seen is checked.
 * The other helpers are compared with fixed tables.
 */
#include "foundation/util/CustomMathf.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace game {
namespace {

struct CritCase {
    int   damage;
    float criValue;
    int   expected;
};

// The probability is 1.0, so every roll is critical and the rows test only the multiplication and
// its rounding.
class CriticalMultiplier : public testing::TestWithParam<CritCase> {};

TEST_P(CriticalMultiplier, CertainCritRoundsHalfToEven) {
    platform::Random::InitState(3);
    const CritCase& c = GetParam();
    for (int i = 0; i < 20; ++i) {
        // CriticalDamage changes its first argument in place, so each pass needs a fresh copy or
        // the multiplier would pile up.
        int damage = c.damage;
        EXPECT_TRUE(CustomMathf::CriticalDamage(damage, 1.0f, c.criValue));
        EXPECT_EQ(damage, c.expected);
    }
}

// A product beyond the int range stops at the limit: the largest int times 2 stays the largest
// int. Negative halves follow the same rounding, so -10.5 goes to the even -10.
INSTANTIATE_TEST_SUITE_P(Cases, CriticalMultiplier, testing::Values(
    CritCase{7, 1.5f, 10},     // 10.5 goes to the even 10
    CritCase{9, 1.5f, 14},     // 13.5 goes to the even 14
    CritCase{5, 0.5f, 2},      // 2.5 goes to 2
    CritCase{3, 0.5f, 2},      // 1.5 goes to 2
    CritCase{10, 1.26f, 13},   // 12.6
    CritCase{100, 2.0f, 200},
    CritCase{-7, 1.5f, -10},
    CritCase{std::numeric_limits<int>::max(), 2.0f, std::numeric_limits<int>::max()},
    CritCase{std::numeric_limits<int>::min(), 2.0f, std::numeric_limits<int>::min()}));

struct NoCritCase {
    float criProbability;
    float criValue;
};

// A probability or a multiplier of zero or less, as in these rows, turns critical hits off. Zero
// needs care: roll 0 gives 0 x 0.01, which is not above 0, so the roll comparison alone would let
// it through. With 101 possible rolls, 500 draws should meet roll 0 about five times.
class NeverCritical : public testing::TestWithParam<NoCritCase> {};

TEST_P(NeverCritical, LeavesTheDamageAsItWas) {
    platform::Random::InitState(5);
    for (int i = 0; i < 500; ++i) {
        int damage = 40;
        EXPECT_FALSE(CustomMathf::CriticalDamage(damage, GetParam().criProbability, GetParam().criValue));
        EXPECT_EQ(damage, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, NeverCritical, testing::Values(
    NoCritCase{0.0f, 1.5f}, NoCritCase{1.0f, 0.0f}, NoCritCase{0.0f, 0.0f}, NoCritCase{-1.0f, 2.0f}));

struct RollCase {
    int   roll;
    float criProbability;
    bool  critical;
};

// A roll is critical when roll x 0.01f is at most the probability. Roll 0 therefore passes even at
// 0.001, while roll 1 gives 0.01 and fails.
class CriticalRoll : public testing::TestWithParam<RollCase> {};

TEST_P(CriticalRoll, ComparesInSinglePrecision) {
    const RollCase& c = GetParam();
    EXPECT_EQ(CustomMathf::IsCriticalRoll(c.roll, c.criProbability), c.critical);
}

INSTANTIATE_TEST_SUITE_P(Cases, CriticalRoll, testing::Values(
    RollCase{0, 0.001f, true},
    RollCase{1, 0.001f, false},
    RollCase{25, 0.25f, true},    // rolls 0-25 are the 26 crits of 0.25
    RollCase{26, 0.25f, false},
    RollCase{100, 1.0f, true},    // 100 x 0.01f is exactly 1.0f
    RollCase{100, 0.999f, false},
    RollCase{7, 0.07f, true},     // 7 x 0.01f and 0.07f meet in single precision
    RollCase{100, 5.0f, true}));

TEST(CustomMathf, CritChanceCountsRollsFromZeroToOneHundred) {
    platform::Random::InitState(11);
    constexpr int kDraws = 101000;
    int crits = 0;
    for (int i = 0; i < kDraws; ++i) {
        int damage = 10;
        crits += CustomMathf::CriticalDamage(damage, 0.25f, 2.0f) ? 1 : 0;
    }
    // The rolls run from 0 to 100, which is 101 values, and 0 to 25 are critical at 0.25. The
    // expected share is therefore 26 / 101, about 0.257, and not exactly a quarter.
    EXPECT_NEAR(static_cast<double>(crits) / kDraws, 26.0 / 101.0, 0.01);
}

TEST(WeightedRandomizer, DrawsInProportionWithTheHeaviestTakingTheSum) {
    platform::Random::InitState(1234);
    const std::map<std::string, int> table = {{"A", 1}, {"B", 3}};
    constexpr int kDraws = 50000;
    int a = 0;
    for (int i = 0; i < kDraws; ++i) {
        a += CustomMathf::WeightedRandomizer(table) == "A" ? 1 : 0;
    }
    EXPECT_NEAR(static_cast<double>(a) / kDraws, 1.0 / 5.0, 0.02);
}

struct PickCase {
    const char*                              why;
    std::vector<std::pair<std::string, int>> table;
    std::set<std::string>                    possible;
};

class WeightedPick : public testing::TestWithParam<PickCase> {};

TEST_P(WeightedPick, ReturnsOnlyPossibleKeys) {
    platform::Random::InitState(99);
    const PickCase& c = GetParam();
    platform::LogCapture capture;
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(CustomMathf::WeightedRandomizer(c.table));
    }
    // Equal sets check both directions: no impossible key was drawn, and every possible one turned
    // up within the 2000 draws.
    EXPECT_EQ(seen, c.possible) << c.why;
}

// The pairs are sorted by weight before the draw and ties keep their list order, which is why two
// zero weights give B, the later one.
INSTANTIATE_TEST_SUITE_P(Cases, WeightedPick, testing::Values(
    PickCase{"weight 0 is never drawn", {{"A", 0}, {"B", 5}}, {"B"}},
    PickCase{"all zero gives the last after the sort", {{"A", 0}, {"B", 0}}, {"B"}},
    PickCase{"a single pair whatever its weight", {{"A", 0}}, {"A"}},
    PickCase{"list order does not matter", {{"B", 5}, {"A", 0}}, {"B"}},
    PickCase{"negative weights count as 0", {{"A", -4}, {"B", 1}}, {"B"}},
    PickCase{"empty gives the default", {}, {""}}));

// The sum of the two weights, 4294967294, does not fit an int. Both keys must still appear, so the
// running total cannot be allowed to wrap.
TEST(WeightedRandomizer, HugeWeightsDoNotOverflow) {
    platform::Random::InitState(8);
    const std::map<int, int> table = {{1, std::numeric_limits<int>::max()}, {2, std::numeric_limits<int>::max()}};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(CustomMathf::WeightedRandomizer(table));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

// Despite the name there is no randomness to seed: the order is fixed by weight, and c stays
// before x because both weigh 3 and c came first in the input.
TEST(RandomSort, SortsByWeightAscendingKeepingTies) {
    const std::vector<std::pair<char, int>> sorted =
        CustomMathf::RandomSort(std::vector<std::pair<char, int>>{{'c', 3}, {'a', 1}, {'x', 3}, {'b', 2}});
    EXPECT_EQ(sorted, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 2}, {'c', 3}, {'x', 3}}));
}

struct CountCase {
    float       seconds;
    const char* expected;
};

// The same two-field text has two meanings. Below an hour it is minutes and seconds, from 3600 on
// it is hours and minutes with the seconds dropped: 3725 is 1 h 2 min 5 s and shows "01:02".
class CountString : public testing::TestWithParam<CountCase> {};

TEST_P(CountString, ShowsMinutesAndSecondsOrHoursAndMinutes) {
    EXPECT_EQ(CustomMathf::GetCountString(GetParam().seconds), GetParam().expected) << GetParam().seconds;
}

// Fractions are cut off, not rounded, so 59.9 stays at "00:59". Whole days are dropped before the
// format is chosen: 86475 - 86400 = 75, which reads as "01:15". Negative input and NaN show as
// zero.
INSTANTIATE_TEST_SUITE_P(Cases, CountString, testing::Values(
    CountCase{0.0f, "00:00"},
    CountCase{59.9f, "00:59"},
    CountCase{75.0f, "01:15"},
    CountCase{3599.9f, "59:59"},
    CountCase{3600.0f, "01:00"},     // hours and minutes from here
    CountCase{3725.0f, "01:02"},
    CountCase{86399.0f, "23:59"},
    CountCase{86475.0f, "01:15"},    // a whole day plus 75 s reads as minutes and seconds
    CountCase{-3.0f, "00:00"},
    CountCase{std::numeric_limits<float>::quiet_NaN(), "00:00"}));

struct CsvCase {
    std::vector<std::string> texts;
    const char*              expected;
};

class CsvArray : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvArray, QuotesFieldsWithQuotesOrCommas) {
    EXPECT_EQ(CustomMathf::StringCsvArray(GetParam().texts), GetParam().expected);
}

// Only a comma or a quote makes a field quoted; a space does not. Quotes inside are doubled before
// the field is wrapped.
INSTANTIATE_TEST_SUITE_P(Cases, CsvArray, testing::Values(
    CsvCase{{}, ""},
    CsvCase{{"a", "b c"}, "a,b c"},
    CsvCase{{"", ""}, ","},
    CsvCase{{"a,b"}, "\"a,b\""},
    CsvCase{{"say \"hi\"", "x"}, "\"say \"\"hi\"\"\",x"}));

struct ColorCase {
    int         r, g, b;
    const char* expected;
};

class ColorHex : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorHex, WritesClampedUpperCaseChannels) {
    const ColorCase& c = GetParam();
    EXPECT_EQ(CustomMathf::ColorToHexString(c.r, c.g, c.b), c.expected);
}

// Channels are clamped to 0-255 before they are written, so -5 becomes 00 and 300 becomes FF,
// while 171 is AB.
INSTANTIATE_TEST_SUITE_P(Cases, ColorHex, testing::Values(
    ColorCase{255, 0, 10, "[FF000A]"}, ColorCase{-5, 300, 171, "[00FFAB]"}, ColorCase{0, 0, 0, "[000000]"}));

TEST(GenerateID, DrawsFromSixtyCharacters) {
    platform::Random::InitState(21);
    EXPECT_EQ(CustomMathf::GenerateID(0), "");
    EXPECT_EQ(CustomMathf::GenerateID(-3), "");
    const std::string id = CustomMathf::GenerateID(20000);
    ASSERT_EQ(id.size(), 20000u);
    const std::set<char> seen(id.begin(), id.end());
    // With 20000 draws a character comes up about 333 times on average, so the set of seen
    // characters is the whole alphabet.
    EXPECT_EQ(seen.size(), 60u);
    EXPECT_EQ(seen.count('8') + seen.count('9'), 0u);
}

TEST(CustomMathf, StringFormatUsesTheCompositeFormat) {
    EXPECT_EQ(CustomMathf::StringFormat("{0} / {1}", 3, 10), "3 / 10");
    // D2 pads the number to at least two digits.
    EXPECT_EQ(CustomMathf::StringFormat("Lv.{0:D2}", 4), "Lv.04");
}

}  // namespace
}  // namespace game
