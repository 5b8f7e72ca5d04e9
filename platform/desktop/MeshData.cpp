/*
 * Grows a triangle mesh step by step; vertices go in first, since triangles refer to them by
 * index.
 */
#include "platform/desktop/MeshData.h"

namespace platform {

std::uint32_t MeshData::AddVertex(const Vector3& position, const Vector3& normal) {
    vertices.push_back(MeshVertex{position, normal});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex& va = vertices[a];
    const MeshVertex& vb = vertices[b];
    const MeshVertex& vc = vertices[c];
    const Vector3 facing = Vector3::Cross(vb.position - va.position, vc.position - va.position);
    const Vector3 normal = va.normal + vb.normal + vc.normal;
    // The cross product has to end up against the summed normals. Swapping two corners reverses
    // it; a zero-area triangle keeps its order.
    if (Vector3::Dot(facing, normal) > 0.0f) {
        std::swap(b, c);
    }
    indices.insert(indices.end(), {a, b, c});
}

}  // namespace platform
