#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

// A view into the scene. The front end draws from the main camera (the enabled one tagged
// "MainCamera"); game code converts between world and screen through it. Screen points are in
// pixels from the bottom-left corner, z the distance in front of the camera.
class Camera final : public Component {
public:
                        Camera();
                        ~Camera() override;

    float               fieldOfView = 60.0f;        // vertical, degrees
    float               nearClipPlane = 0.3f;
    float               farClipPlane = 1000.0f;
    bool                orthographic = false;
    float               orthographicSize = 5.0f;    // half the view's height in world units
    Color               backgroundColor = Color(0.19f, 0.30f, 0.47f, 1.0f);
    float               depth = 0.0f;
    int                 cullingMask = -1;

    static Camera*      Main();

    float               Aspect() const;
    Vector3             WorldToScreenPoint(const Vector3& world) const;
    Vector3             WorldToViewportPoint(const Vector3& world) const;
    Vector3             ScreenToWorldPoint(const Vector3& screen) const;
    Ray                 ScreenPointToRay(const Vector3& screen) const;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

private:
    // Half extents of the view at distance 1 (perspective) or in world units (orthographic).
    float               HalfHeight() const;
};

}  // namespace platform
