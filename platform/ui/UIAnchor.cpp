#include "platform/ui/UIAnchor.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EnumField.h"
#include "platform/core/Screen.h"
#include "platform/ui/UIRoot.h"

namespace platform {
namespace {

// Fractions across the container for each side, from its bottom-left corner.
Vector2 SideFraction(UIAnchor::Side side) {
    switch (side) {
    case UIAnchor::Side::BottomLeft: return {0.0f, 0.0f};
    case UIAnchor::Side::Left: return {0.0f, 0.5f};
    case UIAnchor::Side::TopLeft: return {0.0f, 1.0f};
    case UIAnchor::Side::Top: return {0.5f, 1.0f};
    case UIAnchor::Side::TopRight: return {1.0f, 1.0f};
    case UIAnchor::Side::Right: return {1.0f, 0.5f};
    case UIAnchor::Side::BottomRight: return {1.0f, 0.0f};
    case UIAnchor::Side::Bottom: return {0.5f, 0.0f};
    case UIAnchor::Side::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0.5f};
}

}  // namespace

void UIAnchor::Reposition() {
    const UIRoot* root = UIRoot::ForObject(GetGameObject());
    if (root == nullptr) {
        return;
    }
    // Work in screen pixels so the pixel offset means pixels whatever the UI scale.
    Vector2 low;
    Vector2 high;
    if (const Widget* box = container.Get()) {
        const std::array<Vector3, 4> corners = box->WorldCorners();
        low = root->WorldToScreen(corners[0]);
        high = root->WorldToScreen(corners[2]);
    } else {
        low = Vector2::Zero();
        high = Vector2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    }
    const Vector2 size = high - low;
    const Vector2 fraction = SideFraction(side);
    const Vector2 screen(low.x + size.x * (fraction.x + relativeOffset.x) + pixelOffset.x,
                         low.y + size.y * (fraction.y + relativeOffset.y) + pixelOffset.y);
    Transform& placement = GetTransform();
    const Vector3 world = root->ScreenToWorld(screen);
    const Vector3 current = placement.Position();
    placement.SetPosition(Vector3(world.x, world.y, current.z));
}

void UIAnchor::Update() {
    Reposition();
    if (runOnlyOnce) {
        SetEnabled(false);
    }
}

void UIAnchor::ResetAll(GameObject& root) {
    for (UIAnchor* anchor : root.GetComponentsInChildren<UIAnchor>(true)) {
        anchor->SetEnabled(true);
    }
}

void UIAnchor::ReadFields(const FieldReader& fields) {
    ReadEnumField(fields, "side", side,
                  {"BottomLeft", "Left", "TopLeft", "Top", "TopRight", "Right", "BottomRight", "Bottom", "Center"});
    fields.Read("pixelOffset", pixelOffset);
    fields.Read("relativeOffset", relativeOffset);
    fields.Read("container", container);
    fields.Read("runOnlyOnce", runOnlyOnce);
}

}  // namespace platform
