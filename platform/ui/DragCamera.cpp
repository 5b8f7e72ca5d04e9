/*
 * Forwards press, drag and scroll events from the touched object to the referenced
 * DraggableCamera, which does the moving. If the reference yields no camera, the event is dropped.
 */
#include "platform/ui/DragCamera.h"

#include "platform/assets/FieldReader.h"

namespace platform {

void DragCamera::OnPress(bool pressed) {
    if (DraggableCamera* camera = draggableCamera.Get()) {
        camera->Press(pressed);
    }
}

void DragCamera::OnDrag(const Vector2& delta) {
    if (DraggableCamera* camera = draggableCamera.Get()) {
        camera->Drag(delta);
    }
}

void DragCamera::OnScroll(float delta) {
    if (DraggableCamera* camera = draggableCamera.Get()) {
        camera->Scroll(delta);
    }
}

void DragCamera::ReadFields(const FieldReader& fields) {
    fields.Read("draggableCamera", draggableCamera);
}

}  // namespace platform
