#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// Where the text field being typed into is on the screen, in pixels from the bottom-left
// corner: the desktop's input method puts its candidate window beside it.
struct TextInputArea {
    Vector2             min;
    Vector2             max;

    bool                operator==(const TextInputArea& other) const = default;
};

}  // namespace platform
