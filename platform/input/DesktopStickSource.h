#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/input/InputState.h"
#include "platform/math/Vector2.h"

namespace platform {

// The desktop's stand-in for the two on-screen sticks. Move: WASD or the arrows (unit length,
// diagonals too), or the pad's left stick. Aim: from the player on screen towards the mouse,
// with the left button held to fire; or the pad's right stick, which fires while pushed (or the
// right trigger). Whichever device was used last owns the aim. Vectors are screen-aligned:
// +x right, +y up.
class DesktopStickSource {
public:
    // Only what a worn stick drifts: the game's sticks keep their own dead zones.
    static constexpr float kStickDeadZone = 0.12f;
    static constexpr float kTriggerFire = 0.5f;
    static constexpr float kMouseDeadRadius = 4.0f;   // pixels around the player with no aim change

    // The player whose screen position the mouse aims from; the screen centre without one.
    void                SetPlayer(Ref<Transform> player) { this->player = player; }
    void                Update(const InputState& state);
    // The left button's press landed on the UI: it does not fire until it is let go.
    void                CapturePointer();
    bool                PointerCaptured() const { return pointerCaptured; }

    Vector2             Move() const { return move; }
    Vector2             Aim() const { return aim; }
    bool                FireHeld() const { return fireHeld; }
    // Where the aim was measured from this frame.
    Vector2             AimOrigin() const { return aimOrigin; }

    // A stick inside the dead zone reads zero; outside it reads as it is, no longer than 1.
    static Vector2      ApplyDeadZone(const Vector2& stick);

private:
    Vector2             PlayerScreenPoint() const;

    Ref<Transform>      player;
    Vector2             move;
    Vector2             aim;
    Vector2             aimOrigin;
    Vector2             lastMousePosition;
    bool                fireHeld = false;
    bool                mouseOwnsAim = true;
    bool                pointerCaptured = false;
};

}  // namespace platform
