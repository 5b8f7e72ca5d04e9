#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;

enum class ColliderShape { Sphere, Box, Capsule, Mesh };

// A collision volume. It takes part in the current PhysicsWorld while it is active and enabled.
// Without a Rigidbody on its object or an ancestor it is static: it moves only when its
// Transform does. Dimensions follow the Transform's lossy scale.
class Collider : public Component {
public:
    void                ReadFields(const FieldReader& fields) override;
                        ~Collider() override;

    const Vector3&      Center() const { return center; }
    void                SetCenter(const Vector3& value);
    bool                IsTrigger() const { return isTrigger; }
    void                SetIsTrigger(bool value);

    // The body this collider moves with, or null when static or not in a world.
    Rigidbody*          AttachedRigidbody() const { return attachedRigidbody; }
    // The world-space box around the volume.
    virtual Bounds      GetBounds() const = 0;
    virtual ColliderShape Shape() const = 0;
    // True while the collider is part of a world.
    bool                IsSimulated() const { return world != nullptr; }

    bool                WantsUpdate() const override { return false; }

protected:
    void                OnEnable() override;
    void                OnDisable() override;
    // Subclasses call this after their dimensions change, so the world rebuilds the volume.
    void                ShapeChanged();
    // Center in world space, and the world box of a volume with the given world half-size
    // along the collider's own axes.
    Vector3             WorldCenter() const;
    Bounds              OrientedBounds(const Vector3& worldHalfSize) const;

private:
    friend class BulletScene;

    Vector3             center;
    bool                isTrigger = false;
    PhysicsWorld*       world = nullptr;          // set while registered
    Rigidbody*          attachedRigidbody = nullptr;
    int                 slot = -1;
};

}  // namespace platform
