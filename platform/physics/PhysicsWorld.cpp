/*
 * Connects the engine to the simulation: it owns one BulletScene for its whole life and passes
 * steps, scene events, settings and queries on to it. SceneUnloading begins an unload there, and
 * both SceneLoaded and the next FixedStep end it. Colliders and bodies are friends and use the
 * private scene member directly to register and report changes.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Engine.h"
#include "platform/physics/BulletScene.h"

#include <cassert>

namespace platform {

// BulletScene receives this world while scene is still unset, so its constructor must not reach
// back through that member.
PhysicsWorld::PhysicsWorld() : scene(std::make_unique<BulletScene>(*this)) {}

// Defaulted here, where BulletScene is a complete type; unique_ptr cannot delete it in files that
// see only the forward declaration.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::CurrentOrNull() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    PhysicsWorld* world = CurrentOrNull();
    // Precondition: the current engine has a PhysicsWorld. Use CurrentOrNull where that is not
    // certain.
    assert(world != nullptr && "the engine has no PhysicsWorld");
    return *world;
}

void PhysicsWorld::FixedStep(float fixedDeltaTime) {
    // Comes before Step so that an unload with no scene load after it does not stay open during
    // the simulation.
    scene->EndUnload();
    scene->Step(fixedDeltaTime);
}

void PhysicsWorld::SceneUnloading(Scene& unloading) {
    scene->BeginUnload(unloading);
}

void PhysicsWorld::SceneLoaded(Scene&) {
    scene->EndUnload();
}

Vector3 PhysicsWorld::Gravity() const { return scene->Gravity(); }
void PhysicsWorld::SetGravity(const Vector3& value) { scene->SetGravity(value); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    scene->IgnoreLayerCollision(layerA, layerB, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return scene->GetIgnoreLayerCollision(layerA, layerB);
}

void PhysicsWorld::SyncTransforms() { scene->SyncTransforms(); }

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                           RaycastHit& hit, bool includeTriggers) const {
    // BulletScene takes includeTriggers before the output argument, the reverse of the public
    // order; the other queries below swap them the same way.
    return scene->Raycast(origin, direction, maxDistance, layerMask, includeTriggers, hit);
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask layerMask,
                              std::vector<RaycastHit>& hits, bool includeTriggers) const {
    scene->RaycastAll(origin, direction, maxDistance, layerMask, includeTriggers, hits);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              LayerMask layerMask, RaycastHit& hit, bool includeTriggers) const {
    return scene->SphereCast(origin, radius, direction, maxDistance, layerMask, includeTriggers, hit);
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius, LayerMask layerMask,
                                 std::vector<Collider*>& found, bool includeTriggers) const {
    scene->OverlapSphere(center, radius, layerMask, includeTriggers, found);
}

int PhysicsWorld::ColliderCount() const { return scene->ColliderCount(); }
int PhysicsWorld::BodyCount() const { return scene->BodyCount(); }

}  // namespace platform
