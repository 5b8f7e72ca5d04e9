#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace game {

// A test scene's stick laid out in its own rectangle: pointer points arrive in world x, y and
// are read in the stick's local space. The game's stick is UIJoystick; this one only serves
// test scenes.
class UIJoystick_Temp : public platform::Component {
public:
    enum class ControlType { Fixing = 0, Area = 1 };
    enum class StickType { Drag = 0, Rotation = 1, DragAndRotation = 2 };

    platform::Ref<platform::Transform> stick;         // the knob, a child of this object
    platform::Ref<platform::Transform> background;    // the base ring, a child of this object
    platform::Ref<platform::Component> touchAreaImage;  // shown only in Area mode
    float               dragRadius = 100.0f;
    StickType           stickType = StickType::Drag;

    // Pointer events, with the pointer in world x, y.
    void                PointerDown(const platform::Vector2& pointer);
    void                Drag(const platform::Vector2& pointer);
    void                PointerUp();

    const platform::Vector2& Position() const { return position; }
    // Redraws the knob only; the base stays where it is.
    void                SetPosition(const platform::Vector2& value);
    ControlType         GetControlType() const { return controlType; }
    // Re-centres and un-rotates the knob.
    void                SetControlType(ControlType value);
    // The stick's centre in its local space.
    const platform::Vector3& Centre() const { return centre; }

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Start() override;

private:
    void                Follow(const platform::Vector2& pointer);
    void                DrawKnob() const;
    void                TurnKnob() const;
    void                Home();
    platform::Vector3   ToLocal(const platform::Vector2& pointer) const;

    ControlType         controlType = ControlType::Fixing;
    platform::Vector2   position;
    platform::Vector3   centre;
    platform::Vector3   stickHome;
    platform::Vector3   backgroundHome;
};

}  // namespace game
