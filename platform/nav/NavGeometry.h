#pragma once

#include "platform/math/Quaternion.h"
#include "platform/nav/NavArea.h"
#include "platform/math/Vector3.h"

#include <span>
#include <vector>

namespace platform {

// Static level geometry to bake a navigation mesh from: a triangle soup in world space with an
// area per triangle. Triangles are walkable where their slope allows unless their area is
// NavArea::kNotWalkable; a triangle faces up when its corners run clockwise seen from above.
class NavGeometry {
public:
    // Bad indices (a count not divisible by 3, out of range) are logged and their triangles skipped.
    void                AddTriangles(std::span<const Vector3> vertices, std::span<const int> indices,
                                     int area = NavArea::kWalkable);
    // A solid box; its top is walkable like any floor, its sides block.
    void                AddBox(const Vector3& center, const Vector3& size,
                               const Quaternion& rotation = Quaternion::Identity(), int area = NavArea::kWalkable);
    void                Clear();

    bool                Empty() const { return areas.empty(); }
    int                 VertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int                 TriangleCount() const { return static_cast<int>(areas.size()); }
    // x, y, z per vertex; three indices and one area per triangle.
    const std::vector<float>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<unsigned char>& Areas() const { return areas; }
    Vector3             BoundsMin() const { return boundsMin; }
    Vector3             BoundsMax() const { return boundsMax; }

private:
    int                 AddVertex(const Vector3& vertex);

    std::vector<float>  vertices;
    std::vector<int>    indices;
    std::vector<unsigned char> areas;
    Vector3             boundsMin;
    Vector3             boundsMax;
};

}  // namespace platform
