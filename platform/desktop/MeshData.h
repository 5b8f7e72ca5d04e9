#pragma once

#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace platform {

struct MeshVertex {
    Vector3             position;
    Vector3             normal;
};

// A triangle list in the engine's left-handed space. Front faces wind counter-clockwise on
// screen: for a triangle (a, b, c) Cross(b - a, c - a) points into the shape.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Adds a triangle, turning it to face the way its vertices' normals point.
    void                AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    std::uint32_t       AddVertex(const Vector3& position, const Vector3& normal);
};

}  // namespace platform
