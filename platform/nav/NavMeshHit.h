#pragma once

#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

namespace platform {

// The result of a navigation mesh query.
struct NavMeshHit {
    Vector3             position{Mathf::kInfinity, Mathf::kInfinity, Mathf::kInfinity};
    Vector3             normal;
    float               distance = Mathf::kInfinity;
    int                 mask = 0;                  // area bit of the polygon found
    bool                hit = false;
};

}  // namespace platform
