/*
 * Holds a box as centre and half-size and answers containment and overlap questions from them,
 * counting the faces as part of the box. Growing it goes through the two corners and back.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// An axis-aligned box in world space.
struct Bounds {
    Vector3             center;
    Vector3             extents;   // half the size

    // Min (0,0,0) and max (4,2,2) give centre (2,1,1) and extents (2,1,1). Min must not exceed max
    // on an axis, or that extent turns negative.
    static Bounds       FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3             Min() const { return center - extents; }
    Vector3             Max() const { return center + extents; }
    Vector3             Size() const { return extents * 2.0f; }
    bool                Contains(const Vector3& point) const {
                            const Vector3 low = Min();
                            const Vector3 high = Max();
                            return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
                                   point.z >= low.z && point.z <= high.z;
                        }
    bool                Intersects(const Bounds& other) const {
                            // Boxes overlap when their centres are no farther apart on each axis
                            // than the summed half-sizes, so touching faces count.
                            const Vector3 gap = center - other.center;
                            const Vector3 reach = extents + other.extents;
                            return (gap.x <= reach.x && -gap.x <= reach.x) && (gap.y <= reach.y && -gap.y <= reach.y) &&
                                   (gap.z <= reach.z && -gap.z <= reach.z);
                        }
    void                Encapsulate(const Vector3& point) { *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point)); }
};

}  // namespace platform
