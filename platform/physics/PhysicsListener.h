#pragma once

namespace platform {

class Collider;
struct Collision;

// Mix into a component to hear trigger and contact events of the colliders on its object and, for
// a Rigidbody's object, of every collider attached to that body. Only active and enabled
// components are called. The Collider and Collision arguments are valid during the call only.
class PhysicsListener {
public:
    virtual             ~PhysicsListener() = default;
    virtual void        OnTriggerEnter(Collider& other) { (void)other; }
    virtual void        OnTriggerStay(Collider& other) { (void)other; }
    virtual void        OnTriggerExit(Collider& other) { (void)other; }
    virtual void        OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void        OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace platform
