#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// What a component on a touchable object hears from the UI cameras. Deltas are screen pixels.
// A press is followed by exactly one release; a drag starts once the pointer has moved past the
// camera's drag threshold, and a press that became a drag is not a click.
class TouchListener {
public:
    virtual             ~TouchListener() = default;
    virtual void        OnPress(bool pressed) { (void)pressed; }
    virtual void        OnClick() {}
    virtual void        OnDragStart() {}
    virtual void        OnDrag(const Vector2& delta) { (void)delta; }
    virtual void        OnDragEnd() {}
    // A mouse pointer (pointer 0, not pressed) came over the object or left it.
    virtual void        OnHover(bool over) { (void)over; }
    // The mouse wheel turned over the object: steps, + away from the user.
    virtual void        OnScroll(float delta) { (void)delta; }
    // A pad's focus may rest on the object and press it (buttons, toggles, text fields).
    virtual bool        TakesFocus() const { return false; }
};

}  // namespace platform
