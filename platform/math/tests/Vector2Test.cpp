/*
 * Checks the arithmetic of Vector2, its conversions to and from Vector3, and the sign of its
 * angles.
 */
#include "platform/math/Vector2.h"

#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Vector2, BasicsAndConversions) {
    Vector2 v{3, 4};
    EXPECT_EQ(v.Magnitude(), 5.0f);
    EXPECT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_TRUE(Vector2::Approximately(v.Normalized(), {0.6f, 0.8f}));
    // 1e-7 is too short to give a reliable direction, so the result is exactly zero.
    EXPECT_EQ(Vector2(1e-7f, 0).Normalized(), Vector2::Zero());
    EXPECT_EQ(v * 2 - Vector2::One(), Vector2(5, 7));
    EXPECT_EQ(Vector2::Dot(Vector2::Up(), Vector2::Right()), 0.0f);
    EXPECT_EQ(Vector2::Distance({0, 0}, {3, 4}), 5.0f);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.5f), Vector2(1, 2));
    // The step of 5 exceeds the distance of 1, so it ends on the target.
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 5), Vector2(0, 1));
    EXPECT_EQ(Vector3(Vector2{1, 2}), Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
}

TEST(Vector2, SignedAngleIsPositiveCounterClockwise) {
    // Counterclockwise is positive in the plane, whereas Vector3::SignedAngle about Up counts
    // clockwise seen from above.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::Right(), Vector2::Left()), 180.0f, 1e-3f);
    EXPECT_EQ(Vector2::Angle(Vector2::Zero(), Vector2::Up()), 0.0f);
}

}  // namespace
}  // namespace platform
