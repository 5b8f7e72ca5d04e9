#pragma once

namespace platform {

// The shapes a front end draws; Model stands for a named model it loads.
enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad, Model };

}  // namespace platform
