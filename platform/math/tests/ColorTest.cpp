/*
 * Checks that Color fills in alpha 1 by default, works channel by channel with alpha included, and
 * clamps the factor of Lerp.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Color, ConstructorsAndNamedColours) {
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 1.0f);
    EXPECT_EQ(Color::Clear(), Color(0, 0, 0, 0));
    EXPECT_EQ(Color::Grey(), Color::Gray());
    EXPECT_EQ(Color::Magenta(), Color(1, 0, 1, 1));
}

TEST(Color, ArithmeticIsPerChannelAndLerpClamps) {
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1) * Color::Red(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(Color::White() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    // Results are not clamped to 1: doubling Gray also doubles its alpha, from 1 to 2.
    EXPECT_EQ(2.0f * Color::Gray(), Color(1, 1, 1, 2));
    // Alpha is subtracted too, 1 - 1, so the result is fully transparent.
    EXPECT_EQ(Color::White() - Color::Black(), Color(1, 1, 1, 0));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3), Color::White());
    EXPECT_EQ(Color::Lerp(Color::White(), Color::Clear(), -1), Color::White());
}

}  // namespace
}  // namespace platform
