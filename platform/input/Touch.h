#pragma once

#include "platform/math/Vector2.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A finger on the screen, in pixels from the bottom-left corner. On the desktop the mouse is
// finger 0 while a button is held.
struct Touch {
    int                 fingerId = 0;
    Vector2             position;
    Vector2             deltaPosition;          // since the previous frame
    TouchPhase          phase = TouchPhase::Began;
};

}  // namespace platform
