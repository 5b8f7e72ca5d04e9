#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <optional>

namespace platform {

class PhysicsWorld;

enum class ForceMode {
    Force,            // mass-scaled, over the next step
    Acceleration,     // mass-free, over the next step
    Impulse,          // mass-scaled, at once
    VelocityChange,   // mass-free, at once
};

// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

// A simulated body. Colliders on its object and on descendants without a body of their own move
// with it. A kinematic body follows its Transform (or MovePosition/MoveRotation) and pushes
// dynamic ones; a dynamic body is moved by the simulation, which writes its Transform after
// each step. Setting a dynamic body's Transform teleports it. The body's origin is its
// Transform's position, and its centre of mass.
class Rigidbody final : public Component {
public:
    void                ReadFields(const FieldReader& fields) override;
                        ~Rigidbody() override;

    bool                IsKinematic() const { return isKinematic; }
    void                SetIsKinematic(bool value);
    bool                UseGravity() const { return useGravity; }
    void                SetUseGravity(bool value);
    float               Mass() const { return mass; }
    // Clamped to at least 1e-7.
    void                SetMass(float value);
    float               Drag() const { return drag; }
    void                SetDrag(float value);
    float               AngularDrag() const { return angularDrag; }
    void                SetAngularDrag(float value);
    RigidbodyConstraints Constraints() const { return constraints; }
    void                SetConstraints(RigidbodyConstraints value);

    Vector3             Velocity() const;
    void                SetVelocity(const Vector3& value);
    // Radians per second.
    Vector3             AngularVelocity() const;
    void                SetAngularVelocity(const Vector3& value);
    // Where the simulation has the body; the Transform catches up after the step.
    Vector3             Position() const;
    Quaternion          Rotation() const;

    // Applied in the next physics step: a kinematic body sweeps there (pushing what is in the
    // way), a dynamic one is placed there.
    void                MovePosition(const Vector3& position);
    void                MoveRotation(const Quaternion& rotation);

    void                AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void                AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void                AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Pushes away from position (lowered by upwardsModifier, which tilts the push upward) with
    // force × (1 − distance / radius), distance from position to the body's origin. Nothing
    // beyond the radius; a radius of 0 pushes with the full force at any distance.
    void                AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                          float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    void                Sleep();
    void                WakeUp();
    bool                IsSleeping() const;

    bool                IsSimulated() const { return world != nullptr; }
    bool                WantsUpdate() const override { return false; }

protected:
    void                OnEnable() override;
    void                OnDisable() override;

private:
    friend class BulletScene;

    void                SettingsChanged();

    bool                isKinematic = false;
    bool                useGravity = true;
    float               mass = 1.0f;
    float               drag = 0.0f;
    float               angularDrag = 0.05f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3             velocity;                 // kept while not simulated
    Vector3             angularVelocity;
    std::optional<Vector3> movePosition;          // requests for the next step
    std::optional<Quaternion> moveRotation;
    PhysicsWorld*       world = nullptr;          // set while registered
    int                 slot = -1;
};

}  // namespace platform
