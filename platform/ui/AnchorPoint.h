#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

// One edge of a widget pinned to a target: the target's matching span at `relative`
// (0 = its left/bottom edge, 1 = its right/top edge) plus `absolute` UI units.
// The target is a widget, a clipping panel, or the screen.
struct AnchorPoint {
    Ref<Transform>      target;
    bool                screen = false;     // anchored to the screen instead of a target
    float               relative = 0.0f;
    int                 absolute = 0;

    bool                IsSet() const { return screen || static_cast<bool>(target); }
};

}  // namespace platform
