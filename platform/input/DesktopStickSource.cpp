/*
 * Reduces keyboard, mouse and gamepad to one move vector, one aim vector and a fire flag on each
 * Update. Movement is worked out afresh each time, while the aim, its owning device, the last
 * mouse position and the UI's hold on the pointer carry over between calls. Update therefore has
 * to run once a frame, in order, for a change of device to be noticed.
 */
#include "platform/input/DesktopStickSource.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace platform {
namespace {

// Opposite directions held together cancel to 0, and a letter and its arrow held together still
// count once.
float Axis(const InputState& state, Key negative, Key negativeArrow, Key positive, Key positiveArrow) {
    const bool low = state.Key(negative) || state.Key(negativeArrow);
    const bool high = state.Key(positive) || state.Key(positiveArrow);
    return (high ? 1.0f : 0.0f) - (low ? 1.0f : 0.0f);
}

}  // namespace

Vector2 DesktopStickSource::ApplyDeadZone(const Vector2& stick) {
    const float magnitude = stick.Magnitude();
    // Written as a negated comparison so that a NaN reads as zero too. A length of 0.1 gives zero,
    // 0.5 passes unchanged, and (1, 1) is cut to about (0.71, 0.71).
    if (!(magnitude > kStickDeadZone)) {
        return Vector2::Zero();
    }
    return magnitude > 1.0f ? stick / magnitude : stick;
}

Vector2 DesktopStickSource::PlayerScreenPoint() const {
    const Camera* camera = Camera::Main();
    if (player && camera != nullptr) {
        const Vector3 point = camera->WorldToScreenPoint(player->Position());
        // A point behind the camera has no meaningful place on the screen, so the centre is used
        // as it is when there is no player or camera.
        if (point.z > 0.0f) {
            return Vector2(point.x, point.y);
        }
    }
    return Vector2(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f);
}

void DesktopStickSource::CapturePointer() {
    pointerCaptured = true;
    // Clears a shot that an Update earlier in the frame may have allowed. A held trigger fires
    // again at the next Update, since only the mouse button is captured.
    fireHeld = false;
}

void DesktopStickSource::Update(const InputState& state) {
    if (pointerCaptured && !state.mouseButtons.test(0)) {
        pointerCaptured = false;
    }
    const Vector2 keys(Axis(state, Key::A, Key::LeftArrow, Key::D, Key::RightArrow),
                       Axis(state, Key::S, Key::DownArrow, Key::W, Key::UpArrow));
    const Vector2 leftStick = state.gamepad.connected ? ApplyDeadZone(state.gamepad.leftStick) : Vector2::Zero();
    // A pushed stick wins over the keys. W and D together give (1, 1), shortened to unit length so
    // that diagonals are no faster.
    move = leftStick != Vector2::Zero() ? leftStick : keys.Normalized();

    const Vector2 rightStick = state.gamepad.connected ? ApplyDeadZone(state.gamepad.rightStick) : Vector2::Zero();
    // Compared before lastMousePosition is overwritten, otherwise movement would never show. A
    // resting mouse does not count, so it cannot take the aim back from the pad.
    const bool mouseUsed = state.mouseInWindow &&
                           (state.mousePosition != lastMousePosition || state.mouseButtons.any() || state.mousePressed.any());
    lastMousePosition = state.mousePosition;
    // The stick wins if both are used in one frame; if neither is, the owner stays.
    if (rightStick != Vector2::Zero()) {
        mouseOwnsAim = false;
    } else if (mouseUsed) {
        mouseOwnsAim = true;
    }

    aimOrigin = PlayerScreenPoint();
    const bool triggerFire = state.gamepad.connected && state.gamepad.rightTrigger > kTriggerFire;
    if (!mouseOwnsAim) {
        // A released stick leaves the last aim standing, so the trigger alone fires that way.
        if (rightStick != Vector2::Zero()) {
            aim = rightStick.Normalized();
        }
        fireHeld = rightStick != Vector2::Zero() || triggerFire;
        return;
    }
    const Vector2 offset = state.mousePosition - aimOrigin;
    // Squared lengths avoid a root: an offset of (3, 2) gives 13, under 16, and keeps the old aim.
    // This also prevents normalising a zero vector.
    if (state.mouseInWindow && offset.SqrMagnitude() > kMouseDeadRadius * kMouseDeadRadius) {
        aim = offset.Normalized();
    }
    fireHeld = (state.mouseButtons.test(0) && !pointerCaptured) || triggerFire;
}

}  // namespace platform
