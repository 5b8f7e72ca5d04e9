/*
 * Converts points between world, viewport and screen coordinates. A world point is moved into
 * camera space and divided by the visible half extents at its distance; the way back multiplies by
 * the same extents. The screen methods only add the scaling by the Screen size. z carries the
 * distance from the camera through every conversion, so a result can be passed straight to the
 * opposite method.
 */
#include "platform/ui/CameraView.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Screen.h"

namespace platform {
namespace {

// Half the visible height at a distance in front of the camera.
float HalfHeightAt(const CameraView& view, float distance) {
    // An orthographic view is equally tall at every distance.
    if (view.orthographic) {
        return view.orthographicSize;
    }
    // With a 60 degree field of view at distance 10 this is 10 * tan(30°), about 5.77.
    return distance * Mathf::Tan(view.fieldOfView * 0.5f * Mathf::kDeg2Rad);
}

}  // namespace

Vector3 CameraView::WorldToViewport(const Vector3& world) const {
    // Undoing the camera's placement makes local.z the distance in front of it.
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const float halfHeight = HalfHeightAt(*this, local.z);
    const float halfWidth = halfHeight * aspect;
    // Happens for a perspective camera when the point lies in the camera's own plane; the centre
    // is returned instead of dividing by zero.
    if (halfHeight == 0.0f || halfWidth == 0.0f) {
        return Vector3(0.5f, 0.5f, local.z);
    }
    // local.x runs from -halfWidth to halfWidth across the view, giving 0 to 1. Behind a
    // perspective camera halfHeight is negative and x and y come out mirrored, so check z before
    // using them.
    return Vector3(0.5f + 0.5f * local.x / halfWidth, 0.5f + 0.5f * local.y / halfHeight, local.z);
}

Vector3 CameraView::ViewportToWorld(const Vector3& viewport) const {
    const float halfHeight = HalfHeightAt(*this, viewport.z);
    const float halfWidth = halfHeight * aspect;
    // viewport.x of 0.75 lands half of halfWidth to the right. In perspective, a z of 0 collapses
    // every point onto the camera's position.
    const Vector3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z);
    return position + rotation * local;
}

Vector3 CameraView::WorldToScreen(const Vector3& world) const {
    const Vector3 viewport = WorldToViewport(world);
    return Vector3(viewport.x * static_cast<float>(Screen::Width()), viewport.y * static_cast<float>(Screen::Height()), viewport.z);
}

Vector3 CameraView::ScreenToWorld(const Vector3& screen) const {
    return ViewportToWorld(Vector3(screen.x / static_cast<float>(Screen::Width()),
                                   screen.y / static_cast<float>(Screen::Height()), screen.z));
}

CameraView CameraView::LookingAt(const Vector3& eye, const Vector3& target, float fov, float viewAspect) {
    CameraView view;
    view.position = eye;
    const Vector3 forward = target - eye;
    // Straight down has no usable world up; the screen's top then points along +z.
    const Vector3 up = Mathf::Abs(Vector3::Dot(forward.Normalized(), Vector3::Up())) > 0.999f ? Vector3::Forward() : Vector3::Up();
    // The 0.999 limit picks the other up vector within about 2.6 degrees of vertical, looking up
    // or down.
    view.rotation = Quaternion::LookRotation(forward, up);
    view.fieldOfView = fov;
    view.aspect = viewAspect;
    return view;
}

CameraView CameraView::FromTransform(const Transform& placement, float fov, float viewAspect) {
    CameraView view;
    view.position = placement.Position();
    view.rotation = placement.Rotation();
    view.fieldOfView = fov;
    view.aspect = viewAspect;
    return view;
}

float CameraView::ScreenAspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

}  // namespace platform
