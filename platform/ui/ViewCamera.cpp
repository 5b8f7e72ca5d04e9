/*
 * Builds a CameraView from the object's transform and the lens fields on each call, so nothing
 * needs refreshing after a move. Main is the tag lookup with a fixed tag.
 */
#include "platform/ui/ViewCamera.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace platform {

CameraView ViewCamera::View() const {
    CameraView view = CameraView::FromTransform(GetTransform(), fieldOfView, CameraView::ScreenAspect());
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    return view;
}

ViewCamera* ViewCamera::Main() {
    return WithTag(kMainCameraTag);
}

ViewCamera* ViewCamera::WithTag(std::string_view tag) {
    for (GameObject* object : GameObject::FindGameObjectsWithTag(tag)) {
        // Tagged objects without a camera are passed over, so the first one that has the component
        // wins.
        if (ViewCamera* camera = object->GetComponent<ViewCamera>()) {
            return camera;
        }
    }
    return nullptr;
}

void ViewCamera::ReadFields(const FieldReader& fields) {
    fields.Read("orthographic", orthographic);
    fields.Read("fieldOfView", fieldOfView);
    fields.Read("orthographicSize", orthographicSize);
}

}  // namespace platform
