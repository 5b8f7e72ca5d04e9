#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <array>

namespace platform {

class Camera;

// A 4x4 matrix in the column-major layout GL takes. Only what the renderer needs: placement,
// the camera's view and its projection, kept consistent with Camera::WorldToViewportPoint (left
// handed, +z forward, the view's depth as clip w).
struct Matrix4 {
    std::array<float, 16> m{};                  // m[column * 4 + row]

    static Matrix4      Identity();
    // Translation * rotation * scale.
    static Matrix4      TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // World to the camera's local space.
    static Matrix4      View(const Vector3& position, const Quaternion& rotation);
    static Matrix4      Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane);
    // halfHeight in world units.
    static Matrix4      Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane);
    static Matrix4      ViewProjection(const Camera& camera, float aspect);

    float               At(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    Matrix4             operator*(const Matrix4& o) const;
    Vector3             MultiplyPoint(const Vector3& point) const;   // with the divide by w
    // Clip-space w of a point, the depth in front of a perspective camera.
    float               ClipW(const Vector3& point) const;
};

}  // namespace platform
