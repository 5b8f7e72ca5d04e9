#pragma once

#include "platform/input/InputState.h"
#include "platform/input/TextInputArea.h"

namespace platform {

// Where input comes from: the desktop's devices, or a script in tests and headless runs.
class InputSource {
public:
    virtual             ~InputSource() = default;
    // Brings the state up to now. It arrives holding the last poll's levels with the per-frame
    // sets cleared; the source applies what happened since.
    virtual void        Poll(InputState& state) = 0;
    // A text field is being typed into (at that place on the screen), or no longer. A source
    // without a keyboard of its own ignores this.
    virtual void        StartTextInput(const TextInputArea& area) { (void)area; }
    virtual void        StopTextInput() {}
};

}  // namespace platform
