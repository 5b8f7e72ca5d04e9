/*
 * Turns the pointer's position into a bar value: screen to world, world to the bar's local space,
 * then the fraction along its rectangle. Press and drag both use the absolute position, so the
 * drag's delta is ignored and the value cannot drift from the pointer.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"

namespace platform {

float Slider::ValueAt(const Vector2& screen) const {
    const Widget* bar = BarWidget();
    const UIRoot* root = UIRoot::ForObject(GetGameObject());
    if (bar == nullptr || root == nullptr) {
        return Value();
    }
    const Vector3 local = bar->GetTransform().InverseTransformPoint(root->ScreenToWorld(screen));
    const Rect rect = bar->LocalRect();
    float fraction = IsHorizontal() ? Mathf::InverseLerp(rect.XMin(), rect.XMax(), local.x)
                                    : Mathf::InverseLerp(rect.YMin(), rect.YMax(), local.y);
    if (fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom) {
        // The fraction is measured from the left or bottom edge, so a quarter of the way along a
        // right-to-left bar means 0.75.
        fraction = 1.0f - fraction;
    }
    return fraction;
}

void Slider::OnPress(bool pressed) {
    if (pressed) {
        SetValue(ValueAt(UICamera::CurrentPointerPosition()));
    }
}

void Slider::OnDrag(const Vector2&) {
    SetValue(ValueAt(UICamera::CurrentPointerPosition()));
}

}  // namespace platform
