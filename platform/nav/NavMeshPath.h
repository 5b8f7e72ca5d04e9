#pragma once

#include "platform/math/Vector3.h"

#include <vector>

namespace platform {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path over the navigation mesh as the points where it turns, start and end included. Reuse
// one to keep queries free of allocation.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus   status = NavMeshPathStatus::PathInvalid;

    void                ClearCorners() { corners.clear(); status = NavMeshPathStatus::PathInvalid; }
};

}  // namespace platform
