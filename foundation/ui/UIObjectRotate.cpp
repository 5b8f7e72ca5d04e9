/*
 * Turns the target by horizontal movement alone: a delta.x of 2 at speed 30 gives -60 degrees
 * about y. Without a target, drags do nothing.
 */
#include "foundation/ui/UIObjectRotate.h"

#include "platform/assets/FieldReader.h"

namespace game {

void UIObjectRotate::OnDrag(const platform::Vector2& delta) {
    if (platform::Transform* model = m_TargetTransform.Get()) {
        model->Rotate(platform::Vector3(0.0f, -delta.x * m_Speed, 0.0f));
    }
}

void UIObjectRotate::ReadFields(const platform::FieldReader& fields) {
    fields.Read("m_TargetTransform", m_TargetTransform);
    fields.Read("m_Speed", m_Speed);
}

}  // namespace game
