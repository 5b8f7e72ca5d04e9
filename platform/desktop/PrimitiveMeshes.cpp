/*
 * Builds the triangles of each primitive from a few pieces: flat faces, half-sphere caps, open
 * tubes and discs. Each piece appends its own vertices and indexes from where it started, so
 * pieces can join one mesh in any order. They share no vertices, which lets normals differ where
 * two surfaces meet. Winding is left to MeshData::AddTriangle, so a piece has to get its normals
 * right.
 */
#include "platform/desktop/PrimitiveMeshes.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace platform {
namespace {

constexpr int kSlices = 16;                     // around Y
constexpr int kStacks = 8;                      // pole to pole

// A flat four-cornered face; corners in order around it.
void AddFace(MeshData& mesh, const Vector3& normal, const Vector3 (&corners)[4]) {
    // The four vertices belong to this face alone, which keeps its normal flat. Both triangles fan
    // out from corner 0, as 0-1-2 and 0-2-3, so corners out of order would fold the face.
    const std::uint32_t first = mesh.AddVertex(corners[0], normal);
    for (int index = 1; index < 4; ++index) {
        mesh.AddVertex(corners[index], normal);
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

Vector3 Ring(int slice, float radius, float y) {
    // Slice 0 lies on +x, and slice 4 of 16 is a quarter turn, on +z. Slice 16 comes round to
    // slice 0 again.
    const float angle = 2.0f * Mathf::kPI * static_cast<float>(slice) / kSlices;
    return Vector3(std::cos(angle) * radius, y, std::sin(angle) * radius);
}

// Rows of vertices joined into quads; each row has kSlices + 1 vertices (the seam repeats).
void JoinRows(MeshData& mesh, std::uint32_t firstRow, int rows) {
    const auto stride = static_cast<std::uint32_t>(kSlices + 1);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int slice = 0; slice < kSlices; ++slice) {
            // a and a + 1 lie on one row, b and b + 1 on the next. With firstRow 0 the stride of
            // 17 makes the first quad 0-17-1 and 1-17-18.
            const std::uint32_t a = firstRow + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(slice);
            const std::uint32_t b = a + stride;
            mesh.AddTriangle(a, b, a + 1);
            mesh.AddTriangle(a + 1, b, b + 1);
        }
    }
}

// A hemisphere of the given radius centred at centreY, bulging towards sign (+1 up, -1 down);
// its rows run from the pole to the equator.
void AddCap(MeshData& mesh, float radius, float centreY, float sign) {
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Five rows, at 0, 22.5, 45, 67.5 and 90 degrees from the pole. The first row is 17 vertices
    // at one point, so one triangle of each quad there has no area.
    const int rows = kStacks / 2 + 1;
    for (int row = 0; row < rows; ++row) {
        const float polar = 0.5f * Mathf::kPI * static_cast<float>(row) / (rows - 1);
        const float ringRadius = std::sin(polar) * radius;
        const float height = std::cos(polar) * radius * sign;
        for (int slice = 0; slice <= kSlices; ++slice) {
            const Vector3 offset = Ring(slice, ringRadius, height);
            // The normal is taken from the offset before the centre is added; otherwise a cap
            // moved along Y would get tilted normals.
            mesh.AddVertex(offset + Vector3(0, centreY, 0), offset.Normalized());
        }
    }
    JoinRows(mesh, first, rows);
}

void AddTube(MeshData& mesh, float radius, float bottom, float top) {
    const std::uint32_t first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const float y : {top, bottom}) {
        for (int slice = 0; slice <= kSlices; ++slice) {
            const Vector3 point = Ring(slice, radius, y);
            // Height is left out of the normal, so it points straight out from the axis.
            mesh.AddVertex(point, Vector3(point.x, 0, point.z).Normalized());
        }
    }
    JoinRows(mesh, first, 2);
}

void AddDisc(MeshData& mesh, float radius, float y, float sign) {
    // The rim gets its own vertices with the disc's normal, so its edge with a tube stays sharp.
    // They follow the centre directly, and the last triangle ends at centre + 17.
    const std::uint32_t centre = mesh.AddVertex(Vector3(0, y, 0), Vector3(0, sign, 0));
    for (int slice = 0; slice <= kSlices; ++slice) {
        mesh.AddVertex(Ring(slice, radius, y), Vector3(0, sign, 0));
    }
    for (int slice = 0; slice < kSlices; ++slice) {
        const std::uint32_t rim = centre + 1 + static_cast<std::uint32_t>(slice);
        mesh.AddTriangle(centre, rim, rim + 1);
    }
}

}  // namespace

MeshData PrimitiveMeshes::Build(PrimitiveType shape) {
    switch (shape) {
        case PrimitiveType::Cube: return Cube();
        case PrimitiveType::Sphere: return Sphere();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Cylinder: return Cylinder();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::Quad: return Quad();
        // Has no mesh of its own here, so it leaves the switch and gets the cube.
        case PrimitiveType::Model: break;
    }
    return Cube();
}

MeshData PrimitiveMeshes::Cube() {
    MeshData mesh;
    const float h = 0.5f;
    AddFace(mesh, Vector3::Right(), {{h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}});
    AddFace(mesh, Vector3::Left(), {{-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}});
    AddFace(mesh, Vector3::Up(), {{-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}});
    AddFace(mesh, Vector3::Down(), {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}});
    AddFace(mesh, Vector3::Forward(), {{-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}});
    AddFace(mesh, Vector3::Back(), {{-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}});
    return mesh;
}

MeshData PrimitiveMeshes::Sphere() {
    MeshData mesh;
    // Both caps have level normals at the equator, so the doubled ring shows no crease.
    AddCap(mesh, 0.5f, 0.0f, 1.0f);
    AddCap(mesh, 0.5f, 0.0f, -1.0f);
    return mesh;
}

MeshData PrimitiveMeshes::Capsule() {
    MeshData mesh;
    // Cap centres at y = 0.5 and -0.5 with radius 0.5 put the poles at 1 and -1, for a height of
    // 2.
    AddCap(mesh, 0.5f, 0.5f, 1.0f);
    AddTube(mesh, 0.5f, -0.5f, 0.5f);
    AddCap(mesh, 0.5f, -0.5f, -1.0f);
    return mesh;
}

MeshData PrimitiveMeshes::Cylinder() {
    MeshData mesh;
    AddTube(mesh, 0.5f, -1.0f, 1.0f);
    AddDisc(mesh, 0.5f, 1.0f, 1.0f);
    AddDisc(mesh, 0.5f, -1.0f, -1.0f);
    return mesh;
}

MeshData PrimitiveMeshes::Plane() {
    MeshData mesh;
    // Ten units on a side, centred on the origin.
    const float h = 5.0f;
    AddFace(mesh, Vector3::Up(), {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}});
    return mesh;
}

MeshData PrimitiveMeshes::Quad() {
    MeshData mesh;
    const float h = 0.5f;
    AddFace(mesh, Vector3::Back(), {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}});
    return mesh;
}

Vector3 PrimitiveMeshes::HalfExtents(PrimitiveType shape) {
    // These have to match the sizes built above, so change both together. The default covers the
    // cube and the sphere, and also Model, which Build turns into a cube.
    switch (shape) {
        case PrimitiveType::Capsule:
        case PrimitiveType::Cylinder: return Vector3(0.5f, 1.0f, 0.5f);
        case PrimitiveType::Plane: return Vector3(5.0f, 0.0f, 5.0f);
        case PrimitiveType::Quad: return Vector3(0.5f, 0.5f, 0.0f);
        default: return Vector3(0.5f, 0.5f, 0.5f);
    }
}

}  // namespace platform
