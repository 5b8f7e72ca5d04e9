/*
 * Offers ray, sweep and overlap queries, plus gravity and layer settings, without the caller
 * holding a PhysicsWorld. All members are static and the class has no state of its own. Queries
 * report through return values or out parameters, and triggers count unless includeTriggers is
 * false.
 */
#pragma once

#include "platform/core/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <limits>
#include <vector>

namespace platform {

class Collider;

// Queries and settings of the current engine's PhysicsWorld. Without a world, queries find
// nothing and the call is logged.
class Physics {
public:
    // As the default distance it leaves a ray or sweep without a length limit.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Everything except "Ignore Raycast".
    static constexpr LayerMask kDefaultRaycastLayers = LayerMask(~(1u << 2));
    // All bits are set, so this includes layer 2, which the raycast default masks out with ~(1u <<
    // 2). OverlapSphere uses it as its default, unlike the rays and sweeps.
    static constexpr LayerMask kAllLayers = LayerMask(~0u);

    // Distance and mask have no defaults here because hit follows them; a caller who wants the hit
    // must pass both.
    static bool         Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                                RaycastHit& hit, bool includeTriggers = true);
    static bool         Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                LayerMask layerMask = kDefaultRaycastLayers, bool includeTriggers = true);
    // Every collider along the ray once, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                              LayerMask layerMask = kDefaultRaycastLayers, bool includeTriggers = true);
    // Empties hits first but keeps its capacity, which spares repeated queries an allocation.
    static void         RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                                   std::vector<RaycastHit>& hits, bool includeTriggers = true);
    static bool         Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                                 LayerMask layerMask = kDefaultRaycastLayers, bool includeTriggers = true);
    // Here hit comes before the distance and the mask, so those can keep their defaults.
    static bool         SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                                   float maxDistance = kInfinity, LayerMask layerMask = kDefaultRaycastLayers,
                                   bool includeTriggers = true);
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask layerMask = kAllLayers,
                                                bool includeTriggers = true);

    // Passing false for ignore lets the two layers collide again.
    static void         IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool         GetIgnoreLayerCollision(int layerA, int layerB);
    static Vector3      Gravity();
    static void         SetGravity(const Vector3& value);
    // Call this before a query that must see Transforms changed since the last step.
    static void         SyncTransforms();
};

}  // namespace platform
