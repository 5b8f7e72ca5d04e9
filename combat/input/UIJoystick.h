#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/TouchListener.h"

namespace game {

// One on-screen stick. Touches (from the widget kit's press and drag, or from a script) come in
// as world x, y points of the UI; the game reads Position, the offset from the stick's centre as
// a fraction of its travel. Drawing only moves the knob and base nodes and sets their widgets'
// alpha, so the stick works headless.
class UIJoystick : public platform::Component, public platform::TouchListener {
public:
    enum class ControlType { PositionFixing = 0, ClickFixing = 1 };
    enum class StickType { Drag = 0, Rotation = 1, DragAndRotation = 2 };

    static constexpr float kPressedAlpha = 0.2f;

    platform::Ref<platform::Transform> stickSprite;            // the knob
    platform::Ref<platform::Transform> standardSprite;         // the base ring
    platform::Ref<platform::Transform> defaultStickSprite;     // home position and scale
    platform::Ref<platform::Transform> defaultStandardSprite;  // home of the base
    float               dragMaxRadius = 150.0f;
    float               stickOffsetRadius = 80.0f;
    bool                startStickMaxRadius = false;
    ControlType         controlType = ControlType::PositionFixing;
    StickType           stickType = StickType::Drag;
    platform::Vector3   resetPosition;
    platform::Vector3   standardPos;
    platform::Vector2   touchPos;

    // Re-centres: Position zero, home taken again, the start mode restored.
    void                Reset();
    // The widget kit's press, drag and release, with the touch point in world x, y.
    void                Press(const platform::Vector2& touch);
    void                Drag(const platform::Vector2& touch);
    void                Release();

    // The widget kit's events, at the pointer's point on the UI.
    void                OnPress(bool isPressed) override;
    void                OnDrag(const platform::Vector2& delta) override;

    const platform::Vector2& Position() const { return position; }
    bool                isStickMaxRadius() const { return maxRadiusMode; }
    // Widens (or narrows) the knob's travel until the next re-centring.
    void                SetStickMaxRadius(bool value);
    float               targetStickRadius() const { return stickRadius; }
    float               targetStanderdRadius() const { return standardRadius; }
    bool                IsPressed() const { return pressed; }
    // Alpha the knob and base are drawn with.
    float               DrawAlpha() const { return pressed ? kPressedAlpha : 1.0f; }

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Start() override;

private:
    void                UpdateAxes();
    platform::Vector3   HomePosition() const;
    static float        WorldScaleZ(const platform::Ref<platform::Transform>& node);
    static void         PlaceAt(const platform::Ref<platform::Transform>& node, const platform::Vector2& point);
    static platform::Vector2 PointerOnUi();
    void                ApplyAlpha() const;

    platform::Vector2   position;
    float               stickRadius = 0.0f;
    float               standardRadius = 0.0f;
    bool                maxRadiusMode = false;
    bool                pressed = false;
};

}  // namespace game
