#include "platform/render/DebugDraw.h"

#include "platform/time/Time.h"

#include <cstdint>

namespace platform {
namespace {

struct FrameLines {
    std::int64_t        frame = -1;
    std::vector<DebugDraw::Line> lines;
};

// The lines of one frame; a new frame starts from none.
FrameLines& Lines() {
    static FrameLines current;
    if (current.frame != Time::FrameCount()) {
        current.frame = Time::FrameCount();
        current.lines.clear();
    }
    return current;
}

}  // namespace

void DebugDraw::DrawRay(const Vector3& start, const Vector3& dir, const Color& color) {
    Lines().lines.push_back({start, start + dir, color});
}

const std::vector<DebugDraw::Line>& DebugDraw::CurrentLines() {
    return Lines().lines;
}

}  // namespace platform
