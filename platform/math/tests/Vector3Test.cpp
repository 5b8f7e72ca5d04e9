/*
 * Checks Vector3 from plain arithmetic up to the stepping functions, using == where the result
 * must be exact and Near where roots or trigonometry leave rounding. The handedness tests for
 * Cross and SignedAngle fix the convention that rotations build on. The SmoothDamp test passes
 * position and velocity from call to call, as a caller would each frame.
 */
#include "platform/math/Vector3.h"

#include "platform/math/Mathf.h"
#include "platform/math/tests/MathExpect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Vector3, ArithmeticAndIndexing) {
    Vector3 v{1, 2, 3};
    v += Vector3::One();
    v *= 2;
    // (1, 2, 3) plus one is (2, 3, 4), doubled (4, 6, 8).
    EXPECT_EQ(v, Vector3(4, 6, 8));
    EXPECT_EQ(0.5f * v, v / 2);
    EXPECT_EQ(-v + v, Vector3::Zero());
    v[2] = 1;
    // The write through the index changed only z: 4 + 6 + 1.
    EXPECT_EQ(v[0] + v[1] + v[2], 11.0f);
    EXPECT_EQ(Vector3(1, 2), Vector3(1, 2, 0));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
    static_assert(Vector3::Dot(Vector3::Right(), Vector3::Forward()) == 0.0f);
}

TEST(Vector3, CrossIsLeftHanded) {
    // The three rows are cyclic shifts of one another; swapping the operands in one of them would
    // flip its sign.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
}

TEST(Vector3, NormalizedGivesUnitLengthOrZero) {
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), {0.6f, 0, 0.8f}, 1e-6f));
    EXPECT_EQ(Vector3(3, 0, 4).Magnitude(), 5.0f);
    // 1e-6 lies below kEpsilon, so the result is exactly zero, not a unit vector built from noise.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    Vector3 v{0, -7, 0};
    v.Normalize();
    EXPECT_EQ(v, Vector3::Down());
}

TEST(Vector3, AnglesSignedAndUnsigned) {
    // Reversing the axis reverses the sign, lengths do not matter, and a zero vector gives 0. An
    // exact half turn has no side, and +180 is expected for it.
    const struct { Vector3 from; Vector3 to; Vector3 axis; float angle; } cases[] = {
        {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90},   // clockwise seen from above
        {Vector3::Forward(), Vector3::Left(), Vector3::Up(), -90},
        {Vector3::Forward(), Vector3::Right(), Vector3::Down(), -90},
        {Vector3::Forward(), {1, 0, 1}, Vector3::Up(), 45},
        {Vector3::Forward(), Vector3::Back(), Vector3::Up(), 180},
        {Vector3::Forward(), {0, 0, 5}, Vector3::Up(), 0},
        {Vector3::Zero(), Vector3::Right(), Vector3::Up(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.angle, 1e-3f);
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), Mathf::Abs(c.angle), 1e-3f);
    }
}

TEST(Vector3, ClampMagnitudeOnlyShortens) {
    // The length 50 is cut to 5, a tenth of each component.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 30, 40}, 5), {0, 3, 4}));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 5), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 3, 0}, 0), Vector3::Zero());
}

TEST(Vector3, ProjectionReflectionAndLerp) {
    // The length of the second vector cancels out: 30 / 100 * 10 leaves 3 on y.
    EXPECT_TRUE(Near(Vector3::Project({2, 3, 4}, {0, 10, 0}), {0, 3, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::Up()), {2, 0, 4}));
    EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 2), Vector3(10, 20, 30));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 20, 30}, -0.5f), Vector3(-5, -10, -15));
    EXPECT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
}

TEST(Vector3, MoveTowardsStepsAndArrives) {
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, 3), {0, 0, 3}));
    // Only 1 is left and the step is 3, so the result must equal the target exactly.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 9}, {0, 0, 10}, 3), Vector3(0, 0, 10));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {0, 0, 10}, -2), {0, 0, -2}));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    const Vector3 target{10, 0, -4};
    Vector3 position;
    Vector3 velocity;
    const Vector3 toTarget = target - position;
    for (int frame = 0; frame < 300; ++frame) {
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::kInfinity, 1.0f / 60);
        // The dot is negative while the position is short of the target and turns positive once it
        // has passed it along the path; the small limit allows for rounding.
        ASSERT_LE(Vector3::Dot(position - target, toTarget), 1e-5f) << "frame " << frame;
    }
    EXPECT_TRUE(Near(position, target, 1e-3f));
    // Arriving fast would carry it past the target: it stops there.
    velocity = {0, 0, 50};
    // Speed 50 for 0.1 would cover 5 units where only 1 is left.
    EXPECT_EQ(Vector3::SmoothDamp({}, {0, 0, 1}, velocity, 0.2f, Mathf::kInfinity, 0.1f), Vector3(0, 0, 1));
    EXPECT_EQ(velocity, Vector3::Zero());
    // Matches the scalar spring on each axis when moving along one axis.
    float scalarVelocity = 0;
    // Each version needs its own velocity, since both calls update the one they are given.
    Vector3 vectorVelocity;
    const float scalar = Mathf::SmoothDamp(0, 10, scalarVelocity, 0.3f, Mathf::kInfinity, 0.05f);
    const Vector3 vector = Vector3::SmoothDamp({}, {10, 0, 0}, vectorVelocity, 0.3f, Mathf::kInfinity, 0.05f);
    EXPECT_NEAR(vector.x, scalar, 1e-5f);
    EXPECT_NEAR(vectorVelocity.x, scalarVelocity, 1e-4f);
}

TEST(Vector3, RotateTowardsTurnsByAtMostTheStep) {
    // The directions are 90 degrees apart and the lengths 1 and 3. The limits allow 45 degrees and
    // 1 unit, so the result lies halfway with length 2.
    const Vector3 turned = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right() * 3,
                                                  45 * Mathf::kDeg2Rad, 1);
    EXPECT_TRUE(Near(turned, Vector3(1, 0, 1).Normalized() * 2));
    // Limits far beyond what is needed end on the target, without turning past it.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), 10, 10), Vector3::Right()));
    // Opposite directions still turn, by the step.
    const Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), 90 * Mathf::kDeg2Rad, 0);
    // Opposite vectors do not determine a plane to turn in, so only the angle and the length are
    // checked, not the direction.
    EXPECT_NEAR(Vector3::Angle(away, Vector3::Forward()), 90.0f, 1e-3f);
    EXPECT_NEAR(away.Magnitude(), 1.0f, 1e-5f);
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    // Halfway turns by 45 of the 90 degrees, while the length blends from 1 to 3 and reaches 2.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right() * 3, 0.5f),
                     Vector3(1, 0, 1).Normalized() * 2));
    // t 7 is clamped to 1.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::Forward(), Vector3::Right(), 7), Vector3::Right()));
    const Vector3 half = Vector3::Slerp(Vector3::Forward(), Vector3::Back(), 0.5f);
    // The path between opposite directions is open, but its midpoint must be at a right angle to
    // the start.
    EXPECT_NEAR(Vector3::Angle(half, Vector3::Forward()), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace platform
