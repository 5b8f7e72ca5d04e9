#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// One surface a query struck. The pointers are valid until the end of the frame's physics work;
// hold a Ref to keep one longer.
struct RaycastHit {
    Collider*           collider = nullptr;
    Rigidbody*          rigidbody = nullptr;   // the struck collider's body, or null for a static one
    Transform*          transform = nullptr;   // the body's transform, else the collider's
    Vector3             point;
    Vector3             normal;
    float               distance = 0.0f;
};

}  // namespace platform
