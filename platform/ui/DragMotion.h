#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

class Transform;

// The glide after a drag, shared by scroll views and draggable cameras. Drag steps build up a
// momentum (the distance still to glide); after the release it is paid out and decays
// exponentially; while the pointer is held still it just decays.
class DragMotion {
public:
    static constexpr float kDamping = 9.0f;    // per second

    float               momentumAmount = 35.0f;

    void                AddDrag(const Vector3& offset);
    // The distance to move this frame; none while pressed.
    Vector3             Step(float deltaTime, bool pressed);
    const Vector3&      Momentum() const { return momentum; }
    void                SetMomentum(const Vector3& value) { momentum = value; }
    void                Stop() { momentum = Vector3::Zero(); }
    bool                IsGliding() const { return momentum.SqrMagnitude() > 0.0f; }

    // How far a window must move (x and y) to lie inside the content on the allowed axes; content
    // smaller than the window is aligned with the window's left and top edges.
    static Vector3      WindowShift(const Rect& window, const Rect& content, bool alongX, bool alongY);
    // A pointer movement in screen pixels as a movement in the local space of `moved`.
    static Vector3      PixelsToLocal(const Transform& moved, const Vector2& pixels);

private:
    Vector3             momentum;
};

}  // namespace platform
