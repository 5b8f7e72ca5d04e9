/*
 * Moves content by drag, glide or spring, with each shift going through MoveRelative so that the
 * clip window is moved back by the same amount. Press and Drag set up the state that Update works
 * off: an active spring comes first and shuts out the glide, and a pending settle waits until the
 * glide has ended. Window and content are both measured in this object's local space, so scrolling
 * changes the window's rectangle there.
 */
#include "platform/ui/ScrollView.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kOutOfBoundsDrag = 0.5f;   // dragging past the edge moves the content half as far

}  // namespace

void ScrollView::Awake() {
    if (GetComponent<Panel>() == nullptr) {
        Log::Warningf("Scroll view '{}' has no panel; it gets a clipping one", Name());
        GetGameObject().AddComponent<Panel>().clipping = Panel::Clipping::Clip;
    }
}

Panel* ScrollView::OwnPanel() const {
    return GetComponent<Panel>();
}

Rect ScrollView::WindowRect() const {
    const Panel* panel = OwnPanel();
    return panel != nullptr ? panel->LocalClipRect() : Rect();
}

Rect ScrollView::ContentBounds() const {
    // With no widgets to measure, the content is taken to be the window itself, so ResetPosition
    // finds nothing to shift.
    return Widget::CalculateBounds(GetGameObject(), &GetTransform(), false).value_or(WindowRect());
}

Vector3 ScrollView::ConstraintOffset() const {
    // The sign is turned because moving the window one way over the content equals moving the
    // content the other way.
    return DragMotion::WindowShift(WindowRect(), ContentBounds(), AlongX(), AlongY()) * -1.0f;
}

void ScrollView::MoveRelative(const Vector3& offset) {
    Transform& placement = GetTransform();
    placement.SetLocalPosition(placement.LocalPosition() + offset);
    if (Panel* panel = OwnPanel()) {
        // Moving the object by (30, 0) takes 30 off clipOffset.x, so the window stays where it was
        // in the parent's space. This needs an unrotated object of scale one, since the position
        // is in the parent's units and clipOffset in its own.
        panel->clipOffset -= Vector2(offset.x, offset.y);
    }
}

void ScrollView::ResetPosition() {
    motion.Stop();
    springing = false;
    settlePending = false;
    const Rect window = WindowRect();
    const Rect content = ContentBounds();
    // With content starting at x 20 and the window at -50 the shift is 70; moving the content by
    // -70 brings the window's left edge to 20. In y the upper edges are matched, as y grows
    // upward.
    const Vector3 shift(AlongX() ? content.XMin() - window.XMin() : 0.0f,
                        AlongY() ? content.YMax() - window.YMax() : 0.0f, 0.0f);
    MoveRelative(shift * -1.0f);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 offset = ConstraintOffset();
    // Less than 0.01 units off counts as inside, and a running glide is then left alone.
    if (offset.SqrMagnitude() < kArrivalDistance * kArrivalDistance) {
        return false;
    }
    motion.Stop();
    if (instant) {
        springing = false;
        MoveRelative(offset);
    } else {
        // Kept as a position, not an offset, so Update can measure what is left on each frame.
        springTarget = GetTransform().LocalPosition() + offset;
        springing = true;
    }
    return true;
}

void ScrollView::Press(bool isPressed) {
    pressed = isPressed;
    if (isPressed) {
        // Pressing catches the content: spring, pending settle and glide all end here.
        springing = false;
        settlePending = false;
        motion.Stop();
        return;
    }
    if (!restrictWithinPanel) {
        return;
    }
    // Without a drag effect there is no glide to wait for, so the content is put right at once;
    // otherwise Update does it later.
    if (dragEffect == DragEffect::None) {
        RestrictWithinBounds(true);
    } else {
        settlePending = true;
    }
}

void ScrollView::Drag(const Vector2& pixelDelta) {
    Vector3 offset = DragMotion::PixelsToLocal(GetTransform(), pixelDelta);
    if (movement == Movement::Horizontal) {
        offset.y = 0.0f;
    } else if (movement == Movement::Vertical) {
        offset.x = 0.0f;
    } else if (movement == Movement::Custom) {
        offset = Vector3(offset.x * customMovement.x, offset.y * customMovement.y, 0.0f);
    }
    if (restrictWithinPanel && dragEffect != DragEffect::None) {
        // Measured before this move and applied per axis: if the content is out of bounds in x
        // alone, a drag of (10, 10) in both directions becomes (5, 10).
        const Vector3 outside = ConstraintOffset();
        offset.x *= outside.x != 0.0f ? kOutOfBoundsDrag : 1.0f;
        offset.y *= outside.y != 0.0f ? kOutOfBoundsDrag : 1.0f;
    }
    springing = false;
    MoveRelative(offset);
    if (dragEffect == DragEffect::None) {
        if (restrictWithinPanel) {
            RestrictWithinBounds(true);
        }
        return;
    }
    // Receives the offset after axis locking and damping, so the momentum matches how the content
    // really moved.
    motion.AddDrag(offset);
}

void ScrollView::Update() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (springing) {
        const Vector3 position = GetTransform().LocalPosition();
        // The exponential makes the easing independent of frame rate: at strength 13, 0.1 seconds
        // cover about 73% of the way, whether in one step or two.
        Vector3 step = (springTarget - position) * (1.0f - std::exp(-springStrength * deltaTime));
        // Easing alone only nears the target, so the last bit is taken in one step to let the
        // spring end.
        if ((springTarget - position - step).Magnitude() < kArrivalDistance) {
            step = springTarget - position;
            springing = false;
        }
        MoveRelative(step);
        return;
    }
    const Vector3 glide = motion.Step(deltaTime, pressed);
    if (glide.SqrMagnitude() > 0.0f) {
        MoveRelative(glide);
        if (restrictWithinPanel && dragEffect == DragEffect::MomentumAndSpring &&
            ConstraintOffset().SqrMagnitude() > 0.0f) {
            RestrictWithinBounds(false);   // past the edge: stop gliding and ease back
            settlePending = false;
        }
    }
    if (settlePending && !pressed && !motion.IsGliding()) {
        settlePending = false;
        // Momentum without a spring jumps back at once; MomentumAndSpring eases.
        RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
    }
}

void ScrollView::ReadFields(const FieldReader& fields) {
    ReadEnumField(fields, "movement", movement, {"Horizontal", "Vertical", "Unrestricted", "Custom"});
    ReadEnumField(fields, "dragEffect", dragEffect, {"None", "Momentum", "MomentumAndSpring"});
    fields.Read("customMovement", customMovement);
    fields.Read("restrictWithinPanel", restrictWithinPanel);
    fields.Read("momentumAmount", motion.momentumAmount);
    fields.Read("springStrength", springStrength);
}

}  // namespace platform
