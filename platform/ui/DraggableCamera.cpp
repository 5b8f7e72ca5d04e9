/*
 * Scrolls by moving the camera's local position over fixed content. Press, Drag and Scroll change
 * the position or the shared momentum and set settlePending; Update then plays the glide and, once
 * it has ended, brings the view back over the content. WantsUpdate follows the same two states, so
 * an idle camera asks for no updates. ConstraintOffset is the one measure of how far the view lies
 * outside, used both for slowing a drag and for settling.
 */
#include "platform/ui/DraggableCamera.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/SpringPosition.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

constexpr float kArrivalDistance = 0.01f;

void StopSpring(GameObject& object) {
    if (SpringPosition* spring = object.GetComponent<SpringPosition>()) {
        spring->SetEnabled(false);
    }
}

}  // namespace

Rect DraggableCamera::ViewRect() const {
    Vector2 size = viewSize;
    if (size == Vector2::Zero()) {
        const UIRoot* root = UIRoot::ForObject(GetGameObject());
        size = root != nullptr ? root->LocalScreenRect().Size() : Vector2::Zero();
    }
    const Vector3 position = GetTransform().LocalPosition();
    // The camera sits at the centre of its view, while Rect takes the minimum corner, hence the
    // half size: position 0 with size 800 spans -400..400.
    return Rect(position.x - size.x * 0.5f, position.y - size.y * 0.5f, size.x, size.y);
}

Rect DraggableCamera::ContentBounds() const {
    const Transform* root = rootForBounds.Get();
    if (root == nullptr) {
        // Returning the view itself as content makes the constraint offset zero, so a camera
        // without content bounds is never pulled back. The same fallback serves when no bounds can
        // be calculated.
        return ViewRect();
    }
    return Widget::CalculateBounds(root->GetGameObject(), GetTransform().Parent(), true).value_or(ViewRect());
}

Vector3 DraggableCamera::ConstraintOffset() const {
    // An axis with scale 0 cannot be dragged, so it is not corrected either.
    return DragMotion::WindowShift(ViewRect(), ContentBounds(), scale.x != 0.0f, scale.y != 0.0f);
}

bool DraggableCamera::ConstrainToBounds(bool immediate) {
    const Vector3 offset = ConstraintOffset();
    // Both sides are squared, which spares a square root; offsets under 0.01 units count as
    // already in place.
    if (offset.SqrMagnitude() < kArrivalDistance * kArrivalDistance) {
        return false;
    }
    const Vector3 target = GetTransform().LocalPosition() + offset;
    if (immediate) {
        // The spring is stopped first so that an earlier target does not pull against the position
        // set here.
        StopSpring(GetGameObject());
        GetTransform().SetLocalPosition(target);
    } else {
        SpringPosition::Begin(GetGameObject(), target, springStrength);
    }
    // With a spring, true means that the move has begun, not that the view has arrived.
    return true;
}

void DraggableCamera::Press(bool isPressed) {
    pressed = isPressed;
    if (isPressed) {
        // Touching the view catches it: spring, glide and pending settling all end, and the
        // release decides anew.
        StopSpring(GetGameObject());
        motion.Stop();
        settlePending = false;
        return;
    }
    if (dragEffect == DragEffect::None) {
        ConstrainToBounds(true);
    } else {
        // Settling waits for the glide to end; the flag also makes WantsUpdate true when the
        // release leaves no momentum.
        settlePending = true;
    }
}

void DraggableCamera::Drag(const Vector2& pixelDelta) {
    const Vector3 moved = DragMotion::PixelsToLocal(GetTransform(), pixelDelta);
    Vector3 offset(-moved.x * scale.x, -moved.y * scale.y, 0.0f);
    const Vector3 outside = ConstraintOffset();
    // An axis already outside the content follows at half speed: a finger step of 10 units moves
    // the camera by 5. The test uses the position before this step, and the halved offset is also
    // what feeds the momentum.
    offset.x *= outside.x != 0.0f ? 0.5f : 1.0f;
    offset.y *= outside.y != 0.0f ? 0.5f : 1.0f;
    Transform& placement = GetTransform();
    placement.SetLocalPosition(placement.LocalPosition() + offset);
    if (dragEffect != DragEffect::None) {
        motion.AddDrag(offset);
    }
}

void DraggableCamera::Scroll(float delta) {
    if (delta == 0.0f || scrollWheelFactor == 0.0f || !Enabled() || !GetGameObject().ActiveInHierarchy()) {
        return;
    }
    // Turning the wheel away shows what lies above, as on any desktop list.
    const float units = delta * scrollWheelFactor * kWheelUnits;
    Transform& placement = GetTransform();
    placement.SetLocalPosition(placement.LocalPosition() + Vector3(units * scale.x, units * scale.y, 0.0f));
    StopSpring(GetGameObject());
    motion.Stop();
    // During a press the flag stays down, because the release takes care of settling.
    settlePending = !pressed;
}

void DraggableCamera::Update() {
    // Unscaled time keeps the glide independent of the game's time scale. Step is called while
    // pressed too, so holding still before letting go wears the momentum down.
    const Vector3 glide = motion.Step(Time::UnscaledDeltaTime(), pressed);
    if (glide.SqrMagnitude() > 0.0f) {
        Transform& placement = GetTransform();
        placement.SetLocalPosition(placement.LocalPosition() + glide);
    }
    // Step may have just ended the glide, in which case settling starts in the same frame. Only
    // MomentumAndSpring returns by spring; the other modes jump into place.
    if (settlePending && !pressed && !motion.IsGliding()) {
        settlePending = false;
        ConstrainToBounds(dragEffect != DragEffect::MomentumAndSpring);
    }
}

void DraggableCamera::ReadFields(const FieldReader& fields) {
    fields.Read("rootForBounds", rootForBounds);
    fields.Read("scale", scale);
    fields.Read("viewSize", viewSize);
    ReadEnumField(fields, "dragEffect", dragEffect, {"None", "Momentum", "MomentumAndSpring"});
    fields.Read("momentumAmount", motion.momentumAmount);
    fields.Read("springStrength", springStrength);
    fields.Read("scrollWheelFactor", scrollWheelFactor);
}

}  // namespace platform
