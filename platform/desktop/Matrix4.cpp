/*
 * Builds the matrices that take points from a model through the camera to clip space. They are
 * stored column by column and multiply column vectors, so in a product the right-hand matrix acts
 * first. View space looks along positive z, and both projections map the near plane to -1 and the
 * far plane to 1, as GL expects.
 */
#include "platform/desktop/Matrix4.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace platform {
namespace {

void SetColumn(Matrix4& matrix, int column, const Vector3& value, float w) {
    const auto base = static_cast<std::size_t>(column * 4);
    matrix.m[base] = value.x;
    matrix.m[base + 1] = value.y;
    matrix.m[base + 2] = value.z;
    matrix.m[base + 3] = w;
}

}  // namespace

Matrix4 Matrix4::Identity() {
    Matrix4 result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
    return result;
}

// Each column is where an axis ends up, so a point is scaled first, then rotated, then moved.
Matrix4 Matrix4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4 result;
    SetColumn(result, 0, rotation * Vector3::Right() * scale.x, 0.0f);
    SetColumn(result, 1, rotation * Vector3::Up() * scale.y, 0.0f);
    SetColumn(result, 2, rotation * Vector3::Forward() * scale.z, 0.0f);
    SetColumn(result, 3, position, 1.0f);
    return result;
}

Matrix4 Matrix4::View(const Vector3& position, const Quaternion& rotation) {
    // The inverse of a rotation is its transpose: the rows are the camera's axes.
    const Vector3 axes[3] = {rotation * Vector3::Right(), rotation * Vector3::Up(), rotation * Vector3::Forward()};
    Matrix4 result = Identity();
    for (int row = 0; row < 3; ++row) {
        const Vector3& axis = axes[row];
        result.m[static_cast<std::size_t>(row)] = axis.x;
        result.m[static_cast<std::size_t>(4 + row)] = axis.y;
        result.m[static_cast<std::size_t>(8 + row)] = axis.z;
        // Moves the camera to the origin, measured along its own axes: unrotated at z = -10, it
        // gives m[14] = 10. Scale plays no part in this inverse.
        result.m[static_cast<std::size_t>(12 + row)] = -Vector3::Dot(axis, position);
    }
    return result;
}

Matrix4 Matrix4::Perspective(float verticalFovDegrees, float aspect, float nearPlane, float farPlane) {
    const float halfHeight = std::tan(verticalFovDegrees * 0.5f * Mathf::kDeg2Rad);
    Matrix4 result;
    result.m[0] = 1.0f / (halfHeight * aspect);
    result.m[5] = 1.0f / halfHeight;
    result.m[10] = (farPlane + nearPlane) / (farPlane - nearPlane);
    // Copies view z into w, so the later division makes distant things smaller. With planes at 1
    // and 3, m[10] is 2 and m[14] is -3: z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1.
    result.m[11] = 1.0f;
    result.m[14] = -2.0f * farPlane * nearPlane / (farPlane - nearPlane);
    return result;
}

Matrix4 Matrix4::Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Matrix4 result;
    result.m[0] = 1.0f / (halfHeight * aspect);
    result.m[5] = 1.0f / halfHeight;
    // Depth stays linear and w stays 1. With planes at 1 and 3 this is 1 and m[14] is -2, so z = 1
    // gives -1 and z = 3 gives 1.
    result.m[10] = 2.0f / (farPlane - nearPlane);
    result.m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    result.m[15] = 1.0f;
    return result;
}

Matrix4 Matrix4::ViewProjection(const Camera& camera, float aspect) {
    const Transform& transform = camera.GetTransform();
    const Matrix4 projection =
        camera.orthographic
            ? Orthographic(camera.orthographicSize, aspect, camera.nearClipPlane, camera.farClipPlane)
            : Perspective(camera.fieldOfView, aspect, camera.nearClipPlane, camera.farClipPlane);
    // The view acts first, so it stands on the right.
    return projection * View(transform.Position(), transform.Rotation());
}

Matrix4 Matrix4::operator*(const Matrix4& o) const {
    Matrix4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += At(row, k) * o.At(k, column);
            }
            result.m[static_cast<std::size_t>(column * 4 + row)] = sum;
        }
    }
    return result;
}

Vector3 Matrix4::MultiplyPoint(const Vector3& p) const {
    const float x = At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3);
    const float y = At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3);
    const float z = At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3);
    const float w = ClipW(p);
    // With w close to zero the division would blow up, so the undivided point is returned. A
    // negative w still divides; ClipW lets a caller detect such a point.
    return std::fabs(w) > 1e-12f ? Vector3(x / w, y / w, z / w) : Vector3(x, y, z);
}

// For a perspective view-projection this is the distance along the camera's forward axis, negative
// behind it; for an orthographic one it is 1.
float Matrix4::ClipW(const Vector3& p) const {
    return At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
}

}  // namespace platform
