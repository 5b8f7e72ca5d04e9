/*
 * Tests whether a world point lies in an object's touch rectangle and finds the widget depth that
 * goes with it, using the object's widgets where the collider has no answer of its own.
 */
#include "platform/ui/BoxCollider2D.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <limits>

namespace platform {

Rect BoxCollider2D::LocalRect() const {
    if (size == Vector2::Zero()) {
        if (const Widget* widget = GetComponent<Widget>()) {
            return widget->LocalRect();
        }
    }
    // center is the middle of the box: center (10, 0) with size (40, 20) starts at (-10, -10).
    return Rect(center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y);
}

bool BoxCollider2D::Contains(const Vector3& world) const {
    // Testing in local space lets the rectangle follow the object's transform; local z is ignored.
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    return LocalRect().Contains(Vector2(local.x, local.y));
}

int BoxCollider2D::WidgetDepth() const {
    if (const Widget* own = GetComponent<Widget>()) {
        return own->depth;
    }
    // The lowest int stands for no widget found, so negative depths still compare correctly: -5
    // and -3 give -3.
    int deepest = std::numeric_limits<int>::min();
    for (const Widget* widget : GetGameObject().GetComponentsInChildren<Widget>()) {
        deepest = std::max(deepest, widget->depth);
    }
    return deepest == std::numeric_limits<int>::min() ? 0 : deepest;
}

void BoxCollider2D::ReadFields(const FieldReader& fields) {
    fields.Read("center", center);
    fields.Read("size", size);
}

}  // namespace platform
