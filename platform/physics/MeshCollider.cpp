/*
 * Stores a triangle mesh in local space, checks it on the way in and measures its world box.
 * Loading and direct calls both go through SetMesh, so the stored indices always form whole
 * triangles within the vertex range.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/assets/FieldReader.h"

#include "platform/base/Log.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace platform {

void MeshCollider::SetMesh(std::vector<Vector3> meshVertices, std::vector<int> meshIndices) {
    const int count = static_cast<int>(meshVertices.size());
    const bool wholeTriangles = meshIndices.size() % 3 == 0;
    // An empty index list passes both checks, so vertices without triangles are kept.
    const bool inRange = std::all_of(meshIndices.begin(), meshIndices.end(), [count](int index) { return index >= 0 && index < count; });
    if (!wholeTriangles || !inRange) {
        Log::Errorf("MeshCollider on '{}': {} indices over {} vertices is not a triangle list; the mesh is left empty",
                    Name(), meshIndices.size(), count);
        // The call carries on with empty lists, so a broken mesh also replaces the previous one
        // and the world is still told.
        meshVertices.clear();
        meshIndices.clear();
    }
    vertices = std::move(meshVertices);
    indices = std::move(meshIndices);
    ShapeChanged();
}

Bounds MeshCollider::GetBounds() const {
    const Transform& transform = GetTransform();
    if (vertices.empty()) {
        return Bounds{transform.Position(), Vector3::Zero()};
    }
    // Starting from a real vertex, not from zero, keeps the world origin out of the box when the
    // mesh lies away from it.
    Vector3 low = transform.TransformPoint(vertices.front());
    Vector3 high = low;
    for (const Vector3& vertex : vertices) {
        const Vector3 world = transform.TransformPoint(vertex);
        low = Vector3::Min(low, world);
        high = Vector3::Max(high, world);
    }
    return Bounds::FromMinMax(low, high);
}

void MeshCollider::ReadFields(const FieldReader& fields) {
    Collider::ReadFields(fields);
    std::vector<Vector3> meshVertices;
    std::vector<int> meshIndices;
    fields.Read("vertices", meshVertices);
    fields.Read("indices", meshIndices);
    // Two empty lists leave the present mesh alone; indices without vertices still reach SetMesh,
    // which logs them.
    if (!meshVertices.empty() || !meshIndices.empty()) {
        SetMesh(std::move(meshVertices), std::move(meshIndices));
    }
}

}  // namespace platform
