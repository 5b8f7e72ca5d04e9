/*
 * Checks the table that maps layer numbers to names, and the bit masks built from it. The table is
 * static and outlives a single test, so the fixture resets it after each one. A parameterised test
 * reads default names in both directions; the others cover unknown input, mask building and
 * renaming.
 */
#include "platform/core/LayerMask.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LayerMaskTest : ::testing::Test {
    // Runs after a failed test too, so a name set in one test cannot leak into the next.
    ~LayerMaskTest() override { LayerMask::ResetLayerNames(); }
};

struct LayerCase {
    const char* name;
    int layer;
};

class DefaultLayers : public LayerMaskTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(DefaultLayers, NameAndNumberMatch) {
    const LayerCase& c = GetParam();
    EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer);
    EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name);
}

INSTANTIATE_TEST_SUITE_P(Table, DefaultLayers,
                         ::testing::Values(LayerCase{"Default", 0}, LayerCase{"TransparentFX", 1},
                                           LayerCase{"Ignore Raycast", 2}, LayerCase{"Water", 4}, LayerCase{"UI", 5},
                                           LayerCase{"Player", 8}, LayerCase{"Enemy", 9}, LayerCase{"EnemyShield", 10},
                                           LayerCase{"Item", 11}, LayerCase{"Ally", 12}, LayerCase{"EnemyPoint", 13}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(LayerMaskTest, UnknownNamesAndNumbersGiveNothing) {
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);   // unnamed layers are not found by the empty name
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");
}

TEST_F(LayerMaskTest, GetMaskSetsTheNamedBitsAndSkipsUnknownNames) {
    // Layer n is bit n, so this is 512 + 1024 + 1 = 1537.
    EXPECT_EQ(LayerMask::GetMask("Enemy", "EnemyShield", "Default").Value(), (1u << 9) | (1u << 10) | 1u);
    EXPECT_EQ(LayerMask::GetMask("Player", "Nope").Value(), 1u << 8);
    EXPECT_EQ(LayerMask::GetMask({}).Value(), 0u);
    EXPECT_TRUE(LayerMask::GetMask("Item").Contains(11));
    EXPECT_FALSE(LayerMask::GetMask("Item").Contains(12));
    // Even a full mask has no bit 40, and shifting a 32-bit value that far would be undefined, so
    // the range has to be checked first.
    EXPECT_FALSE(LayerMask(~0u).Contains(40));
}

TEST_F(LayerMaskTest, TableIsSettable) {
    LayerMask::SetLayerName(20, "UIMainCamera");
    EXPECT_EQ(LayerMask::NameToLayer("UIMainCamera"), 20);
    // A layer has one name: the new one replaces the old, which then no longer resolves.
    LayerMask::SetLayerName(11, "Drop");
    EXPECT_EQ(LayerMask::NameToLayer("Item"), -1);
    EXPECT_EQ(LayerMask::LayerToName(11), "Drop");

    LogCapture log;
    // Layers run from 0 to 31, so 32 is the first number past the end; the call is logged and
    // dropped.
    LayerMask::SetLayerName(32, "TooFar");
    EXPECT_TRUE(log.Contains("out of range"));
    EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
}

}  // namespace
}  // namespace platform
