#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/math/Vector2.h"

namespace platform {

class InputSystem;

// Hands the frame's input to the widget kit. The mouse's touch goes through the UI cameras'
// touch routing as a press, drag and release; the mouse moving with no button held hovers;
// Escape or the pad's Back button is the back key, which the SDKs' screens take while they show.
// A press that lands on the UI keeps the mouse from firing the desktop aim until it is let go.
// Typing goes into the selected text field (none while the SDKs' screens show), and the source
// runs its text input, with the input method, only while there is one.
// Add it after the InputSystem, whose frame it reads; without one it does nothing.
class UiInputRouter final : public EngineSystem {
public:
    void                PollInput() override;

private:
    static void         FeedText(InputSystem& input, bool overlayShowing);
    Vector2             hoverPosition;
    bool                hoverKnown = false;
};

}  // namespace platform
