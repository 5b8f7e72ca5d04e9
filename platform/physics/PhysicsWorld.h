#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <memory>
#include <vector>

namespace platform {

class BulletScene;
class Collider;

// The physics simulation, as an engine system: engine.AddSystem(std::make_unique<PhysicsWorld>()).
// Each FixedStep, in order: layer, scale and Transform changes are picked up; MovePosition and
// MoveRotation requests are applied; the simulation advances by exactly one fixed step; dynamic
// bodies write their Transforms; then trigger enter/stay/exit and collision enter/exit reach
// the PhysicsListener components, pairs in a fixed order.
//
// Event rules:
// - A pair with a trigger reports when at least one side has a Rigidbody (kinematic counts);
//   two colliders without one never report. Solid pairs report contacts only when one side is
//   a dynamic body. Colliders of the same body never pair. The collision matrix filters both.
// - Enter and exit come once per pair. A collider that is disabled, deactivated or destroyed
//   ends its pairs at once, with exits to the listeners that are still active (it is still
//   alive during these calls). When a scene unloads, only partners outside it hear exits.
// - A collider whose object is waiting to be destroyed starts no new pair and gets no stay.
// - Listeners are the active and enabled PhysicsListener components on the collider's object
//   and on its body's object.
// - Events describe overlaps at the start of the step, where FixedUpdate left things. Once
//   touching, a pair holds until the volumes are 0.02 apart, so resting contacts do not flicker.
// - Fast things do not skip thin walls: a dynamic body that would move farther than its smallest
//   half-size in a step stops at the first solid surface ahead (and meets it as a contact next
//   step); a trigger on a body that moved that far is swept along its path and reports what it
//   crossed (enter now, exit at the next step if it is no longer there).
// Queries see the state of the last step (or of SyncTransforms). A ray or sweep that starts
// inside a collider does not report it.
class PhysicsWorld final : public EngineSystem {
public:
                        PhysicsWorld();
                        PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld&       operator=(const PhysicsWorld&) = delete;
                        ~PhysicsWorld() override;

    // The current engine's world.
    static PhysicsWorld* CurrentOrNull();
    static PhysicsWorld& Current();

    void                FixedStep(float fixedDeltaTime) override;
    void                SceneUnloading(Scene& scene) override;
    void                SceneLoaded(Scene& scene) override;

    // Settings.
    Vector3             Gravity() const;
    void                SetGravity(const Vector3& value);
    void                IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool                GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Pushes Transform changes into the simulation now, for queries made before the next step.
    void                SyncTransforms();

    // Queries. A layer mask selects the colliders' object layers.
    bool                Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                                RaycastHit& hit, bool includeTriggers = true) const;
    // Every collider along the ray once (its nearest hit), nearest first. Reuses hits' storage.
    void                RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                                   std::vector<RaycastHit>& hits, bool includeTriggers = true) const;
    // A sphere swept along the ray; colliders that already overlap the start are skipped.
    bool                SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                   LayerMask layerMask, RaycastHit& hit, bool includeTriggers = true) const;
    // Colliders overlapping the sphere, in registration order. Reuses found's storage.
    void                OverlapSphere(const Vector3& center, float radius, LayerMask layerMask,
                                      std::vector<Collider*>& found, bool includeTriggers = true) const;

    int                 ColliderCount() const;
    int                 BodyCount() const;

private:
    friend class BulletScene;
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<BulletScene> scene;
};

}  // namespace platform
