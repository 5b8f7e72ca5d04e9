#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/DragMotion.h"
#include "platform/ui/Rect.h"

namespace platform {

// A camera over a list that is scrolled by moving the camera: a drag moves it against the
// finger (scaled per axis by `scale`; (0, 0) stops dragging), then it glides and springs back so
// its view stays over the widgets under rootForBounds.
class DraggableCamera final : public Component {
public:
    enum class DragEffect { None, Momentum, MomentumAndSpring };
    static constexpr float kWheelUnits = 40.0f;

    Ref<Transform>      rootForBounds;
    Vector2             scale{1.0f, 1.0f};
    Vector2             viewSize;                // UI units it sees; zero: the whole screen
    DragEffect          dragEffect = DragEffect::MomentumAndSpring;
    float               springStrength = 13.0f;
    float               scrollWheelFactor = 0.0f;   // UI units per wheel step over kWheelUnits; 0: no wheel

    void                Press(bool pressed);
    void                Drag(const Vector2& pixelDelta);
    // Wheel steps (+ away from the player) move the view along its dragging axes, then it
    // settles back over the content as after a drag.
    void                Scroll(float delta);
    // Moves the view back over the content, at once or by a spring; false if it was there.
    bool                ConstrainToBounds(bool immediate);
    Vector3             CurrentMomentum() const { return motion.Momentum(); }
    void                SetCurrentMomentum(const Vector3& value) { motion.SetMomentum(value); }
    bool                IsPressed() const { return pressed; }

    // The camera's view and the content, in the camera's parent space.
    Rect                ViewRect() const;
    Rect                ContentBounds() const;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return settlePending || motion.IsGliding(); }

protected:
    void                Update() override;

private:
    Vector3             ConstraintOffset() const;

    DragMotion          motion;
    bool                pressed = false;
    bool                settlePending = false;
};

}  // namespace platform
