#pragma once

#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// What a collision callback tells about the other side. Valid during the callback only.
struct Collision {
    Collider*           collider = nullptr;      // the other collider
    Rigidbody*          rigidbody = nullptr;     // its body, or null for a static collider
    Transform*          transform = nullptr;     // the other body's transform, else the other collider's
    GameObject*         gameObject = nullptr;    // the object of transform
    Vector3             point;                   // a contact point in world space
    Vector3             normal;                  // at the contact, pointing from the other side toward this one
    Vector3             relativeVelocity;        // the other side's velocity minus this side's, before the step
};

}  // namespace platform
