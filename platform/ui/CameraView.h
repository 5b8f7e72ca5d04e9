#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

class Transform;

// What a camera sees: placement plus a perspective (vertical field of view) or orthographic
// (half height) lens. Enough to turn world points into viewport and screen points and back,
// for the floating numbers over characters and the radar. Viewport: (0,0) bottom-left to (1,1)
// top-right; z is the distance in front of the camera. Screen: pixels of Screen, origin bottom-left.
struct CameraView {
    Vector3             position;
    Quaternion          rotation;
    bool                orthographic = false;
    float               fieldOfView = 60.0f;      // degrees, vertical
    float               orthographicSize = 5.0f;  // half the visible height
    float               aspect = 16.0f / 9.0f;    // width / height

    Vector3             WorldToViewport(const Vector3& world) const;
    Vector3             ViewportToWorld(const Vector3& viewport) const;
    Vector3             WorldToScreen(const Vector3& world) const;
    Vector3             ScreenToWorld(const Vector3& screen) const;

    // A perspective camera at `eye` looking at `target` (the top-down follow camera).
    static CameraView   LookingAt(const Vector3& eye, const Vector3& target, float fieldOfView, float aspect);
    static CameraView   FromTransform(const Transform& placement, float fieldOfView, float aspect);
    // The screen's aspect ratio now.
    static float        ScreenAspect();
};

}  // namespace platform
