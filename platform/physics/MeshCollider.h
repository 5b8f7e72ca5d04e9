#pragma once

#include "platform/physics/Collider.h"

#include <vector>

namespace platform {

// A static triangle mesh for level geometry. It never moves with a Rigidbody: a body's
// colliders must be primitives.
class MeshCollider final : public Collider {
public:
    void                ReadFields(const FieldReader& fields) override;
    // Triangles as index triples into vertices, in the object's local space. A broken mesh
    // (count not a multiple of 3, an index out of range) is logged and left empty.
    void                SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    const std::vector<Vector3>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    int                 TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    Bounds              GetBounds() const override;
    ColliderShape       Shape() const override { return ColliderShape::Mesh; }

private:
    std::vector<Vector3> vertices;
    std::vector<int>    indices;
};

}  // namespace platform
