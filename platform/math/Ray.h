/*
 * Pairs a start point with a direction.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace platform {

struct Ray {
    Vector3             origin;
    Vector3             direction;     // unit length

                        Ray() = default;
                        // Normalising here makes GetPoint's distance a true length; a direction
                        // assigned later must be unit length already.
                        Ray(const Vector3& from, const Vector3& towards) : origin(from), direction(towards.Normalized()) {}
    Vector3             GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
