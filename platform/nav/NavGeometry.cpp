/*
 * Collects triangles into flat vertex, index and area arrays for a navigation mesh bake to read. A
 * box is turned into twelve triangles that pass the same checks as raw ones, so the arrays hold
 * only finite vertices and indices in range. The bounds grow as vertices are appended and must
 * stay in step with them.
 */
#include "platform/nav/NavGeometry.h"

#include "platform/base/Log.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An out-of-range code keeps its triangles and turns them Walkable. The range matters to the
// builder, which stores area + 1 in a byte and sets bit number area in a 16-bit flag.
int SanitizedArea(int area) {
    if (area < 0 || area > NavArea::kMaxArea) {
        Log::Errorf("Navigation area {} is out of range 0..{}; using Walkable", area, NavArea::kMaxArea);
        return NavArea::kWalkable;
    }
    return area;
}

}  // namespace

int NavGeometry::AddVertex(const Vector3& vertex) {
    // The first vertex seeds both bounds; growing them from zero would pull in the world origin.
    if (vertices.empty()) {
        boundsMin = vertex;
        boundsMax = vertex;
    }
    boundsMin = Vector3::Min(boundsMin, vertex);
    boundsMax = Vector3::Max(boundsMax, vertex);
    vertices.insert(vertices.end(), {vertex.x, vertex.y, vertex.z});
    return VertexCount() - 1;
}

void NavGeometry::AddTriangles(std::span<const Vector3> newVertices, std::span<const int> newIndices, int area) {
    const unsigned char areaCode = static_cast<unsigned char>(SanitizedArea(area));
    if (newIndices.size() % 3 != 0) {
        Log::Errorf("Navigation geometry has {} indices, not a multiple of 3; the last {} are ignored",
                    newIndices.size(), newIndices.size() % 3);
    }
    // Only vertices a valid triangle uses are kept, so stray ones cannot stretch the bounds.
    std::vector<int> remap(newVertices.size(), -1);
    int skipped = 0;
    // Comparing first + 2 avoids the unsigned wrap that size - 2 would give for an empty span.
    // With 7 indices the loop runs for 0 and 3 and leaves the last one.
    for (std::size_t first = 0; first + 2 < newIndices.size(); first += 3) {
        const std::array<int, 3> corner = {newIndices[first], newIndices[first + 1], newIndices[first + 2]};
        bool valid = true;
        for (const int index : corner) {
            valid = valid && index >= 0 && static_cast<std::size_t>(index) < newVertices.size() &&
                    IsFinite(newVertices[static_cast<std::size_t>(index)]);
        }
        if (!valid) {
            ++skipped;
            continue;
        }
        for (const int index : corner) {
            // A vertex is appended at its first use and reused within this call; separate calls do
            // not share vertices.
            int& mapped = remap[static_cast<std::size_t>(index)];
            if (mapped < 0) {
                mapped = AddVertex(newVertices[static_cast<std::size_t>(index)]);
            }
            indices.push_back(mapped);
        }
        areas.push_back(areaCode);
    }
    if (skipped > 0) {
        Log::Errorf("Navigation geometry: {} triangles with bad vertex indices were skipped", skipped);
    }
}

void NavGeometry::AddBox(const Vector3& center, const Vector3& size, const Quaternion& rotation, int area) {
    const Vector3 half = size * 0.5f;
    std::array<Vector3, 8> corners;
    // The bits of index pick the sides: 5 is binary 101, so corner 5 lies at +x, -y, +z.
    for (int index = 0; index < 8; ++index) {
        const Vector3 local{(index & 1) != 0 ? half.x : -half.x, (index & 2) != 0 ? half.y : -half.y,
                            (index & 4) != 0 ? half.z : -half.z};
        corners[static_cast<std::size_t>(index)] = center + rotation * local;
    }
    // Each face as two triangles, wound so the face's normal points out of the box.
    constexpr std::array<std::array<int, 4>, 6> kFaces = {{
        {0, 2, 6, 4}, {1, 5, 7, 3},  // -x, +x
        {0, 4, 5, 1}, {2, 3, 7, 6},  // -y, +y
        {0, 1, 3, 2}, {4, 6, 7, 5},  // -z, +z
    }};
    std::vector<int> faceIndices;
    faceIndices.reserve(36);
    for (const std::array<int, 4>& face : kFaces) {
        const Vector3& a = corners[static_cast<std::size_t>(face[0])];
        const Vector3& b = corners[static_cast<std::size_t>(face[1])];
        const Vector3& c = corners[static_cast<std::size_t>(face[2])];
        const Vector3 faceCenter = (a + c) * 0.5f;
        // For the top face of an unrotated 2 x 2 x 2 box the dot product is -4, so the order is
        // turned round to 2, 7, 3 and 2, 6, 7. The test also keeps a box with a negative size
        // facing outwards.
        const bool outward = Vector3::Dot(Vector3::Cross(b - a, c - a), faceCenter - center) >= 0.0f;
        const std::array<int, 6> triangles = outward
            ? std::array<int, 6>{face[0], face[1], face[2], face[0], face[2], face[3]}
            : std::array<int, 6>{face[0], face[2], face[1], face[0], face[3], face[2]};
        faceIndices.insert(faceIndices.end(), triangles.begin(), triangles.end());
    }
    AddTriangles(corners, faceIndices, area);
}

void NavGeometry::Clear() {
    vertices.clear();
    indices.clear();
    areas.clear();
    boundsMin = Vector3::Zero();
    boundsMax = Vector3::Zero();
}

}  // namespace platform
