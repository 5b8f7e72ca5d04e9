/*
 * Gives the math tests tolerant comparisons for vectors and rotations that print both values on
 * failure.
 */
#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {

// The tolerance is a distance, not a limit per axis. A NaN component makes the comparison false,
// so it fails.
inline testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    if (Vector3::Distance(actual, expected) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z
                                       << ") is not (" << expected.x << ", " << expected.y << ", "
                                       << expected.z << ")";
}

// q and -q are the same rotation.
inline testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected) {
    // For unit quaternions the dot is the cosine of half the angle between the rotations, so this
    // limit accepts about half a degree.
    if (std::abs(Quaternion::Dot(actual, expected)) > 1.0f - 1e-5f) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", "
                                       << actual.w << ") is not (" << expected.x << ", " << expected.y
                                       << ", " << expected.z << ", " << expected.w << ")";
}

}  // namespace platform
