#pragma once

namespace platform {

// Area types of the navigation mesh. An area mask has bit (1 << area) set for each area a query
// may use; only areas 0 to kMaxArea exist.
struct NavArea {
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;     // geometry that blocks but is never walked on
    static constexpr int kJump = 2;
    static constexpr int kMaxArea = 15;
    static constexpr int kAllAreas = -1;
};

}  // namespace platform
