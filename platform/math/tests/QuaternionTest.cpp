/*
 * Fixes the conventions of Quaternion: the turning direction, the Euler order, the order of
 * products and the results for degenerate input. Rotations are compared through SameRotation,
 * since two quaternions of opposite sign turn vectors alike, and their effect on vectors through
 * Near. Where input leaves the answer partly open, as with opposite directions or a pitch of 90
 * degrees, the tests check only what is determined and not one particular solution.
 */
#include "platform/math/Quaternion.h"

#include "platform/math/Mathf.h"
#include "platform/math/tests/MathExpect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Quaternion, AngleAxisTurnsForwardToRightAboutUp) {
    // One quarter turn about each axis fixes the sign of positive angles; a flipped convention
    // would give the opposite vector in all three rows.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Forward()) * Vector3::Up(), Vector3::Left()));
    // The axis need not have unit length, and a zero axis, which defines no turn, gives the
    // identity.
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Up() * 5) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, Vector3::Zero()), Quaternion::Identity()));
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Three different nonzero angles, so that a wrong order gives a different rotation and cannot
    // pass by luck.
    const Quaternion q = Quaternion::Euler(30, 60, 45);
    // The rightmost factor acts first: 45 about Forward, then 30 about Right, then 60 about Up.
    const Quaternion composed = Quaternion::AngleAxis(60, Vector3::Up()) *
                                Quaternion::AngleAxis(30, Vector3::Right()) *
                                Quaternion::AngleAxis(45, Vector3::Forward());
    EXPECT_TRUE(SameRotation(q, composed));
    const Vector3 p{1, 2, 3};
    // Turning the point in three separate steps must match the single product, which ties the
    // vector operator to the quaternion one.
    EXPECT_TRUE(Near(q * p, Quaternion::AngleAxis(60, Vector3::Up()) *
                                (Quaternion::AngleAxis(30, Vector3::Right()) *
                                 (Quaternion::AngleAxis(45, Vector3::Forward()) * p))));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3{30, 60, 45}), q));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    // x stays within 90 degrees of level because each rotation has a second spelling: (100, 0, 0)
    // is the same as (80, 180, 180), and only one of them can come back. The rows with 89.5 and
    // 271 go close to that limit.
    const Vector3 cases[] = {
        {0, 0, 0}, {10, 20, 30}, {0, 90, 0}, {0, 270, 0}, {45, 0, 0}, {315, 180, 10},
        {80, 350, 359}, {0, 0, 180}, {89.5f, 10, 20}, {271, 5, 6},
    };
    for (const Vector3& angles : cases) {
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        // Compares the raw numbers, so an angle returned as 360 where 0 went in would fail.
        EXPECT_TRUE(Near(back, angles, 2e-3f)) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Quaternion, EulerAnglesAreInZeroTo360) {
    const Vector3 angles = Quaternion::Euler(-10, -20, -30).EulerAngles();
    EXPECT_TRUE(Near(angles, {350, 340, 330}, 2e-3f));
    const Vector3 identity = Quaternion::Identity().EulerAngles();
    EXPECT_EQ(identity, Vector3::Zero());
    // Tiny negative noise must wrap to 0, never to 360.
    const Vector3 noisy = Quaternion::Euler(0, -1e-6f, 0).EulerAngles();
    EXPECT_GE(noisy.y, 0.0f);
    // Floats near 360 are about 3e-5 apart, so adding 360 to -1e-6 rounds to exactly 360 and needs
    // handling beyond a plain add.
    EXPECT_LT(noisy.y, 360.0f);
}

