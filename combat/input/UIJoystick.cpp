/*
 * Turns a touch on the UI into a stick position of length 0 to 1 and moves the sprites to match.
 * Pointer events and direct callers share Press, Drag and Release, which work in UI world
 * coordinates. Press and Drag end in UpdateAxes, which measures the touch from standardPos against
 * stickRadius. Release goes through Reset, which restores the centre and radii.
 */
#include "combat/input/UIJoystick.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

#include <array>

namespace game {
namespace {

constexpr std::array<platform::EnumName<UIJoystick::ControlType>, 2> kControlTypeNames{{
    {"PositionFixing", UIJoystick::ControlType::PositionFixing},
    {"ClickFixing", UIJoystick::ControlType::ClickFixing},
}};
constexpr std::array<platform::EnumName<UIJoystick::StickType>, 3> kStickTypeNames{{
    {"Drag", UIJoystick::StickType::Drag},
    {"Rotation", UIJoystick::StickType::Rotation},
    {"DragAndRotation", UIJoystick::StickType::DragAndRotation},
}};

platform::Vector2 Flat(const platform::Vector3& point) {
    return {point.x, point.y};
}

}  // namespace

void UIJoystick::ReadFields(const platform::FieldReader& fields) {
    fields.Read("stickSprite", stickSprite);
    fields.Read("standardSprite", standardSprite);
    fields.Read("defaultStickSprite", defaultStickSprite);
    fields.Read("defaultStandardSprite", defaultStandardSprite);
    fields.Read("dragMaxRadius", dragMaxRadius);
    fields.Read("stickOffsetRadius", stickOffsetRadius);
    fields.Read("startStickMaxRadius", startStickMaxRadius);
    fields.Read("controlType", controlType, kControlTypeNames);
    fields.Read("stickType", stickType, kStickTypeNames);
}

void UIJoystick::Start() {
    Reset();
}

// The home position is read again each time, so a moved layout is picked up at the next release.
// The radius mode also returns to startStickMaxRadius, which undoes an earlier SetStickMaxRadius.
void UIJoystick::Reset() {
    position = platform::Vector2::Zero();
    resetPosition = HomePosition();
    standardPos = resetPosition;
    SetStickMaxRadius(startStickMaxRadius);
    // This is the extra travel of the widened mode. With radii 100 and 60 and a scale of 0.01, it
    // is 0.4.
    standardRadius = (dragMaxRadius - stickOffsetRadius) * WorldScaleZ(defaultStickSprite);
}

void UIJoystick::SetStickMaxRadius(bool value) {
    maxRadiusMode = value;
    // The radius fields are in the sprite's local units; the scale brings them to the world units
    // of the touch.
    stickRadius = (value ? dragMaxRadius : stickOffsetRadius) * WorldScaleZ(stickSprite);
}

void UIJoystick::Press(const platform::Vector2& touch) {
    touchPos = touch;
    // ClickFixing moves the centre under the finger before the axes are computed, so the press
    // itself gives no deflection. With PositionFixing the centre stays, and an off-centre press
    // deflects at once.
    if (controlType == ControlType::ClickFixing) {
        PlaceAt(stickSprite, touch);
        PlaceAt(standardSprite, touch);
        standardPos.x = touch.x;
        standardPos.y = touch.y;
    }
    pressed = true;
    ApplyAlpha();
    UpdateAxes();
}

void UIJoystick::Drag(const platform::Vector2& touch) {
    touchPos = touch;
    UpdateAxes();
}

void UIJoystick::Release() {
    pressed = false;
    // Reset must come first, because it refreshes the resetPosition that both sprites are sent to.
    Reset();
    PlaceAt(stickSprite, Flat(resetPosition));
    PlaceAt(standardSprite, Flat(resetPosition));
    ApplyAlpha();
}

void UIJoystick::OnPress(bool isPressed) {
    if (isPressed) {
        Press(PointerOnUi());
    } else {
        Release();
    }
}

// The delta is ignored; reading the absolute pointer keeps errors from adding up over a long drag.
void UIJoystick::OnDrag(const platform::Vector2&) {
    Drag(PointerOnUi());
}

platform::Vector2 UIJoystick::PointerOnUi() {
    const platform::UICamera* camera = platform::UICamera::Main();
    if (camera == nullptr) {
        return platform::Vector2::Zero();
    }
    return Flat(camera->ScreenToWorld(platform::UICamera::CurrentPointerPosition()));
}

void UIJoystick::ApplyAlpha() const {
    for (const platform::Ref<platform::Transform>& node : {stickSprite, standardSprite}) {
        if (const platform::Transform* transform = node.Get()) {
            if (platform::Widget* widget = transform->GetComponent<platform::Widget>()) {
                widget->SetAlpha(DrawAlpha());
            }
        }
    }
}

void UIJoystick::UpdateAxes() {
    // A zero radius would make the division below fail, so the stick reads as centred.
    if (stickRadius <= 0.0f) {
        position = platform::Vector2::Zero();
        return;
    }
    // With radius 0.6, a touch 0.3 to the right gives 0.5, and a touch 0.9 to the right is clamped
    // to give 1.
    const platform::Vector2 offset = platform::Vector2::ClampMagnitude(touchPos - Flat(standardPos), stickRadius);
    position = offset / stickRadius;
    const bool drawsKnob = stickType != StickType::Rotation;
    if (drawsKnob) {
        PlaceAt(stickSprite, Flat(standardPos) + position * stickRadius);
        // A widened stick drags its base ring part of the way, so the knob stays within its
        // normal travel of the ring while the finger roams the whole widened circle.
        if (maxRadiusMode) {
            // At full deflection with radii 1.0 and 0.4, the knob moves 1.0 and the ring 0.4,
            // leaving the normal 0.6 between them.
            PlaceAt(standardSprite, Flat(standardPos) + position * standardRadius);
        }
    }
    if (stickType != StickType::Drag) {
        if (platform::Transform* knob = stickSprite.Get()) {
            // The angle is counted from straight up, counterclockwise: up gives 0, left 90 and
            // right -90 degrees.
            const float angle = std::atan2(-position.x, position.y) * platform::Mathf::kRad2Deg;
            knob->SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, angle));
        }
    }
}

platform::Vector3 UIJoystick::HomePosition() const {
    if (const platform::Transform* home = defaultStickSprite.Get()) {
        return home->Position();
    }
    return GetTransform().Position();
}

// A missing node counts as scale 1, which leaves the radius unscaled.
float UIJoystick::WorldScaleZ(const platform::Ref<platform::Transform>& node) {
    const platform::Transform* transform = node.Get();
    return transform != nullptr ? transform->LossyScale().z : 1.0f;
}

void UIJoystick::PlaceAt(const platform::Ref<platform::Transform>& node, const platform::Vector2& point) {
    if (platform::Transform* transform = node.Get()) {
        // The node's own z is kept, so moving a sprite does not change its depth.
        const platform::Vector3 current = transform->Position();
        transform->SetPosition({point.x, point.y, current.z});
    }
}

}  // namespace game
