/*
 * Converts points between world, viewport and screen for one camera, and finds the main one. A
 * camera is listed in RenderWorld from construction to destruction, and Main searches that list by
 * tag. The conversions share HalfHeight and Aspect, so both directions agree on the size of the
 * view and a projected point can be turned back into its world position.
 */
#include "platform/render/Camera.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderWorld.h"

#include <cmath>

namespace platform {

Camera::Camera() {
    RenderWorld::Add(*this);
}

Camera::~Camera() {
    RenderWorld::Remove(*this);
}

Camera* Camera::Main() {
    std::vector<Camera*> cameras;
    RenderWorld::CollectCameras(cameras);
    // The first match wins when several cameras carry the tag; with none the caller gets null.
    for (Camera* camera : cameras) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

float Camera::Aspect() const {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float Camera::HalfHeight() const {
    // With the default 60 degree field of view this is tan(30 degrees), about 0.577: the view
    // reaches 0.577 up and down for each unit of distance.
    return orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * Mathf::kDeg2Rad);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform& view = GetTransform();
    const Vector3 local = Quaternion::Inverse(view.Rotation()) * (world - view.Position());
    const float halfHeight = HalfHeight();
    const float halfWidth = halfHeight * Aspect();
    // Perspective shrinks with distance. A point within 1e-6 of the camera's plane gets scale 0,
    // which avoids the division and puts it at the centre (0.5, 0.5). Behind the camera the scale
    // is negative, so x and y come out mirrored; the negative z returned tells such points apart.
    const float scale = orthographic ? 1.0f : (std::fabs(local.z) > 1e-6f ? 1.0f / local.z : 0.0f);
    return Vector3(0.5f + 0.5f * local.x * scale / halfWidth, 0.5f + 0.5f * local.y * scale / halfHeight, local.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return Vector3(viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()),
                   viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float halfHeight = HalfHeight();
    const float halfWidth = halfHeight * Aspect();
    // Maps pixels to -1..1 and then to the half extent: on an 800 pixel wide screen, x = 600 gives
    // 0.5, halfway from the centre to the right edge.
    const float x = (screen.x / static_cast<float>(Screen::Width()) * 2.0f - 1.0f) * halfWidth;
    const float y = (screen.y / static_cast<float>(Screen::Height()) * 2.0f - 1.0f) * halfHeight;
    const float distance = screen.z;
    const Vector3 local = orthographic ? Vector3(x, y, distance) : Vector3(x * distance, y * distance, distance);
    const Transform& view = GetTransform();
    return view.Position() + view.Rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Transform& view = GetTransform();
    // Orthographic rays run parallel, so the pixel moves the start point on the near plane and the
    // direction stays the same. Perspective rays all start at the camera and pass through the
    // pixel's point at distance 1.
    if (orthographic) {
        const Vector3 start = ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane));
        return Ray(start, view.Forward());
    }
    const Vector3 through = ScreenToWorldPoint(Vector3(screen.x, screen.y, 1.0f));
    return Ray(view.Position(), through - view.Position());
}

void Camera::ReadFields(const FieldReader& fields) {
    fields.Read("fieldOfView", fieldOfView);
    fields.Read("nearClipPlane", nearClipPlane);
    fields.Read("farClipPlane", farClipPlane);
    fields.Read("orthographic", orthographic);
    fields.Read("orthographicSize", orthographicSize);
    fields.Read("backgroundColor", backgroundColor);
    fields.Read("depth", depth);
    fields.Read("cullingMask", cullingMask);
}

}  // namespace platform
