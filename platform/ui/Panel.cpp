/*
 * Answers what a panel does to the things under it: their combined alpha, their depth and whether
 * a point shows through the clip windows. The alpha and visibility queries walk from an object up
 * through its parents on each call and store nothing, so a changed field counts from the next
 * query on.
 */
#include "platform/ui/Panel.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Widget.h"

namespace platform {

void Panel::SetAlpha(float value) {
    alpha = Mathf::Clamp01(value);
}

float Panel::FinalAlpha() const {
    return CumulativeAlpha(GetGameObject());
}

Rect Panel::LocalClipRect() const {
    const Vector2 center = clipCenter + clipOffset;
    // With centre (0, 0), offset (10, 0) and size 100 by 100 the window runs from -40 to 60 in x
    // and from -50 to 50 in y.
    return Rect(center.x - clipSize.x * 0.5f, center.y - clipSize.y * 0.5f, clipSize.x, clipSize.y);
}

bool Panel::ClipContains(const Vector2& local) const {
    const Rect window = LocalClipRect();
    if (clipping != Clipping::Circle) {
        return window.Contains(local);
    }
    // Keeps the divisions below from dividing by zero; an empty window holds no point.
    if (window.width <= 0.0f || window.height <= 0.0f) {
        return false;
    }
    const Vector2 centre = window.Center();
    const float dx = (local.x - centre.x) / (window.width * 0.5f);
    const float dy = (local.y - centre.y) / (window.height * 0.5f);
    // Distances are in half-axes. In a 200 by 100 window around the origin, (90, 45) gives 0.9 and
    // 0.9, sum 1.62, so it is outside although the rectangle holds it.
    return dx * dx + dy * dy <= 1.0f;
}

bool Panel::IsVisible(const Vector3& world) const {
    for (const Transform* node = &GetTransform(); node != nullptr; node = node->Parent()) {
        const Panel* panel = node->GetGameObject().GetComponent<Panel>();
        if (panel == nullptr || !panel->Clips()) {
            continue;
        }
        // Each window is in its own panel's units, so the world point is converted anew for each
        // clipping panel.
        const Vector3 local = node->InverseTransformPoint(world);
        if (!panel->ClipContains(Vector2(local.x, local.y))) {
            return false;
        }
    }
    return true;
}

float Panel::CumulativeAlpha(const GameObject& object) {
    float product = 1.0f;
    for (const Transform* node = &object.GetTransform(); node != nullptr; node = node->Parent()) {
        const GameObject& holder = node->GetGameObject();
        if (const Widget* widget = holder.GetComponent<Widget>()) {
            product *= widget->color.a;
        }
        // Not an else: an object with both a widget and a panel contributes both alphas, so 0.5
        // and 0.5 give 0.25.
        if (const Panel* panel = holder.GetComponent<Panel>()) {
            product *= panel->alpha;
        }
    }
    return product;
}

Panel* Panel::Find(const GameObject& object) {
    return object.GetComponentInParent<Panel>();
}

int Panel::DepthOf(const GameObject& object) {
    const Panel* panel = Find(object);
    return panel != nullptr ? panel->depth : 0;
}

void Panel::ReadFields(const FieldReader& fields) {
    fields.Read("alpha", alpha);
    fields.Read("depth", depth);
    ReadEnumField(fields, "clipping", clipping, {"None", "Clip", "Circle"});
    fields.Read("clipCenter", clipCenter);
    fields.Read("clipSize", clipSize);
    fields.Read("clipOffset", clipOffset);
}

}  // namespace platform
