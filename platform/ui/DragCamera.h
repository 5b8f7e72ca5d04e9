#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/DraggableCamera.h"
#include "platform/ui/TouchListener.h"

namespace platform {

// The touchable handle over a list that drags a draggable camera.
class DragCamera final : public Component, public TouchListener {
public:
    Ref<DraggableCamera> draggableCamera;

    void                OnPress(bool pressed) override;
    void                OnDrag(const Vector2& delta) override;
    void                OnScroll(float delta) override;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
