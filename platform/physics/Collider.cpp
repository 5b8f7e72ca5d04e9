/*
 * Keeps a collider's volume in step with the physics scene and gives subclasses the world-space
 * geometry they build on. Enabling hands it to the scene of the current PhysicsWorld; from then on
 * the setters report through ShapeChanged, which does nothing while world is null. Disabling or
 * destruction takes it out again.
 */
#include "platform/physics/Collider.h"

#include "platform/assets/FieldReader.h"

#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

namespace platform {
namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Collider::~Collider() {
    // Normally OnDisable has run; this covers a collider torn down without it.
    if (world != nullptr) {
        world->scene->RemoveCollider(*this, true);
    }
}

void Collider::SetCenter(const Vector3& value) {
    center = value;
    ShapeChanged();
}

void Collider::SetIsTrigger(bool value) {
    // An unchanged value causes no rebuild here, whereas SetCenter reports every call.
    if (isTrigger != value) {
        isTrigger = value;
        ShapeChanged();
    }
}

void Collider::OnEnable() {
    PhysicsWorld* current = PhysicsWorld::CurrentOrNull();
    if (current == nullptr) {
        Log::Warningf("Collider on '{}' has no PhysicsWorld to join; add one to the engine", Name());
        return;
    }
    current->scene->AddCollider(*this);
}

void Collider::OnDisable() {
    if (world != nullptr) {
        world->scene->RemoveCollider(*this, false);
    }
}

void Collider::ShapeChanged() {
    if (world != nullptr) {
        world->scene->ColliderChanged(*this);
    }
}

Vector3 Collider::WorldCenter() const {
    const Transform& transform = GetTransform();
    // The offset is scaled, then rotated, then moved: center (1, 0, 0) at scale 2 ends up 2 units
    // from the position along the turned X axis.
    return transform.Position() + transform.Rotation() * Vector3::Scale(transform.LossyScale(), center);
}

Bounds Collider::OrientedBounds(const Vector3& worldHalfSize) const {
    const Quaternion rotation = GetTransform().Rotation();
    // Summing the absolute parts of the three rotated half-axes gives the tightest world box:
    // half-size (1, 1, 1) turned 45 degrees about Y gives about (1.41, 1, 1.41).
    const Vector3 extents = Abs(rotation * Vector3(worldHalfSize.x, 0.0f, 0.0f)) +
                            Abs(rotation * Vector3(0.0f, worldHalfSize.y, 0.0f)) +
                            Abs(rotation * Vector3(0.0f, 0.0f, worldHalfSize.z));
    return Bounds{WorldCenter(), extents};
}

void Collider::ReadFields(const FieldReader& fields) {
    Vector3 offset = center;
    fields.Read("center", offset);
    SetCenter(offset);
    bool trigger = isTrigger;
    fields.Read("isTrigger", trigger);
    SetIsTrigger(trigger);
}

}  // namespace platform
