/*
 * Picks whose meshes a mount shows and reads its view settings.
 */
#include "platform/ui/UIModelMount.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"

namespace platform {

const Transform& UIModelMount::Target() const {
    const Transform* chosen = target.Get();
    // Decided on each call, so losing the target falls back to this object.
    return chosen != nullptr ? *chosen : GetTransform();
}

void UIModelMount::ReadFields(const FieldReader& fields) {
    Widget::ReadFields(fields);
    fields.Read("target", target);
    fields.Read("viewAngles", viewAngles);
    fields.Read("fieldOfView", fieldOfView);
    fields.Read("margin", margin);
    // Clamped after reading, so a template's 180 becomes 170.
    fieldOfView = Mathf::Clamp(fieldOfView, 1.0f, 170.0f);
    margin = Mathf::Clamp(margin, 0.0f, 0.9f);
}

}  // namespace platform
