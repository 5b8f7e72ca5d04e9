/*
 * Turns pointer points into a stick value of magnitude 0 to 1 and moves or turns the knob to
 * match. Press and drag both go through Follow, which measures from centre; release goes through
 * Home, which restores the resting layout. In Area mode a press first moves centre to the pointer.
 * Start has to record the resting positions before anything calls Home.
 */
#include "combat/testscene/UIJoystick_Temp.h"

#include "platform/assets/FieldReader.h"

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

#include <cmath>

namespace game {

void UIJoystick_Temp::ReadFields(const platform::FieldReader& fields) {
    fields.Read("stick", stick);
    fields.Read("background", background);
    fields.Read("touchAreaImage", touchAreaImage);
    fields.Read("dragRadius", dragRadius);
    fields.Read("controlType", controlType);
    fields.Read("stickType", stickType);
}

void UIJoystick_Temp::Start() {
    if (const platform::Transform* knob = stick.Get()) {
        stickHome = knob->LocalPosition();
    }
    if (const platform::Transform* base = background.Get()) {
        backgroundHome = base->LocalPosition();
    }
    // The homes are recorded above because SetControlType calls Home, which writes them back to
    // the transforms.
    centre = stickHome;
    SetControlType(controlType);
}

void UIJoystick_Temp::SetControlType(const ControlType value) {
    controlType = value;
    if (platform::Component* image = touchAreaImage.Get()) {
        image->SetEnabled(value == ControlType::Area);
    }
    Home();
    if (platform::Transform* knob = stick.Get()) {
        knob->SetLocalRotation(platform::Quaternion::Identity());
    }
}

void UIJoystick_Temp::PointerDown(const platform::Vector2& pointer) {
    if (controlType == ControlType::Area) {
        // Moving the centre before Follow makes the press itself read as zero; only later drags
        // give a direction.
        centre = ToLocal(pointer);
        if (platform::Transform* base = background.Get()) {
            base->SetLocalPosition(centre);
        }
    }
    Follow(pointer);
}

void UIJoystick_Temp::Drag(const platform::Vector2& pointer) {
    Follow(pointer);
}

void UIJoystick_Temp::PointerUp() {
    Home();
}

void UIJoystick_Temp::SetPosition(const platform::Vector2& value) {
    // The value is not clamped, so a magnitude above 1 draws the knob beyond dragRadius.
    position = value;
    DrawKnob();
}

void UIJoystick_Temp::Follow(const platform::Vector2& pointer) {
    // Keeps the division below from running on a zero or negative radius.
    if (dragRadius <= 0.0f) {
        position = platform::Vector2::Zero();
        return;
    }
    const platform::Vector3 local = ToLocal(pointer);
    const platform::Vector2 offset{local.x - centre.x, local.y - centre.y};
    // With a radius of 100, an offset of (300, 400) is clamped to (60, 80) and gives (0.6, 0.8).
    position = platform::Vector2::ClampMagnitude(offset, dragRadius) / dragRadius;
    if (stickType != StickType::Rotation) {
        DrawKnob();
    }
    // A centred stick has no direction, so the knob keeps its last rotation.
    if (stickType != StickType::Drag && position != platform::Vector2::Zero()) {
        TurnKnob();
    }
}

void UIJoystick_Temp::DrawKnob() const {
    if (platform::Transform* knob = stick.Get()) {
        knob->SetLocalPosition({centre.x + position.x * dragRadius, centre.y + position.y * dragRadius, centre.z});
    }
}

void UIJoystick_Temp::TurnKnob() const {
    if (platform::Transform* knob = stick.Get()) {
        // Measured from straight up, with counterclockwise positive: up gives 0, right (1, 0)
        // gives -90 and left gives 90 degrees.
        const float angle = std::atan2(-position.x, position.y) * platform::Mathf::kRad2Deg;
        knob->SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, angle));
    }
}

void UIJoystick_Temp::Home() {
    position = platform::Vector2::Zero();
    // Undoes the shift an Area press made, so DrawKnob works from the resting point again.
    centre = stickHome;
    if (platform::Transform* knob = stick.Get()) {
        knob->SetLocalPosition(stickHome);
    }
    if (controlType == ControlType::Area) {
        if (platform::Transform* base = background.Get()) {
            base->SetLocalPosition(backgroundHome);
        }
    }
}

platform::Vector3 UIJoystick_Temp::ToLocal(const platform::Vector2& pointer) const {
    // The pointer carries no depth, so this object's own z puts the point in its plane before the
    // conversion to local space.
    const platform::Vector3 world{pointer.x, pointer.y, GetTransform().Position().z};
    return GetTransform().InverseTransformPoint(world);
}

}  // namespace game
