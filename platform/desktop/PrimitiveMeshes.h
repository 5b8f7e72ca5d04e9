#pragma once

#include "platform/desktop/MeshData.h"
#include "platform/render/PrimitiveType.h"

namespace platform {

inline constexpr int kPrimitiveShapeCount = static_cast<int>(PrimitiveType::Model);

// The primitive shapes at the sizes game data assumes: a unit cube; a sphere of diameter 1; a
// capsule and a cylinder of diameter 1 and height 2 along Y; a 10 x 10 plane on XZ facing up;
// a unit quad on XY facing -Z (towards a camera looking along +Z).
class PrimitiveMeshes {
public:
    static MeshData     Build(PrimitiveType shape);
    // Half the size of the box around a shape, in its own space.
    static Vector3      HalfExtents(PrimitiveType shape);

private:
    static MeshData     Cube();
    static MeshData     Sphere();
    static MeshData     Capsule();
    static MeshData     Cylinder();
    static MeshData     Plane();
    static MeshData     Quad();
};

}  // namespace platform