TEST(Quaternion, EulerAnglesAtStraightUpOrDownStillRebuildTheRotation) {
    // At these pitches y and z turn about the same line, so only their combination is defined:
    // (90, 30, 40) is the same rotation as (90, 350, 0), and (270, 30, 40) the same as (270, 70,
    // 0).
    const Vector3 cases[] = {{90, 30, 0}, {90, 0, 40}, {90, 30, 40}, {270, 30, 40}, {-90, 10, 0}};
    for (const Vector3& angles : cases) {
        const Quaternion q = Quaternion::Euler(angles);
        const Vector3 back = q.EulerAngles();
        // DeltaAngle lets -90 match 270. The tolerance is wide because near straight up or down a
        // tiny error in the sine moves the angle far more.
        EXPECT_NEAR(Mathf::DeltaAngle(back.x, angles.x), 0.0f, 0.1f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q)) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST(Quaternion, LookRotationPointsForwardAndKeepsUp) {
    // The rows cover an unnormalized forward, a tilted one, a sideways up that forces a roll, and
    // up parallel to forward, where no roll is given.
    const struct { Vector3 forward; Vector3 up; } cases[] = {
        {Vector3::Right(), Vector3::Up()},
        {{1, 0, -1}, Vector3::Up()},
        {{0.3f, 0.5f, 0.8f}, Vector3::Up()},
        {Vector3::Forward(), Vector3::Right()},
        {Vector3::Up(), Vector3::Up()},  // up parallel to forward
        {Vector3::Down(), Vector3::Up()},
    };
    for (const auto& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized()));
        const Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, c.forward.Normalized()), 0.0f, 1e-5f);
        // With up parallel to forward there is no side for it to keep, so the checks inside apply
        // only when the two span a plane.
        if (Vector3::Cross(c.up, c.forward).SqrMagnitude() > 1e-6f) {
            // Up stays on up's side of the plane through forward.
            EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
            // In a left-handed frame Cross(Right, Up) is Forward, so the swapped order gives its
            // negative. A mirrored basis would fail here.
            EXPECT_TRUE(Near(Vector3::Cross(up, q * Vector3::Right()), -c.forward.Normalized()));
        }
    }
    // A zero forward gives no direction to look in, so the identity is expected.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
}

TEST(Quaternion, FromToRotationMapsDirections) {
    // For opposite directions many axes work equally well, so the loop checks only where from ends
    // up. The last row differs in length alone and must not turn.
    const struct { Vector3 from; Vector3 to; } cases[] = {
        {Vector3::Forward(), Vector3::Right()}, {Vector3::Up(), {1, 1, 0}}, {Vector3::Right(), Vector3::Left()},
        {Vector3::Up(), Vector3::Down()}, {{0, 0, 2}, {0, 0, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.Normalized(), c.to.Normalized()));
    }
    EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity()));
}

TEST(Quaternion, SlerpHalfwayAndClamped) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::Up());
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    // Slerp treats t 2 as 1 and stops at b, while SlerpUnclamped goes on to twice the 90 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(180, Vector3::Up())));
    // Halfway, the linear blend meets the spherical one by symmetry; at other t between the ends
    // the two would differ.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
    // Takes the short arc even when b is given with the opposite sign.
    const Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::AngleAxis(45, Vector3::Up())));
}

TEST(Quaternion, RotateTowardsAndAngle) {
    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 120, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 120.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(b, b), 0.0f, 1e-3f);
    // A step of 30 covers a quarter of the 120 degrees; a step of 500 stops at b instead of
    // running past it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(a, b, 500), b));
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion q = Quaternion::Euler(20, 130, -70);
    // Checked on both sides, then on a vector, which has to return to where it started.
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(q) * q, Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3{3, -1, 2}), {3, -1, 2}));
}

TEST(Quaternion, ProductsComposeRightToLeft) {
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up());
    const Quaternion pitch = Quaternion::AngleAxis(90, Vector3::Right());
    // Pitch first turns Forward to Down; yaw leaves Down alone.
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::Forward(), Vector3::Down()));
    // Yaw first turns Forward to Right; pitch leaves Right alone.
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Identity() * Vector3{1, 2, 3}, {1, 2, 3}));
}

TEST(Quaternion, EqualityMeansSameRotationWithinNoise) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The product differs from the Euler result by rounding at most, which == must forgive.
    EXPECT_TRUE(q == Quaternion::AngleAxis(20, Vector3::Up()) * Quaternion::AngleAxis(10, Vector3::Right()) *
                         Quaternion::AngleAxis(30, Vector3::Forward()));
    // One degree of yaw must still count as different, although the dot of the two quaternions is
    // about 0.99996.
    EXPECT_TRUE(q != Quaternion::Euler(10, 21, 30));
    EXPECT_TRUE(SameRotation(Quaternion{0, 0, 0, 5}.Normalized(), Quaternion::Identity()));
    // A zero quaternion cannot be scaled to unit length; the identity takes its place.
    EXPECT_TRUE(SameRotation(Quaternion{0, 0, 0, 0}.Normalized(), Quaternion::Identity()));
}

}  // namespace
}  // namespace platform
