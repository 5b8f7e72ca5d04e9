#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

// The touchable area of a UI object. A size of zero takes the rectangle of the widget on the
// same object. Switching the component off makes the object untouchable.
class BoxCollider2D final : public Component {
public:
    Vector2             center;
    Vector2             size;

    Rect                LocalRect() const;
    bool                Contains(const Vector3& world) const;
    // The depth of the widget it belongs to (its own object's, else the deepest widget below).
    int                 WidgetDepth() const;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
