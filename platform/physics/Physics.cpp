/*
 * Forwards static calls to the current engine's PhysicsWorld, which WorldFor looks up afresh each
 * time, so nothing is cached between engines. When there is none, WorldFor logs an error with the
 * call's name and the caller gets false, an empty list or a default vector, while setters do
 * nothing. The shorter Raycast and Linecast both end in the full Raycast.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

PhysicsWorld* WorldFor(const char* call) {
    PhysicsWorld* world = PhysicsWorld::CurrentOrNull();
    if (world == nullptr) {
        Log::Errorf("Physics::{} needs a PhysicsWorld on the current engine", call);
    }
    return world;
}

}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, bool includeTriggers) {
    const PhysicsWorld* world = WorldFor("Raycast");
    // Without a world the query is skipped and hit keeps what the caller had in it, so read it
    // only after a true result.
    return world != nullptr && world->Raycast(origin, direction, maxDistance, layerMask, hit, includeTriggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                      bool includeTriggers) {
    // The full overload needs somewhere to write its hit; this one is dropped.
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, layerMask, ignored, includeTriggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            LayerMask layerMask, bool includeTriggers) {
    std::vector<RaycastHit> hits;
    RaycastAll(origin, direction, maxDistance, layerMask, hits, includeTriggers);
    return hits;
}

void Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                         std::vector<RaycastHit>& hits, bool includeTriggers) {
    // Cleared before the lookup, so a reused vector does not show an earlier call's hits when
    // there is no world.
    hits.clear();
    if (const PhysicsWorld* world = WorldFor("RaycastAll")) {
        world->RaycastAll(origin, direction, maxDistance, layerMask, hits, includeTriggers);
    }
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, LayerMask layerMask,
                       bool includeTriggers) {
    const Vector3 span = end - start;
    // The span gives the direction and its length the limit: from (0, 0, 0) to (0, 3, 4) the ray
    // reaches 5 units. A missing world is logged under the name Raycast.
    return Raycast(start, span, span.Magnitude(), layerMask, hit, includeTriggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, LayerMask layerMask, bool includeTriggers) {
    const PhysicsWorld* world = WorldFor("SphereCast");
    return world != nullptr &&
           world->SphereCast(origin, radius, direction, maxDistance, layerMask, hit, includeTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask,
                                              bool includeTriggers) {
    std::vector<Collider*> found;
    if (const PhysicsWorld* world = WorldFor("OverlapSphere")) {
        world->OverlapSphere(center, radius, layerMask, found, includeTriggers);
    }
    // The list holds plain pointers and keeps no collider alive.
    return found;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld* world = WorldFor("IgnoreLayerCollision")) {
        world->IgnoreLayerCollision(layerA, layerB, ignore);
    }
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    const PhysicsWorld* world = WorldFor("GetIgnoreLayerCollision");
    // False also comes back without a world, so it does not prove that the two layers collide.
    return world != nullptr && world->GetIgnoreLayerCollision(layerA, layerB);
}

Vector3 Physics::Gravity() {
    const PhysicsWorld* world = WorldFor("Gravity");
    return world != nullptr ? world->Gravity() : Vector3();
}

void Physics::SetGravity(const Vector3& value) {
    if (PhysicsWorld* world = WorldFor("SetGravity")) {
        world->SetGravity(value);
    }
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* world = WorldFor("SyncTransforms")) {
        world->SyncTransforms();
    }
}

}  // namespace platform
