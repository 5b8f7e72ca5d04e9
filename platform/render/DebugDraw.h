#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace platform {

// Lines a script draws for the frame it is in, to see a ray or a direction while playing. A front
// end draws the current frame's lines; the lines of earlier frames are gone.
class DebugDraw {
public:
    struct Line {
        Vector3         start;
        Vector3         end;
        Color           color;
    };

    static void         DrawRay(const Vector3& start, const Vector3& dir, const Color& color);
    static const std::vector<Line>& CurrentLines();
};

}  // namespace platform
