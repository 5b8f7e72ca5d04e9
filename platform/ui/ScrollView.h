#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/DragMotion.h"
#include "platform/ui/Rect.h"

namespace platform {

class Panel;

// A clipping panel whose content is dragged inside its window. Moving the content moves this
// object and shifts its panel's clip window back, so the window stays put on screen. After a
// release the content glides on and, with a spring, eases back inside the window.
class ScrollView final : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    Movement            movement = Movement::Horizontal;
    DragEffect          dragEffect = DragEffect::MomentumAndSpring;
    Vector2             customMovement{1.0f, 0.0f};
    bool                restrictWithinPanel = true;
    float               springStrength = 13.0f;

    void                Press(bool pressed);
    void                Drag(const Vector2& pixelDelta);
    // Moves the content by a local offset, keeping the window in place.
    void                MoveRelative(const Vector3& offset);
    // Puts the content's top-left corner at the window's top-left corner and stops all motion.
    void                ResetPosition();
    // Brings the content back inside the window, at once or by the spring; false if it was inside.
    bool                RestrictWithinBounds(bool instant);
    void                DisableSpring() { springing = false; }

    // The window and the content's widgets in this object's local space.
    Rect                WindowRect() const;
    Rect                ContentBounds() const;
    bool                IsPressed() const { return pressed; }
    bool                IsSpringing() const { return springing; }
    const Vector3&      CurrentMomentum() const { return motion.Momentum(); }
    void                SetCurrentMomentum(const Vector3& value) { motion.SetMomentum(value); }

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return springing || settlePending || motion.IsGliding(); }

protected:
    void                Awake() override;
    void                Update() override;

private:
    Panel*              OwnPanel() const;
    Vector3             ConstraintOffset() const;
    bool                AlongX() const { return movement != Movement::Vertical && !(movement == Movement::Custom && customMovement.x == 0.0f); }
    bool                AlongY() const { return movement != Movement::Horizontal && !(movement == Movement::Custom && customMovement.y == 0.0f); }

    DragMotion          motion;
    Vector3             springTarget;           // local position the spring moves to
    bool                springing = false;
    bool                settlePending = false;  // bring the content back once the glide is over
    bool                pressed = false;
};

}  // namespace platform
