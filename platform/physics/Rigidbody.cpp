/*
 * Carries a component's body settings into a Bullet body while it is registered with a
 * PhysicsWorld, and falls back on its own fields or the Transform when it is not. Setters store
 * the value first and then report through SettingsChanged, which does nothing outside a world.
 * Velocities, forces and sleep act directly on the body from BulletScene::SimulatedBody, which can
 * be null. Forces, torques and new velocities do not reach a kinematic body. MovePosition and
 * MoveRotation leave requests that a later step applies.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/assets/FieldReader.h"

#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletScene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace platform {
namespace {

// Bullet treats a mass of 0 as a static body, so SetMass(0) stores this small positive value
// instead.
constexpr float kMinimumMass = 1e-7f;

}  // namespace

Rigidbody::~Rigidbody() {
    // Covers a body destroyed while still registered, so the scene is not left with a dangling
    // pointer.
    if (world != nullptr) {
        world->scene->RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() {
    PhysicsWorld* current = PhysicsWorld::CurrentOrNull();
    if (current == nullptr) {
        Log::Warningf("Rigidbody on '{}' has no PhysicsWorld to join; add one to the engine", Name());
        // The component stays enabled but unsimulated: forces are dropped and MovePosition places
        // the Transform at once.
        return;
    }
    current->scene->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world != nullptr) {
        world->scene->RemoveBody(*this);
    }
}

void Rigidbody::SettingsChanged() {
    // Outside a world the new value just stays in its field; AddBody later receives the whole
    // component.
    if (world != nullptr) {
        world->scene->BodySettingsChanged(*this);
    }
}

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same flag again does not disturb the scene. The setters for mass, drag and
    // constraints have no such test and report each call.
    if (isKinematic != value) {
        isKinematic = value;
        SettingsChanged();
    }
}

void Rigidbody::SetUseGravity(bool value) {
    if (useGravity != value) {
        useGravity = value;
        SettingsChanged();
    }
}

void Rigidbody::SetMass(float value) {
    mass = std::max(value, kMinimumMass);
    SettingsChanged();
}

void Rigidbody::SetDrag(float value) {
    // Negative drag would speed the body up, so -1 is stored as 0.
    drag = std::max(value, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float value) {
    angularDrag = std::max(value, 0.0f);
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    constraints = value;
    SettingsChanged();
}

Vector3 Rigidbody::Velocity() const {
    const btRigidBody* body = BulletScene::SimulatedBody(*this);
    // The simulated body answers first, since gravity and contacts change its velocity during a
    // step; the field serves only when there is no body.
    return body != nullptr ? FromBullet(body->getLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    // Stored even when no dynamic body can take it now, so the request is not lost.
    velocity = value;
    if (btRigidBody* body = BulletScene::SimulatedBody(*this); body != nullptr && !isKinematic) {
        body->setLinearVelocity(ToBullet(value));
        // Bullet does not wake a sleeping body when its velocity is set; without this call the
        // body would stay where it is.
        body->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    const btRigidBody* body = BulletScene::SimulatedBody(*this);
    return body != nullptr ? FromBullet(body->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    angularVelocity = value;
    if (btRigidBody* body = BulletScene::SimulatedBody(*this); body != nullptr && !isKinematic) {
        body->setAngularVelocity(ToBullet(value));
        body->activate(true);
    }
}

Vector3 Rigidbody::Position() const {
    const btRigidBody* body = BulletScene::SimulatedBody(*this);
    // While simulated, this is the pose in the simulation and not the Transform's.
    return body != nullptr ? FromBullet(body->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quaternion Rigidbody::Rotation() const {
    const btRigidBody* body = BulletScene::SimulatedBody(*this);
    return body != nullptr ? FromBullet(body->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (world == nullptr) {
        GetTransform().SetPosition(position);   // nothing simulates it: place it at once
        return;
    }
    // Only recorded, so Position still gives the old place until a step applies it. A second call
    // before then replaces the first.
    movePosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (world == nullptr) {
        GetTransform().SetRotation(rotation);
        return;
    }
    // Rotation math assumes unit length, so the request is normalized before it is kept.
    moveRotation = rotation.Normalized();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Pushing at the body's own position makes the lever zero, so the force causes no spin.
    AddForceAtPosition(force, Position(), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* body = BulletScene::SimulatedBody(*this);
    if (body == nullptr || isKinematic) {
        return;
    }
    // Bullet expects the point relative to the body's origin; a world position passed as it is
    // would give a torque that grows with distance from the world origin.
    const btVector3 lever = ToBullet(position) - body->getWorldTransform().getOrigin();
    // length2 is the squared length, so this means closer than 1e-6 units.
    const bool atCentre = lever.length2() < 1e-12f;
    switch (mode) {
    case ForceMode::Force:
    case ForceMode::Acceleration: {
        // Multiplying by mass cancels Bullet's division by it: at mass 4, an acceleration of 3
        // becomes a force of 12 and still yields 3. Forces add up and take effect in the
        // simulation step.
        const btVector3 applied = ToBullet(mode == ForceMode::Acceleration ? force * mass : force);
        atCentre ? body->applyCentralForce(applied) : body->applyForce(applied, lever);
        break;
    }
    case ForceMode::Impulse:
    case ForceMode::VelocityChange: {
        // The same scaling for impulses, which change the velocity at once: at mass 4, a change of
        // 2 becomes an impulse of 8.
        const btVector3 applied = ToBullet(mode == ForceMode::VelocityChange ? force * mass : force);
        atCentre ? body->applyCentralImpulse(applied) : body->applyImpulse(applied, lever);
        break;
    }
    }
    // A sleeping body would not respond to the push, so it is woken.
    body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* body = BulletScene::SimulatedBody(*this);
    if (body == nullptr || isKinematic) {
        return;
    }
    switch (mode) {
    case ForceMode::Force: body->applyTorque(ToBullet(torque)); break;
    case ForceMode::Impulse: body->applyTorqueImpulse(ToBullet(torque)); break;
    // Mass-free modes change the spin directly: over one step for Acceleration, at once otherwise.
    case ForceMode::Acceleration:
    case ForceMode::VelocityChange: {
        const float seconds = mode == ForceMode::Acceleration ? Time::FixedDeltaTime() : 1.0f;
        // A value of 10 with a fixed step of 0.02 adds 0.2 for Acceleration and the full 10 for
        // VelocityChange. Bullet's torque calls apply the angular factor themselves; setting the
        // velocity directly bypasses that, so it is applied here to keep locked axes from turning.
        body->setAngularVelocity(body->getAngularVelocity() + ToBullet(torque * seconds) * body->getAngularFactor());
        break;
    }
    }
    body->activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 centre = Position();
    const float distance = Vector3::Distance(centre, explosionPosition);
    // A radius of 0 or less means no limit and no falloff, so the full force applies at any
    // distance.
    if (explosionRadius > 0.0f && distance > explosionRadius) {
        return;
    }
    // Linear falloff: at distance 5 with radius 10 half the force remains, and at the edge none.
    const float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // A lowered centre tilts the push upward, which throws bodies off the ground.
    const Vector3 pushFrom = explosionPosition - Vector3::Up() * upwardsModifier;
    // Only the direction uses the lowered point; the range test and the falloff use the real
    // explosion position.
    Vector3 direction = (centre - pushFrom).Normalized();
    // A body exactly at the push point has no direction away from it, so it is pushed straight up.
    if (direction.SqrMagnitude() == 0.0f) {
        direction = Vector3::Up();
    }
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::Sleep() {
    btRigidBody* body = BulletScene::SimulatedBody(*this);
    if (body == nullptr || isKinematic) {
        return;
    }
    // Both velocities are cleared so the body does not resume its old motion when it wakes.
    body->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = BulletScene::SimulatedBody(*this)) {
        body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = BulletScene::SimulatedBody(*this);
    // False also covers kinematic and unsimulated bodies, so it does not mean that the body is
    // moving.
    return body != nullptr && !isKinematic && !body->isActive();
}

namespace {

// The spellings that the constraints field accepts. The size is written out, so a new entry needs
// the 9 raised as well.
constexpr std::array<EnumName<RigidbodyConstraints>, 9> kConstraintNames{{
    {"None", RigidbodyConstraints::None},
    {"FreezePositionX", RigidbodyConstraints::FreezePositionX},
    {"FreezePositionY", RigidbodyConstraints::FreezePositionY},
    {"FreezePositionZ", RigidbodyConstraints::FreezePositionZ},
    {"FreezeRotationX", RigidbodyConstraints::FreezeRotationX},
    {"FreezeRotationY", RigidbodyConstraints::FreezeRotationY},
    {"FreezeRotationZ", RigidbodyConstraints::FreezeRotationZ},
    {"FreezePosition", RigidbodyConstraints::FreezePosition},
    {"FreezeRotation", RigidbodyConstraints::FreezeRotation},
}};

}  // namespace

void Rigidbody::ReadFields(const FieldReader& fields) {
    bool flag = isKinematic;
    fields.Read("isKinematic", flag);
    // Loaded values go through the setters, so the same limits hold: a mass of -1 in the data ends
    // as 1e-7.
    SetIsKinematic(flag);
    flag = useGravity;
    fields.Read("useGravity", flag);
    SetUseGravity(flag);
    float value = mass;
    fields.Read("mass", value);
    SetMass(value);
    value = drag;
    fields.Read("drag", value);
    SetDrag(value);
    value = angularDrag;
    fields.Read("angularDrag", value);
    SetAngularDrag(value);
    // A list of names, combined: ["FreezeRotation", "FreezePositionY"].
    std::vector<std::string> frozen;
    fields.Read("constraints", frozen);
    // A missing field keeps the present constraints, while an empty list goes on and resets them
    // to None.
    if (!fields.Has("constraints")) {
        return;
    }
    RigidbodyConstraints combined = RigidbodyConstraints::None;
    for (const std::string& each : frozen) {
        const auto found = std::find_if(kConstraintNames.begin(), kConstraintNames.end(),
                                        [&each](const auto& entry) { return entry.name == each; });
        if (found == kConstraintNames.end()) {
            Log::Errorf("Rigidbody constraint '{}' is unknown; ignored", each);
            // One unknown name does not discard the rest: FreezeRotationX next to a misspelt entry
            // still freezes rotation about X.
            continue;
        }
        combined = combined | found->value;
    }
    SetConstraints(combined);
}

}  // namespace platform
