/*
 * Runs rigid bodies and colliders in a Bullet world and turns what touches into enter, stay and
 * exit callbacks. Solid colliders with a body become children of its compound shape; triggers and
 * colliders without a body get a collision object of their own. A step pulls Transform changes
 * into Bullet, simulates once, writes dynamic bodies back, gathers the touching pairs and compares
 * them with the tracked ones. Slots are reused, so serial numbers tell an old occupant from a new
 * one. Callbacks run last because they may add or remove colliders.
 */
#include "platform/physics/BulletScene.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Objects all enter with the same group and mask, because PairFilter takes over the decision from
// Bullet's own group-and-mask test.
constexpr int kAllFilter = btBroadphaseProxy::AllFilter;
constexpr int kDefaultFilter = btBroadphaseProxy::DefaultFilter;
// Below this a dimension is treated as this, so a zero scale leaves a tiny volume, not a broken one.
constexpr float kMinimumDimension = 1e-4f;
// The upper limit for a box's margin; BuildShape goes lower when the box is too thin for it.
constexpr float kDefaultBoxMargin = 0.04f;
// How far apart two volumes may drift and still count as touching once they touched: Bullet's
// own contact breaking distance.
constexpr float kContactSlack = 0.02f;
// Bodies slower than these (m/s, rad/s) for two seconds fall asleep.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;

// The sign is dropped, so a mirrored scale still yields a usable size: -2 becomes 2, and 0 becomes
// 0.0001.
float Dimension(float value) {
    return std::max(std::fabs(value), kMinimumDimension);
}

// Works only on objects whose user pointer leads to a slot's PairInfo. AddBody and Attach set it
// before the object enters the world, since entering can already ask for pair decisions.
const PairInfo& InfoOf(const btCollisionObject* object) {
    return *static_cast<const PairInfo*>(object->getUserPointer());
}

}  // namespace

// Captures pose and scale together, so a later sync can tell a plain move from a rescale, which
// needs a new shape.
Placement Placement::Of(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

// Rotation is compared component by component without tolerance. A quaternion and its negation
// turn things the same way but count as different here, which costs no more than a redundant
// update.
bool Placement::SameAs(const Placement& other) const {
    return position == other.position && rotation.x == other.rotation.x && rotation.y == other.rotation.y &&
           rotation.z == other.rotation.z && rotation.w == other.rotation.w && scale == other.scale;
}

// Decides pairs in the broadphase, so ignored layers and static-static pairs never reach the
// narrowphase.
class BulletScene::PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletScene& scene) : scene(scene) {}
    // Reads the PairInfo as it is at the time of the call. Bullet keeps the pairs it has already
    // formed, so code that changes a layer or the ignore matrix has to call RefreshPairs to have
    // them decided again.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        return scene.ShouldPair(InfoOf(a), InfoOf(b));
    }

private:
    const BulletScene& scene;
};

// The world keeps raw pointers to the configuration, dispatcher, broadphase and solver, so these
// must outlive it. The filter only stores a reference to this scene while it is being constructed.
BulletScene::BulletScene(PhysicsWorld& owningWorld)
    : owner(owningWorld),
      configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())),
      filter(std::make_unique<PairFilter>(*this)) {
    world->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Installed before any object is added, so that no pair forms without ShouldPair being asked.
    world->getPairCache()->setOverlapFilterCallback(filter.get());
    // Static colliders sleep; the ones that move get their boxes updated by hand.
    world->setForceUpdateAllAabbs(false);
    // DampingFor depends on the step length; Step replaces this value when it is called with a
    // different positive one.
    fixedDeltaTime = Time::FixedDeltaTime();
}

// Bullet's world holds raw pointers to the objects that the slots own, so they are taken out while
// both sides still exist. No exit callbacks are sent from here.
BulletScene::~BulletScene() {
    for (ColliderSlot& slot : colliders) {
        if (slot.object) {
            world->removeCollisionObject(slot.object.get());
        }
    }
    for (BodySlot& body : bodies) {
        if (body.body) {
            world->removeRigidBody(body.body.get());
        }
    }
}

// ---- Settings -------------------------------------------------------------------------------

void BulletScene::SetGravity(const Vector3& value) {
    world->setGravity(ToBullet(value));
    for (BodySlot& body : bodies) {
        if (body.body && body.rigidbody->UseGravity()) {
            body.body->activate(true);
        }
    }
}

// Keeps the matrix symmetric: ignoring layers 3 and 5 sets bit 5 in row 3 and bit 3 in row 5, so
// ShouldPair may look up either order. With both layers equal, the two writes set the same bit
// twice, which is harmless.
void BulletScene::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        Log::Errorf("IgnoreLayerCollision: layers {} and {} must be within 0..31", layerA, layerB);
        return;
    }
    // Without a change there is nothing to decide again, and refreshing every proxy in the scene
    // is costly.
    if (GetIgnoreLayerCollision(layerA, layerB) == ignore) {
        return;
    }
    const std::uint32_t bitB = 1u << layerB;
    const std::uint32_t bitA = 1u << layerA;
    ignoredLayers[layerA] = ignore ? ignoredLayers[layerA] | bitB : ignoredLayers[layerA] & ~bitB;
    ignoredLayers[layerB] = ignore ? ignoredLayers[layerB] | bitA : ignoredLayers[layerB] & ~bitA;
    // Existing broadphase pairs were decided under the old matrix.
    for (ColliderSlot& slot : colliders) {
        if (slot.object) {
            RefreshPairs(*slot.object);
        }
    }
    for (BodySlot& body : bodies) {
        if (body.body) {
            RefreshPairs(*body.body);
        }
    }
}

// A layer outside the valid range counts as not ignored; the check also keeps the index and the
// shift below within bounds.
bool BulletScene::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) {
        return false;
    }
    return (ignoredLayers[layerA] & (1u << layerB)) != 0;
}

// The one rule for who may touch whom, shared by the broadphase filter, the sweeps and the pair
// gathering. The order of the two arguments does not matter, because the layer matrix is symmetric
// and the other tests treat both sides alike.
bool BulletScene::ShouldPair(const PairInfo& a, const PairInfo& b) const {
    if (!a.collides || !b.collides) {
        return false;
    }
    // Colliders of one body never meet each other. A body index of -1 means no body, so two
    // colliders without one must not be taken for siblings.
    if (a.body >= 0 && a.body == b.body) {
        return false;
    }
    if ((ignoredLayers[LayerIndex(a.layer)] & (1u << LayerIndex(b.layer))) != 0) {
        return false;
    }
    // A trigger needs a body on at least one side, kinematic or dynamic, so a static trigger does
    // not report static scenery. A solid pair is stricter: one side has to be dynamic, since two
    // kinematic bodies have nothing to push.
    if (a.trigger || b.trigger) {
        return a.body >= 0 || b.body >= 0;
    }
    return a.dynamic || b.dynamic;
}

// With drag 1 and a step of 0.02 s, damping is 1 - 1.02^-50, about 0.63. Bullet raises the
// remaining 0.37 to the power 0.02 and so multiplies the velocity by about 0.98, which is 1 /
// 1.02. The step length is part of the formula, so Step recomputes damping when it changes.
float BulletScene::DampingFor(float drag) const {
    // Bullet scales velocity by (1 - damping)^dt per step; this gives the common 1 / (1 + drag dt).
    if (drag <= 0.0f || fixedDeltaTime <= 0.0f) {
        return 0.0f;
    }
    const float damping = 1.0f - std::pow(1.0f + drag * fixedDeltaTime, -1.0f / fixedDeltaTime);
    return std::clamp(damping, 0.0f, 1.0f);
}

// ---- Registration ---------------------------------------------------------------------------

// A free slot of a slot array, or a new one at its end.
template <typename Slots>
int TakeSlot(Slots& slots, std::vector<int>& freeSlots) {
    // The slot freed last is reused first. Its index alone therefore does not identify an
    // occupant, which is why callers hand out a new serial with each slot.
    if (!freeSlots.empty()) {
        const int index = freeSlots.back();
        freeSlots.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<int>(slots.size()) - 1;
}

// Takes a new slot on each call, so the collider must not be registered already. Attach comes last
// because it reads the collider back out of the slot.
void BulletScene::AddCollider(Collider& collider) {
    const int index = TakeSlot(colliders, freeColliders);
    ColliderSlot& slot = colliders[index];
    slot.collider = &collider;
    slot.serial = nextSerial++;
    collider.world = &owner;
    collider.slot = index;
    ++colliderCount;
    Attach(index);
}

// Does nothing for a collider that is not registered here, so a second removal has no effect. The
// slot is emptied and returned before the exit callbacks go out, so listeners meet a scene that no
// longer holds the collider.
void BulletScene::RemoveCollider(Collider& collider, bool silentRemoval) {
    const int index = collider.slot;
    if (index < 0 || colliders[index].collider != &collider) {
        return;
    }
    // Taken first: Detach and the resets below clear the slot and the link to the body, which the
    // exit callbacks still need.
    const Side removed = SideOf(index);
    const std::uint32_t serial = colliders[index].serial;
    Detach(index);
    ColliderSlot& slot = colliders[index];
    slot.collider = nullptr;
    slot.serial = 0;
    slot.meshVertices.clear();
    slot.meshIndices.clear();
    freeColliders.push_back(index);
    --colliderCount;
    collider.world = nullptr;
    collider.slot = -1;
    collider.attachedRigidbody = nullptr;
    // Must stay the last step. Listeners called from here may add a collider that takes over the
    // slot just freed.
    EndPairsOf(removed, serial, silentRemoval);
}

// Rebuilds the collider's shape and its place in the world from its current settings. The slot and
// serial stay the same, so its tracked pairs live on and no exit and enter are sent merely because
// of the rebuild.
void BulletScene::ColliderChanged(Collider& collider) {
    if (collider.slot >= 0 && colliders[collider.slot].collider == &collider) {
        Reattach(collider.slot);
    }
}

// Starts the body with an empty shape and no collisions, enters it into the world, then lets the
// colliders below it attach themselves. Each solid one that does so rebuilds the compound, mass
// and inertia through RebuildCompound.
void BulletScene::AddBody(Rigidbody& rigidbody) {
    const int index = TakeSlot(bodies, freeBodies);
    BodySlot& body = bodies[index];
    body.rigidbody = &rigidbody;
    body.serial = nextSerial++;
    body.children.clear();
    body.info = PairInfo{};
    body.info.body = index;
    body.info.layer = rigidbody.GetGameObject().Layer();
    // Stays false until RebuildCompound finds a child, so a body without colliders pairs with
    // nothing.
    body.info.collides = false;
    body.placement = Placement::Of(rigidbody.GetTransform());
    body.syncedStamp = Transform::LatestChangeStamp();
    body.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo construction(rigidbody.Mass(), nullptr, &emptyShape);
    body.body = std::make_unique<btRigidBody>(construction);
    // Bullet keeps this address for as long as the body exists, so the slot must not move in
    // memory during that time.
    body.body->setUserPointer(&body.info);
    body.body->setWorldTransform(btTransform(ToBullet(body.placement.rotation), ToBullet(body.placement.position)));
    // Bullet derives a kinematic body's velocity from the difference between this transform and
    // the current one. Starting with both equal avoids a false burst of speed in the first step.
    body.body->setInterpolationWorldTransform(body.body->getWorldTransform());
    body.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Must be set before ReattachSubtree, because FindBody accepts only a body whose world is
    // already this one.
    rigidbody.world = &owner;
    rigidbody.slot = index;
    ++bodyCount;
    // Comes before AddToWorld, since Bullet reads the kinematic, static and gravity flags when a
    // body enters.
    ApplyBodySettings(body);
    // Picks up the velocity stored on the component, which RemoveBody saved if the body was
    // registered earlier, so disabling and enabling a body does not stop it.
    body.body->setLinearVelocity(ToBullet(rigidbody.velocity));
    body.body->setAngularVelocity(ToBullet(rigidbody.angularVelocity));
    AddToWorld(*body.body, true);
    // Colliders below may have been static or attached to a body further up; each one now looks
    // for its nearest body again.
    ReattachSubtree(rigidbody);
}

// Detaches the solid colliders while the compound still exists, frees the Bullet body, and only
// then attaches the colliders again. In between, the component's world is cleared, so that
// FindBody passes over it and searches further up.
void BulletScene::RemoveBody(Rigidbody& rigidbody) {
    const int index = rigidbody.slot;
    if (index < 0 || bodies[index].rigidbody != &rigidbody) {
        return;
    }
    BodySlot& body = bodies[index];
    // The Bullet body is about to be destroyed, so its motion is saved on the component for
    // AddBody to restore.
    rigidbody.velocity = FromBullet(body.body->getLinearVelocity());
    rigidbody.angularVelocity = FromBullet(body.body->getAngularVelocity());
    // A copy, because Detach erases each index from body.children during the loop, and the list is
    // needed again at the end.
    const std::vector<int> children = body.children;
    for (const int child : children) {
        Detach(child);
    }
    RemoveFromWorld(*body.body, true);
    body.body.reset();
    body.compound.reset();
    body.rigidbody = nullptr;
    body.serial = 0;
    body.children.clear();
    freeBodies.push_back(index);
    --bodyCount;
    rigidbody.world = nullptr;
    rigidbody.slot = -1;
    // The colliders fall back to a body further up, or become static. Ones about to be
    // disabled with the body's object stay out until they unregister.
    for (const int child : children) {
        if (colliders[child].collider != nullptr && colliders[child].collider->IsActiveAndEnabled()) {
            Attach(child);
        }
    }
}

// Applies changed mass, drag, constraints, gravity or kinematic settings to a registered body, and
// ignores a body that has no slot here.
void BulletScene::BodySettingsChanged(Rigidbody& rigidbody) {
    if (rigidbody.slot < 0 || bodies[rigidbody.slot].rigidbody != &rigidbody) {
        return;
    }
    BodySlot& body = bodies[rigidbody.slot];
    const bool wasDynamic = body.info.dynamic;
    ApplyBodySettings(body);
    if (wasDynamic != body.info.dynamic) {
        // Kinematic and dynamic bodies pair differently; re-enter the world under the new rules.
        RemoveFromWorld(*body.body, true);
        AddToWorld(*body.body, true);
        // The children carry their own copy of the flag, and GatherPairs tests pairs by it. A
        // stale copy would drop or admit pairs differently from the broadphase.
        for (const int child : body.children) {
            colliders[child].info.dynamic = body.info.dynamic;
        }
    }
}

// Returns null for a body that is not registered here, and the scene keeps ownership of the
// result. The component test guards against a slot index that now belongs to another body.
btRigidBody* BulletScene::BulletBody(const Rigidbody& rigidbody) const {
    if (rigidbody.slot < 0 || bodies[rigidbody.slot].rigidbody != &rigidbody) {
        return nullptr;
    }
    return bodies[rigidbody.slot].body.get();
}

// Finds the scene through the component itself, for callers that hold only a Rigidbody; null when
// it belongs to no world.
btRigidBody* BulletScene::SimulatedBody(const Rigidbody& rigidbody) {
    return rigidbody.world != nullptr ? rigidbody.world->scene->BulletBody(rigidbody) : nullptr;
}

// ---- Placing colliders ----------------------------------------------------------------------

Rigidbody* BulletScene::FindBody(const Collider& collider) const {
    // Mesh colliders become Bullet triangle meshes, which serve as static geometry only, so they
    // are never given a body even when one sits above them.
    if (collider.Shape() == ColliderShape::Mesh) {
        return nullptr;
    }
    // The search begins at the collider's own object, so a body there wins over one on a parent. A
    // body that is not registered in this world is passed over.
    for (const Transform* node = &collider.GetTransform(); node != nullptr; node = node->Parent()) {
        Rigidbody* rigidbody = node->GetGameObject().GetComponent<Rigidbody>();
        if (rigidbody != nullptr && rigidbody->world == &owner) {
            return rigidbody;
        }
    }
    return nullptr;
}

// Resets the slot's derived state, builds the shape and puts it in one of three places: nowhere if
// there is no shape, in the body's compound if it is solid and has a body, or in an object of its
// own. The slot must hold a collider and be detached already.
void BulletScene::Attach(int index) {
    ColliderSlot& slot = colliders[index];
    Collider& collider = *slot.collider;
    Rigidbody* rigidbody = FindBody(collider);
    collider.attachedRigidbody = rigidbody;
    slot.placement = Placement::Of(collider.GetTransform());
    slot.syncedStamp = Transform::LatestChangeStamp();
    // Triggers ride their body as objects of their own; only solid colliders join its compound.
    slot.onBodyObject = rigidbody != nullptr && !collider.IsTrigger() && &rigidbody->GetGameObject() == &collider.GetGameObject();
    slot.rescaled = false;
    slot.ownListener = ListenerCache{};
    slot.bodyListener = ListenerCache{};
    slot.info = PairInfo{};
    slot.info.layer = collider.GetGameObject().Layer();
    slot.info.collider = index;
    slot.info.trigger = collider.IsTrigger();
    slot.info.body = rigidbody != nullptr ? rigidbody->slot : -1;
    // A mesh without triangles ends up here. It keeps its slot and serial but has nothing in the
    // world, and SyncColliders skips it until the collider is attached again.
    if (!BuildShape(slot)) {
        slot.where = Where::Nowhere;
        return;
    }
    if (rigidbody != nullptr && !collider.IsTrigger()) {
        BodySlot& body = bodies[rigidbody->slot];
        slot.info.dynamic = body.info.dynamic;
        slot.where = Where::Child;
        // Comes before the rebuild, which walks this list and gives each child its index in the
        // compound.
        body.children.push_back(index);
        RebuildCompound(rigidbody->slot);
        return;
    }
    slot.where = Where::Own;
    slot.object = std::make_unique<btCollisionObject>();
    slot.object->setCollisionShape(slot.shape.get());
    // Set before the object enters the world, where PairFilter reads it. The object then points
    // into the slot for its whole life.
    slot.object->setUserPointer(&slot.info);
    slot.object->setWorldTransform(OwnTransform(slot));
    int flags = slot.object->getCollisionFlags();
    if (collider.IsTrigger()) {
        // Bullet still reports contacts for such an object but the solver does not push it or
        // anything touching it.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    flags |= rigidbody != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    slot.object->setCollisionFlags(flags);
    AddToWorld(*slot.object, false);
    if (rigidbody != nullptr) {
        // A trigger riding on a body follows its Transform every step, like a kinematic body.
        slot.object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // World boxes are updated only for active objects, so a sleeping static one costs nothing
        // per step. SyncCollider updates its box itself when the Transform moves.
        slot.object->forceActivationState(ISLAND_SLEEPING);
    }
}

// Takes the collider out of the world but keeps its slot, serial and tracked pairs. Calling it on
// a collider that is nowhere only clears pointers that are already empty.
void BulletScene::Detach(int index) {
    ColliderSlot& slot = colliders[index];
    if (slot.where == Where::Own && slot.object) {
        RemoveFromWorld(*slot.object, false);
        slot.object.reset();
    } else if (slot.where == Where::Child && slot.info.body >= 0) {
        BodySlot& body = bodies[slot.info.body];
        std::erase(body.children, index);
        // The compound must let go of the shape before it is freed below. The rebuild also
        // renumbers the remaining children.
        RebuildCompound(slot.info.body);
    }
    slot.where = Where::Nowhere;
    slot.child = -1;
    // The order matters: the scaled shape refers to the mesh shape, which refers to the vertex
    // array, so each user goes before what it uses.
    slot.shape.reset();
    slot.meshShape.reset();
    slot.meshArray.reset();
}

// Detach has to run first; Attach overwrites the slot's body index and place without cleaning up
// what was there before.
void BulletScene::Reattach(int index) {
    Detach(index);
    Attach(index);
}

// Covers all registered colliders in the subtree, not just those that end up on this body: one
// below a nested body finds that body again.
void BulletScene::ReattachSubtree(const Rigidbody& rigidbody) {
    for (Collider* collider : rigidbody.GetGameObject().GetComponentsInChildren<Collider>()) {
        if (collider->world == &owner && collider->slot >= 0) {
            Reattach(collider->slot);
        }
    }
}

// Creates the shape at the slot's world scale and returns false if there is nothing to collide
// with. It reads slot.placement, so that has to be filled in beforehand.
bool BulletScene::BuildShape(ColliderSlot& slot) {
    const Collider& collider = *slot.collider;
    const Vector3 scale = slot.placement.scale;
    switch (collider.Shape()) {
    case ColliderShape::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        slot.shape = std::make_unique<btSphereShape>(Dimension(sphere.WorldRadius(scale)));
        return true;
    }
    case ColliderShape::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        const Vector3 half = box.WorldHalfExtents(scale);
        const btVector3 extents(Dimension(half.x), Dimension(half.y), Dimension(half.z));
        auto shape = std::make_unique<btBoxShape>(extents);
        // Bullet keeps the margin inside the box; thin boxes need a thinner one.
        const float thinnest = std::min({half.x, half.y, half.z});
        // A box with half-extents (1, 0.02, 1) gets a margin of 0.01, half its thinnest side. One
        // with 0.5 as its thinnest half keeps 0.04, because 0.25 is above the limit.
        shape->setMargin(std::min(kDefaultBoxMargin, 0.5f * Dimension(thinnest)));
        slot.shape = std::move(shape);
        return true;
    }
    case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const CapsuleCollider&>(collider);
        const float radius = Dimension(capsule.WorldRadius(scale));
        // Bullet wants the distance between the two cap centres, not the full height: height 2 and
        // radius 0.5 leave 1. A height below the diameter gives 0, and the capsule becomes a
        // sphere.
        const float between = std::max(capsule.WorldHeight(scale) - 2.0f * radius, 0.0f);
        switch (capsule.Direction()) {
        case CapsuleCollider::Axis::X: slot.shape = std::make_unique<btCapsuleShapeX>(radius, between); break;
        case CapsuleCollider::Axis::Y: slot.shape = std::make_unique<btCapsuleShape>(radius, between); break;
        case CapsuleCollider::Axis::Z: slot.shape = std::make_unique<btCapsuleShapeZ>(radius, between); break;
        }
        return true;
    }
    case ColliderShape::Mesh: {
        const auto& mesh = static_cast<const MeshCollider&>(collider);
        if (mesh.TriangleCount() == 0) {
            return false;
        }
        // Bullet's vertex array only points at the data it is given. The slot therefore keeps its
        // own flat copy, which must not be resized while the shape exists.
        slot.meshVertices.clear();
        for (const Vector3& vertex : mesh.Vertices()) {
            slot.meshVertices.insert(slot.meshVertices.end(), {vertex.x, vertex.y, vertex.z});
        }
        slot.meshIndices = mesh.Indices();
        btIndexedMesh part;
        part.m_numTriangles = mesh.TriangleCount();
        // Points into the slot's copy of the indices, made just above, rather than into the
        // collider's own data.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(slot.meshIndices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = static_cast<int>(mesh.Vertices().size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(slot.meshVertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = sizeof(btScalar) == sizeof(float) ? PHY_FLOAT : PHY_DOUBLE;
        slot.meshArray = std::make_unique<btTriangleIndexVertexArray>();
        slot.meshArray->addIndexedMesh(part, PHY_INTEGER);
        // The tree is built over unscaled vertices, and the wrapper below applies the scale on top
        // of it.
        slot.meshShape = std::make_unique<btBvhTriangleMeshShape>(slot.meshArray.get(), true);
        slot.shape = std::make_unique<btScaledBvhTriangleMeshShape>(
            slot.meshShape.get(), btVector3(Dimension(scale.x), Dimension(scale.y), Dimension(scale.z)));
        return true;
    }
    }
    return false;
}

// World pose of a collider with its own object. The local centre is scaled, then rotated, then
// moved: position (10,0,0), no rotation, scale 2 and centre (1,0,0) put it at (12,0,0).
btTransform BulletScene::OwnTransform(const ColliderSlot& slot) const {
    const Placement& placement = slot.placement;
    const Vector3 centre = placement.position + placement.rotation * Vector3::Scale(placement.scale, slot.collider->Center());
    return btTransform(ToBullet(placement.rotation), ToBullet(centre));
}

// Pose of a child shape within its body. The compound itself carries no scale, so the scale has to
// be worked into the centre here.
btTransform BulletScene::ChildTransform(const ColliderSlot& slot, const BodySlot& body) const {
    const Collider& collider = *slot.collider;
    if (&collider.GetGameObject() == &body.rigidbody->GetGameObject()) {
        // On the body's own object the offset is computed directly. Going through world space and
        // back would add rounding that changes with the body's pose.
        return btTransform(btQuaternion::getIdentity(), ToBullet(Vector3::Scale(body.placement.scale, collider.Center())));
    }
    // For colliders further down, the world pose is expressed relative to the body. This needs the
    // body's Bullet transform to be current, which is why bodies are synced before colliders.
    return body.body->getWorldTransform().inverse() * OwnTransform(slot);
}

// Refills the compound from body.children and brings everything that depends on it up to date:
// shape, mass, inertia, sweep size, pairs and world box. The position in that list equals the
// child index in Bullet, and ResolveCollider relies on it to get from a contact back to a
// collider.
void BulletScene::RebuildCompound(int bodyIndex) {
    BodySlot& body = bodies[bodyIndex];
    btCompoundShape& compound = *body.compound;
    // Taking children off the end means no other child has to change its index.
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    for (std::size_t child = 0; child < body.children.size(); ++child) {
        ColliderSlot& slot = colliders[body.children[child]];
        slot.child = static_cast<int>(child);
        slot.childLocal = ChildTransform(slot, body);
        compound.addChildShape(slot.childLocal, slot.shape.get());
    }
    const bool collides = !body.children.empty();
    btCollisionShape* const wanted = collides ? static_cast<btCollisionShape*>(&compound) : &emptyShape;
    const bool shapeSwapped = body.body->getCollisionShape() != wanted;
    body.info.collides = collides;
    body.body->setCollisionShape(wanted);
    ApplyMassAndMotion(body);
    if (body.body->getBroadphaseHandle() != nullptr) {
        // Swapping between the empty shape and the compound changes whether the body collides at
        // all, so its pairs are decided afresh. Otherwise the pairs still hold and a new world box
        // is enough.
        if (shapeSwapped) {
            RefreshPairs(*body.body);
        } else {
            world->updateSingleAabb(body.body.get());
        }
    }
    // A sleeping body might otherwise hang in the air after losing the collider it rested on.
    body.body->activate(true);
}

// Carries the component's settings over to the Bullet body. It does not re-enter the world; after
// a switch between kinematic and dynamic the caller has to do that.
void BulletScene::ApplyBodySettings(BodySlot& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    body.info.dynamic = !rigidbody.IsKinematic();
    btRigidBody& bullet = *body.body;
    int flags = bullet.getCollisionFlags();
    if (rigidbody.IsKinematic()) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        bullet.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        // Only the state set for kinematic bodies is undone here. Left in place, it would keep a
        // dynamic body from ever falling asleep.
        if (bullet.getActivationState() == DISABLE_DEACTIVATION) {
            bullet.forceActivationState(ACTIVE_TAG);
        }
    }
    bullet.setCollisionFlags(flags);
    bullet.setDamping(DampingFor(rigidbody.Drag()), DampingFor(rigidbody.AngularDrag()));
    const RigidbodyConstraints frozen = rigidbody.Constraints();
    // Bullet multiplies motion along each axis by this factor, so 0 freezes the axis and 1 leaves
    // it free.
    const auto factor = [frozen](RigidbodyConstraints flag) { return HasConstraint(frozen, flag) ? 0.0f : 1.0f; };
    bullet.setLinearFactor(btVector3(factor(RigidbodyConstraints::FreezePositionX),
                                     factor(RigidbodyConstraints::FreezePositionY),
                                     factor(RigidbodyConstraints::FreezePositionZ)));
    bullet.setAngularFactor(btVector3(factor(RigidbodyConstraints::FreezeRotationX),
                                      factor(RigidbodyConstraints::FreezeRotationY),
                                      factor(RigidbodyConstraints::FreezeRotationZ)));
    ApplyMassAndMotion(body);
    bullet.activate(true);
}

// Sets everything that follows from mass and shape. It has to run again whenever the compound
// changes, since inertia and sweep size come from the compound's current children.
void BulletScene::ApplyMassAndMotion(BodySlot& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    btRigidBody& bullet = *body.body;
    if (rigidbody.IsKinematic()) {
        // Bullet treats mass zero as infinite, so contacts cannot push a kinematic body.
        bullet.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        const float mass = rigidbody.Mass();
        if (body.info.collides) {
            body.compound->calculateLocalInertia(mass, inertia);
        } else {
            // A body without colliders still needs some inertia, or torque could not turn it. With
            // mass 2 each axis gets 0.4 * 2 * 0.25 = 0.2.
            const float sphere = 0.4f * mass * 0.25f;   // a solid ball of radius 0.5
            inertia.setValue(sphere, sphere, sphere);
        }
        bullet.setMassProps(mass, inertia);
    }
    bullet.updateInertiaTensor();
    if (rigidbody.UseGravity() && !rigidbody.IsKinematic()) {
        bullet.setFlags(bullet.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Has to follow setMassProps, because Bullet stores a body's gravity as a force, mass
        // times acceleration.
        bullet.setGravity(world->getGravity());
    } else {
        // The flag stops the world from writing its own gravity into this body, both when the body
        // enters and when the world's gravity is set.
        bullet.setFlags(bullet.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        bullet.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    }
    // Continuous collision: a body that would move more than its smallest half-size in one step
    // is swept as a sphere a bit smaller than itself (see SweepFastBodies). Bullet's own sweep
    // skips compound shapes, which every body here has.
    body.sweepThreshold = 0.0f;
    if (body.info.collides && !rigidbody.IsKinematic()) {
        btVector3 low;
        btVector3 high;
        body.compound->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        const float smallest = static_cast<float>(std::min({half.x(), half.y(), half.z()}));
        // Half-sizes of (0.5, 0.1, 2) give a threshold of 0.1 and a sphere radius of 0.08. The
        // smaller sphere keeps clear of surfaces that the body is merely sliding along.
        body.sweepThreshold = smallest;
        body.sweepRadius = 0.8f * smallest;
    }
}

// Bodies have to go in through addRigidBody: Bullet applies gravity and integrates motion only for
// those it keeps in its list of rigid bodies. The flag must match the object's real type because
// of the cast.
void BulletScene::AddToWorld(btCollisionObject& object, bool isBody) {
    if (isBody) {
        world->addRigidBody(static_cast<btRigidBody*>(&object), kDefaultFilter, kAllFilter);
    } else {
        world->addCollisionObject(&object, kDefaultFilter, kAllFilter);
    }
}

void BulletScene::RemoveFromWorld(btCollisionObject& object, bool isBody) {
    if (isBody) {
        world->removeRigidBody(static_cast<btRigidBody*>(&object));
    } else {
        world->removeCollisionObject(&object);
    }
}

// Gives the object a new broadphase proxy, which makes Bullet form its pairs again under the
// current rules. An object that is not in the world has no proxy and needs none.
void BulletScene::RefreshPairs(btCollisionObject& object) {
    if (object.getBroadphaseHandle() != nullptr) {
        world->refreshBroadphaseProxy(&object);
    }
}

// ---- The step -------------------------------------------------------------------------------

void BulletScene::Step(float stepSeconds) {
    // Drag is converted for one step length, so a new length makes the damping of every body
    // stale. A step of zero or less leaves the stored length alone.
    if (stepSeconds != fixedDeltaTime && stepSeconds > 0.0f) {
        fixedDeltaTime = stepSeconds;
        for (BodySlot& body : bodies) {
            if (body.body) {
                body.body->setDamping(DampingFor(body.rigidbody->Drag()), DampingFor(body.rigidbody->AngularDrag()));
            }
        }
    }
    // The order is fixed. Move requests change Transforms, which SyncBodies then picks up, and
    // colliders follow because their offsets are measured against the synced bodies.
    ApplyMoveRequests();
    SyncBodies();
    SyncColliders(false);
    for (BodySlot& body : bodies) {
        if (body.body) {
            // Saved before the sweep trims velocities and the solver changes them, so that
            // callbacks report the speed at impact.
            body.velocityBeforeStep = FromBullet(body.body->getLinearVelocity());
        }
    }
    SweepFastBodies(stepSeconds);
    // With no substeps allowed, Bullet takes the time as a single step of exactly that length and
    // saves nothing up for later.
    world->stepSimulation(stepSeconds, 0, stepSeconds);
    // Velocities must be whole again before anything else reads them, above all the listeners
    // called at the end.
    RestoreSweptVelocities();
    WriteBackDynamicBodies();
    // Triggers that ride a body are moved to where the step left it. Other colliders were synced
    // before the step, and solid children move with their compound.
    SyncColliders(true);
    GatherPairs();
    DeliverEvents();
}

// Brings Bullet up to date with the Transforms without simulating. Move requests stay pending, and
// triggers moved here are still swept in the next step.
void BulletScene::SyncTransforms() {
    SyncBodies();
    SyncColliders(false);
}

void BulletScene::ApplyMoveRequests() {
    // A request is a Transform change made at the step's start: a kinematic body then sweeps
    // from where it was (Bullet derives its velocity), a dynamic one is placed.
    for (BodySlot& body : bodies) {
        if (!body.body) {
            continue;
        }
        Rigidbody& rigidbody = *body.rigidbody;
        if (!rigidbody.movePosition && !rigidbody.moveRotation) {
            continue;
        }
        // Only what was asked for is set, so an unchanged rotation is not normalised again.
        Transform& transform = rigidbody.GetTransform();
        if (rigidbody.movePosition && rigidbody.moveRotation) {
            transform.SetPositionAndRotation(*rigidbody.movePosition, *rigidbody.moveRotation);
        } else if (rigidbody.movePosition) {
            transform.SetPosition(*rigidbody.movePosition);
        } else {
            transform.SetRotation(*rigidbody.moveRotation);
        }
        // Cleared once applied, so a request takes effect in one step only.
        rigidbody.movePosition.reset();
        rigidbody.moveRotation.reset();
    }
}

// Moves bodies whose Transform was changed from outside. A cheap change stamp is checked first and
// the full placement second, so rewriting the same pose neither wakes the body nor touches its
// motion.
void BulletScene::SyncBodies() {
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        BodySlot& body = bodies[index];
        if (!body.body) {
            continue;
        }
        const Rigidbody& rigidbody = *body.rigidbody;
        const int layer = rigidbody.GetGameObject().Layer();
        if (layer != body.info.layer) {
            body.info.layer = layer;
            // The body pairs under its own object's layer, and the existing pairs were decided
            // under the old one.
            RefreshPairs(*body.body);
        }
        const Transform& transform = rigidbody.GetTransform();
        if (!transform.ChangedSince(body.syncedStamp)) {
            continue;
        }
        const Placement now = Placement::Of(transform);
        body.syncedStamp = Transform::LatestChangeStamp();
        if (now.SameAs(body.placement)) {
            continue;
        }
        const bool rescaled = !now.SameScale(body.placement);
        body.placement = now;
        const btTransform placed(ToBullet(now.rotation), ToBullet(now.position));
        body.body->setWorldTransform(placed);
        if (!rigidbody.IsKinematic()) {
            // Moved by game code: a teleport, with no sweep between.
            body.body->setInterpolationWorldTransform(placed);
        }
        body.body->activate(true);
        if (rescaled) {
            for (const int child : body.children) {
                // Only marked here, because rebuilding a child calls RebuildCompound and would
                // edit body.children in the middle of this loop.
                colliders[child].rescaled = true;   // rebuilt by SyncCollider
            }
        }
    }
}

// With attachedOnly set, this is limited to colliders that have their own object and a body, which
// are the triggers riding one.
void BulletScene::SyncColliders(bool attachedOnly) {
    for (std::size_t index = 0; index < colliders.size(); ++index) {
        const ColliderSlot& slot = colliders[index];
        if (slot.collider == nullptr || slot.where == Where::Nowhere) {
            continue;
        }
        if (attachedOnly && (slot.where != Where::Own || slot.info.body < 0)) {
            continue;
        }
        SyncCollider(static_cast<int>(index));
    }
}

// Does the least work that a change calls for: nothing, a new transform, or a full rebuild when
// the scale differs.
void BulletScene::SyncCollider(int index) {
    ColliderSlot& slot = colliders[index];
    const Collider& collider = *slot.collider;
    const int layer = collider.GetGameObject().Layer();
    if (layer != slot.info.layer) {
        slot.info.layer = layer;
        if (slot.object) {
            RefreshPairs(*slot.object);
        }
    }
    // Comes before the early return below. A collider on the body's own object would otherwise
    // never be rebuilt, since it skips the Transform check.
    if (slot.rescaled) {
        Reattach(index);
        return;
    }
    // A collider on its body's own object cannot move relative to it; one whose Transforms have
    // not changed since it was placed is still where it was.
    const Transform& transform = collider.GetTransform();
    if (slot.onBodyObject || !transform.ChangedSince(slot.syncedStamp)) {
        return;
    }
    const Placement now = Placement::Of(transform);
    slot.syncedStamp = Transform::LatestChangeStamp();
    if (now.SameAs(slot.placement)) {
        return;
    }
    if (!now.SameScale(slot.placement)) {
        Reattach(index);   // rebuilds the volume at the new scale
        return;
    }
    slot.placement = now;
    if (slot.where == Where::Own) {
        const btTransform before = slot.object->getWorldTransform();
        slot.object->setWorldTransform(OwnTransform(slot));
        // Static objects sleep and the world leaves their boxes alone, so the box has to be moved
        // along here.
        world->updateSingleAabb(slot.object.get());
        if (slot.info.trigger && slot.info.body >= 0) {
            // Keeps the pose before the move for SweepMovedTriggers. The serial is stored with it
            // because the slot may have a new occupant by the time the sweep runs.
            triggerSweeps.push_back(TriggerSweep{index, slot.serial, before});
        }
    } else if (slot.where == Where::Child) {
        BodySlot& body = bodies[slot.info.body];
        const btTransform local = ChildTransform(slot, body);
        // A child that moved only because its body did normally keeps its local pose, and then
        // neither the compound nor its box needs an update.
        if (!(local == slot.childLocal)) {
            slot.childLocal = local;
            body.compound->updateChildTransform(slot.child, local, true);
            world->updateSingleAabb(body.body.get());
        }
    }
}

namespace {

// The first solid surface in front of a fast body, for its sweep.
class SweepAhead final : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepAhead(const BulletScene& scene, const btCollisionObject& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), scene(scene), self(self), motion(to - from) {}
    // Triggers never stop a body. For the rest, the usual pair rules hold, so ignored layers do
    // not block the sweep.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const PairInfo& them = InfoOf(other);
        return other != &self && !them.trigger && scene.ShouldPair(InfoOf(&self), them);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // The hit normal may come in the struck object's own space, while the motion it is
        // compared with is in world space.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces it already touches, or moves away from, are the solver's business.
        if (result.m_hitFraction <= 0.0f || normal.dot(motion) >= 0.0f) {
            // Returning the fraction unchanged discards this hit and lets the sweep go on looking
            // for others.
            return m_closestHitFraction;
        }
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

private:
    const BulletScene&  scene;
    const btCollisionObject& self;
    btVector3           motion;
};

}  // namespace

// Keeps fast bodies from tunnelling by shortening their velocity for a single step. It runs after
// the syncs, so it starts from current poses, and RestoreSweptVelocities has to follow the step.
void BulletScene::SweepFastBodies(float stepSeconds) {
    // A body that would pass a surface within this step only travels up to it; the rest of its
    // velocity is handed back after the step, so the next step meets the surface as a contact.
    swept.clear();
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        BodySlot& body = bodies[index];
        if (!body.body || body.sweepThreshold <= 0.0f || !body.body->isActive()) {
            continue;
        }
        btRigidBody& bullet = *body.body;
        const btVector3 velocity = bullet.getLinearVelocity();
        // Estimates the velocity that the step will use, including gravity, applied forces and
        // frozen axes. Bullet stores gravity as a force here, so it is multiplied by the inverse
        // mass along with the others.
        const btVector3 predicted =
            (velocity + (bullet.getGravity() + bullet.getTotalForce()) * bullet.getInvMass() * stepSeconds) *
            bullet.getLinearFactor();
        const btVector3 motion = predicted * stepSeconds;
        // At 20 m/s and a step of 0.02 s the body moves 0.4, so one with a threshold of 0.1 is
        // swept and one with 0.5 is not. Both sides are squared to avoid a root.
        if (motion.length2() <= body.sweepThreshold * body.sweepThreshold) {
            continue;
        }
        btVector3 low;
        btVector3 high;
        bullet.getCollisionShape()->getAabb(bullet.getWorldTransform(), low, high);
        // The sphere starts at the middle of the world box, which need not be the body's origin
        // when colliders sit off-centre.
        const btVector3 from = (low + high) * 0.5f;
        const btVector3 to = from + motion;
        const btSphereShape probe(body.sweepRadius);
        SweepAhead ahead(*this, bullet, from, to);
        world->convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                               btTransform(btQuaternion::getIdentity(), to), ahead);
        if (!ahead.hasHit()) {
            continue;
        }
        const btScalar kept = std::max<btScalar>(ahead.m_closestHitFraction, 0.0f);
        // A hit a quarter of the way along turns 20 m/s into 5 for this step, and the other 15 are
        // held back.
        const btVector3 clamped = velocity * kept;
        swept.push_back(Swept{static_cast<int>(index), velocity - clamped});
        bullet.setLinearVelocity(clamped);
    }
}

// Adds the withheld part to whatever velocity the step produced, instead of putting the old one
// back, so gravity and contact impulses from the step are kept. The stored indices are still valid
// because listeners have not run yet.
void BulletScene::RestoreSweptVelocities() {
    for (const Swept& held : swept) {
        btRigidBody& bullet = *bodies[held.body].body;
        bullet.setLinearVelocity(bullet.getLinearVelocity() + held.withheld);
    }
}

// Copies poses to the Transforms of dynamic bodies that are awake. Kinematic bodies are left out,
// since their Transforms lead and Bullet follows.
void BulletScene::WriteBackDynamicBodies() {
    for (BodySlot& body : bodies) {
        if (!body.body || !body.info.dynamic || !body.body->isActive()) {
            continue;
        }
        const btTransform& placed = body.body->getWorldTransform();
        Transform& transform = body.rigidbody->GetTransform();
        transform.SetPositionAndRotation(FromBullet(placed.getOrigin()), FromBullet(placed.getRotation()));
        // Read back through the Transform, so the next step sees no change unless game code makes one.
        body.placement = Placement::Of(transform);
        body.syncedStamp = Transform::LatestChangeStamp();
    }
}

// ---- Pairs and callbacks --------------------------------------------------------------------

int BulletScene::ResolveCollider(const btCollisionObject* object, int childIndex) const {
    const PairInfo& info = InfoOf(object);
    if (info.collider >= 0) {
        return info.collider;
    }
    if (info.body < 0) {
        return -1;
    }
    const std::vector<int>& children = bodies[info.body].children;
    if (childIndex >= 0 && childIndex < static_cast<int>(children.size())) {
        return children[childIndex];
    }
    // Without a usable child index the answer is clear only when the body has a single collider;
    // with several it would be a guess.
    return children.size() == 1 ? children.front() : -1;
}

// Rebuilds the list of pairs that touch in this step from three sources: Bullet's manifolds, the
// paths of moved triggers, and tracked pairs that the first two missed. It only collects;
// DeliverEvents works out what has changed.
void BulletScene::GatherPairs() {
    seen.clear();
    const int manifolds = dispatcher->getNumManifolds();
    for (int index = 0; index < manifolds; ++index) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(index);
        int deepest = -1;
        for (int point = 0; point < manifold->getNumContacts(); ++point) {
            const float distance = manifold->getContactPoint(point).getDistance();
            // Distance is negative when volumes overlap, so the smallest value is the deepest
            // point. That one point stands for the whole manifold.
            if (deepest < 0 || distance < manifold->getContactPoint(deepest).getDistance()) {
                deepest = point;
            }
        }
        if (deepest < 0) {
            continue;
        }
        const btManifoldPoint& contact = manifold->getContactPoint(deepest);
        const int slot0 = ResolveCollider(manifold->getBody0(), contact.m_index0);
        const int slot1 = ResolveCollider(manifold->getBody1(), contact.m_index1);
        if (slot0 < 0 || slot1 < 0 || slot0 == slot1) {
            continue;
        }
        const ColliderSlot& a = colliders[slot0];
        const ColliderSlot& b = colliders[slot1];
        // The broadphase decided per body; a body's colliders may sit on other layers.
        if (!ShouldPair(a.info, b.info)) {
            continue;
        }
        const std::uint64_t key = TrackedPair::Key(a.serial, b.serial);
        // A new pair needs a real touch; a held one lasts while Bullet keeps a contact point
        // (within its breaking distance), so a resting body does not flicker in and out.
        if (contact.getDistance() > 0.0f && !tracker.Contains(key)) {
            continue;
        }
        // The collider with the lower serial is always A, whichever body Bullet lists first, so a
        // pair keeps its sides from step to step. If slot0 has serial 9 and slot1 has serial 4,
        // slot1 becomes A and the normal is flipped below.
        const bool zeroIsA = a.serial < b.serial;
        SeenPair pair;
        pair.pair.key = key;
        pair.pair.slotA = zeroIsA ? slot0 : slot1;
        pair.pair.slotB = zeroIsA ? slot1 : slot0;
        pair.pair.kind = a.info.trigger || b.info.trigger ? PairKind::Trigger : PairKind::Contact;
        pair.point = FromBullet((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) * 0.5f);
        const Vector3 normalOnOne = FromBullet(contact.m_normalWorldOnB);   // points from body1 toward body0
        // The stored normal runs from B toward A in each place that fills a SeenPair, and
        // NotifySide relies on that.
        pair.normal = zeroIsA ? normalOnOne : -normalOnOne;
        // Depth is positive for overlap: a distance of -0.01 becomes a depth of 0.01.
        pair.depth = -contact.getDistance();
        seen.push_back(pair);
    }
    SweepMovedTriggers();
    // Has to come before the next call, whose binary search needs the list sorted by key.
    PairTracker::Normalize(seen);
    KeepNearbyTrackedPairs();
}

namespace {

// Contacts between two given colliders (each a whole object or one child of a body).
class NearbyContact final : public btCollisionWorld::ContactResultCallback {
public:
    NearbyContact(const btCollisionObject& objectA, int childA, const btCollisionObject& objectB, int childB)
        : objectA(objectA), childA(childA), childB(childB) {
        (void)objectB;
        // Bullet's default of zero would leave out pairs separated by a small gap, the very ones
        // this test is there to keep.
        m_closestDistanceThreshold = kContactSlack;
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper*, int, int index1) override {
        const bool zeroIsA = wrap0->getCollisionObject() == &objectA;
        const int indexA = zeroIsA ? index0 : index1;
        const int indexB = zeroIsA ? index1 : index0;
        // The test covers whole objects, so contacts made by other colliders of the same body have
        // to be dropped here. A child of -1 accepts any index, as for an object with just one
        // collider.
        if ((childA >= 0 && indexA != childA) || (childB >= 0 && indexB != childB)) {
            return 0.0f;
        }
        // Of all matching contacts, the closest or deepest one is kept.
        if (point.getDistance() <= kContactSlack && (!found || point.getDistance() < distance)) {
            found = true;
            distance = point.getDistance();
            position = (point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f;
            // Bullet's normal points toward its first object, which is not necessarily A, so it is
            // turned when the two are swapped.
            normalOnB = zeroIsA ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0.0f;
    }

    bool                found = false;
    btScalar            distance = 0.0f;
    btVector3           position;
    btVector3           normalOnB;     // from B toward A

private:
    const btCollisionObject& objectA;
    int                 childA;
    int                 childB;
};

}  // namespace

namespace {

// Everything a moving trigger's volume passes between two placements.
class TriggerPath final : public btCollisionWorld::ConvexResultCallback {
public:
    TriggerPath(const BulletScene& scene, const btCollisionObject& self) : scene(scene), self(self) {}
    // Only a coarse filter for objects that collide at all. The full pair rules need the exact
    // collider and are applied to each crossing afterwards.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return other != &self && InfoOf(other).collides;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A hit at the start is an overlap, which the manifolds already report.
        if (result.m_hitFraction > 0.0f) {
            // For a compound, Bullet reports the child's index in this field, which
            // ResolveCollider then turns into a collider slot.
            const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            const int slot = scene.ResolveCollider(result.m_hitCollisionObject, child);
            if (slot >= 0) {
                const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                            : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                                  result.m_hitNormalLocal;
                crossed.push_back(Crossing{slot, result.m_hitPointLocal, normal});
            }
        }
        return m_closestHitFraction;   // stays 1: every surface along the way
    }

    struct Crossing {
        int             slot;
        btVector3       point;
        btVector3       normal;    // on the struck surface
    };
    std::vector<Crossing> crossed;

private:
    const BulletScene&  scene;
    const btCollisionObject& self;
};

}  // namespace

void BulletScene::SweepMovedTriggers() {
    // A trigger riding a fast body (a projectile) can jump past a thin wall between steps: one
    // that moved farther than its own smallest half-size is swept along its path, and what it
    // crossed counts as touched in this step.
    for (const TriggerSweep& sweep : triggerSweeps) {
        const ColliderSlot& slot = colliders[sweep.slot];
        // Skips a trigger that was removed, replaced or rebuilt without an object since the move
        // was recorded. Bullet can sweep only convex shapes.
        if (slot.serial != sweep.serial || slot.where != Where::Own || !slot.shape->isConvex()) {
            continue;
        }
        const btTransform& to = slot.object->getWorldTransform();
        btVector3 low;
        btVector3 high;
        slot.shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 half = (high - low) * 0.5f;
        const btScalar smallest = std::min({half.x(), half.y(), half.z()});
        // A sphere trigger of radius 0.1 that moved 0.5 is swept, while one that moved 0.05
        // overlaps its old place enough to leave no gap.
        if ((to.getOrigin() - sweep.from.getOrigin()).length2() <= smallest * smallest) {
            continue;
        }
        TriggerPath path(*this, *slot.object);
        world->convexSweepTest(static_cast<const btConvexShape*>(slot.shape.get()),
                               btTransform(to.getBasis(), sweep.from.getOrigin()), to, path);
        for (const TriggerPath::Crossing& crossing : path.crossed) {
            const ColliderSlot& other = colliders[crossing.slot];
            if (crossing.slot == sweep.slot || !ShouldPair(slot.info, other.info)) {
                continue;
            }
            const bool selfIsA = slot.serial < other.serial;
            SeenPair pair;
            // May repeat a pair that a manifold already supplied; the Normalize call after this
            // deals with the combined list.
            pair.pair.key = TrackedPair::Key(slot.serial, other.serial);
            pair.pair.slotA = selfIsA ? sweep.slot : crossing.slot;
            pair.pair.slotB = selfIsA ? crossing.slot : sweep.slot;
            pair.pair.kind = PairKind::Trigger;
            pair.point = FromBullet(crossing.point);
            // The surface normal points from the struck collider toward the trigger. That is
            // already B toward A when the trigger is A, and is reversed otherwise.
            pair.normal = FromBullet(selfIsA ? crossing.normal : -crossing.normal);
            seen.push_back(pair);
        }
    }
    // Each move is looked at once; a leftover entry would report the same crossing again in the
    // next step.
    triggerSweeps.clear();
}

void BulletScene::KeepNearbyTrackedPairs() {
    // Bullet drops a body's contact with a surface it rests on exactly when their boxes stop
    // overlapping by a hair; a held pair missing from the manifolds is tested directly and kept
    // while the volumes are within the contact slack.
    const std::size_t found = seen.size();
    for (const TrackedPair& pair : tracker.Pairs()) {
        // Worked out anew on each pass, because push_back may reallocate and leave older iterators
        // dangling.
        const auto end = seen.begin() + static_cast<std::ptrdiff_t>(found);
        const auto at = std::lower_bound(seen.begin(), end, pair.key,
                                         [](const SeenPair& held, std::uint64_t key) { return held.pair.key < key; });
        if (at != end && at->pair.key == pair.key) {
            continue;
        }
        const ColliderSlot& a = colliders[pair.slotA];
        const ColliderSlot& b = colliders[pair.slotB];
        // The pair may name colliders that have since been removed, had their slot reused, or now
        // sit on layers that ignore each other. Such a pair is not kept and can end.
        if (a.serial != pair.SerialA() || b.serial != pair.SerialB() || a.where == Where::Nowhere ||
            b.where == Where::Nowhere || !ShouldPair(a.info, b.info)) {
            continue;
        }
        // A child collider has no object of its own, so its body's object stands in and the child
        // index passed below narrows the test.
        btCollisionObject* objectA = a.where == Where::Own ? a.object.get() : bodies[a.info.body].body.get();
        btCollisionObject* objectB = b.where == Where::Own ? b.object.get() : bodies[b.info.body].body.get();
        // The broadphase boxes hold the volumes with Bullet's contact margin around them; boxes
        // apart mean volumes much farther apart than the slack.
        const btBroadphaseProxy& boxA = *objectA->getBroadphaseHandle();
        const btBroadphaseProxy& boxB = *objectB->getBroadphaseHandle();
        if (!TestAabbAgainstAabb2(boxA.m_aabbMin, boxA.m_aabbMax, boxB.m_aabbMin, boxB.m_aabbMax)) {
            continue;
        }
        NearbyContact contact(*objectA, a.where == Where::Child ? a.child : -1, *objectB,
                              b.where == Where::Child ? b.child : -1);
        world->contactPairTest(objectA, objectB, contact);
        if (contact.found) {
            seen.push_back(SeenPair{pair, FromBullet(contact.position), FromBullet(contact.normalOnB),
                                    static_cast<float>(-contact.distance)});
        }
    }
    // Appended entries have broken the sort order, so it is restored only if there are any.
    if (seen.size() != found) {
        PairTracker::Normalize(seen);
    }
}

// A snapshot of one side of a pair, for use in callbacks. The references in it let Alive() notice
// when a listener has destroyed the collider or body. The slot must hold a collider.
BulletScene::Side BulletScene::SideOf(int index) const {
    const ColliderSlot& slot = colliders[index];
    Side side;
    side.collider = slot.collider;
    side.colliderRef = Ref<Collider>(slot.collider);
    side.rigidbody = slot.collider->AttachedRigidbody();
    side.rigidbodyRef = Ref<Rigidbody>(side.rigidbody);
    if (side.rigidbody != nullptr && side.rigidbody->slot >= 0) {
        const BodySlot& body = bodies[side.rigidbody->slot];
        // Dynamic bodies report their speed from before the step, as the solver has already
        // changed the current one. Kinematic bodies are not changed by contacts, so Bullet's
        // current value serves.
        side.velocity = body.info.dynamic ? body.velocityBeforeStep : FromBullet(body.body->getLinearVelocity());
    }
    return side;
}

bool BulletScene::InUnloadingScene(const Collider& collider) const {
    return unloadingScene != nullptr && &collider.GetGameObject().GetScene() == unloadingScene;
}

// Destroying an object takes everything below it along, so a request on any ancestor already
// counts against the collider.
bool BulletScene::IsLive(const Collider& collider) const {
    if (collider.IsDestroyRequested()) {
        return false;
    }
    for (const Transform* node = &collider.GetTransform(); node != nullptr; node = node->Parent()) {
        if (node->GetGameObject().IsDestroyRequested()) {
            return false;
        }
    }
    return true;
}

// Searching the components with dynamic_cast for each pair in each step would be slow, so the
// answer is kept until the object or its component version changes.
bool BulletScene::HasListener(const GameObject& object, ListenerCache& cache) {
    if (cache.object != &object || cache.version != object.ComponentsVersion()) {
        cache.object = &object;
        cache.version = object.ComponentsVersion();
        cache.found = std::any_of(object.Components().begin(), object.Components().end(),
                                  [](const std::unique_ptr<Component>& component) {
                                      return dynamic_cast<const PhysicsListener*>(component.get()) != nullptr;
                                  });
    }
    return cache.found;
}

// Checks the same two objects that NotifySide would call, the collider's and its body's. The slot
// must hold a collider.
bool BulletScene::IsHeard(int index) {
    ColliderSlot& slot = colliders[index];
    if (HasListener(slot.collider->GetGameObject(), slot.ownListener)) {
        return true;
    }
    const Rigidbody* body = slot.collider->AttachedRigidbody();
    return body != nullptr && HasListener(body->GetGameObject(), slot.bodyListener);
}

// Compares the pairs seen now with the tracked ones and calls listeners for the differences. The
// tracker is updated event by event, just before each dispatch, so that removals made inside a
// callback find it in a correct state.
void BulletScene::DeliverEvents() {
    tracker.Diff(seen, events);
    // Callbacks may add, remove or destroy colliders; every event is checked against the live
    // state just before it is delivered.
    const auto valid = [this](int slot, std::uint32_t serial) {
        return slot >= 0 && slot < static_cast<int>(colliders.size()) && colliders[slot].serial == serial &&
               colliders[slot].collider != nullptr;
    };
    for (const PairEvent& event : events) {
        const TrackedPair& pair = event.seen.pair;
        const bool bothValid = valid(pair.slotA, pair.SerialA()) && valid(pair.slotB, pair.SerialB());
        // A lambda, so that it runs only after both slots are known to be valid; IsHeard
        // dereferences the colliders.
        const auto heard = [&] { return IsHeard(pair.slotA) || IsHeard(pair.slotB); };
        switch (event.type) {
        case PairEvent::Type::Exit:
            // Remove comes first so that the pair is forgotten even if nobody can be told. It
            // yields false when an earlier callback already ended the pair, which prevents a
            // second exit.
            if (tracker.Remove(pair.key) && bothValid && heard()) {
                Dispatch(PairEvent::Type::Exit, pair.kind, SideOf(pair.slotA), SideOf(pair.slotB), event.seen);
            }
            break;
        case PairEvent::Type::Enter:
            if (bothValid && !tracker.Contains(pair.key) && IsLive(*colliders[pair.slotA].collider) &&
                IsLive(*colliders[pair.slotB].collider)) {
                // Tracked before the callback and even without a listener. If the callback removes
                // one of the colliders, EndPairsOf then finds the pair and sends its exit.
                tracker.Insert(pair);
                if (heard()) {
                    Dispatch(PairEvent::Type::Enter, pair.kind, SideOf(pair.slotA), SideOf(pair.slotB), event.seen);
                }
            }
            break;
        case PairEvent::Type::Stay:
            // Stay exists for triggers only. The tracker is asked again because a callback earlier
            // in this loop may have ended the pair.
            if (bothValid && pair.kind == PairKind::Trigger && heard() && tracker.Contains(pair.key) &&
                IsLive(*colliders[pair.slotA].collider) && IsLive(*colliders[pair.slotB].collider)) {
                Dispatch(PairEvent::Type::Stay, pair.kind, SideOf(pair.slotA), SideOf(pair.slotB), event.seen);
            }
            break;
        }
    }
}

// Ends the pairs of a collider that has already left its slot, which is why its side is passed in
// ready-made. The pairs leave the tracker even when silent, so no later step reports them again.
void BulletScene::EndPairsOf(const Side& removed, std::uint32_t serial, bool silent) {
    std::vector<TrackedPair> ended;
    tracker.TakePairsOf(serial, ended);
    if (silent) {
        return;
    }
    for (const TrackedPair& pair : ended) {
        const bool removedIsA = pair.SerialA() == serial;
        const int otherSlot = removedIsA ? pair.slotB : pair.slotA;
        const std::uint32_t otherSerial = removedIsA ? pair.SerialB() : pair.SerialA();
        // Checked for each pair, since the callback for the one before may have destroyed either
        // collider or reused the other's slot.
        if (!removed.Alive() || colliders[otherSlot].serial != otherSerial || colliders[otherSlot].collider == nullptr) {
            continue;
        }
        if (InUnloadingScene(*removed.collider) && InUnloadingScene(*colliders[otherSlot].collider)) {
            continue;   // the whole scene goes; nobody is left to care
        }
        const Side other = SideOf(otherSlot);
        // The colliders are no longer being compared, so the exit carries no contact point, normal
        // or depth.
        const SeenPair none{pair, {}, {}, 0.0f};
        if (removedIsA) {
            Dispatch(PairEvent::Type::Exit, pair.kind, removed, other, none);
        } else {
            Dispatch(PairEvent::Type::Exit, pair.kind, other, removed, none);
        }
    }
}

// A's listeners hear first, then B's. If the first call destroys either side, NotifySide finds it
// not alive and skips the second.
void BulletScene::Dispatch(PairEvent::Type type, PairKind kind, const Side& a, const Side& b, const SeenPair& seenPair) {
    NotifySide(type, kind, a, b, seenPair, true);
    NotifySide(type, kind, b, a, seenPair, false);
}

void BulletScene::NotifySide(PairEvent::Type type, PairKind kind, const Side& self, const Side& other,
                             const SeenPair& seenPair, bool selfIsA) {
    if (!self.Alive() || !other.Alive()) {
        return;
    }
    GameObject* objects[2] = {&self.collider->GetGameObject(), nullptr};
    // A collider below its body reports to both objects. When they are the same object it is
    // listed once, so a listener is not called twice.
    if (self.rigidbodyRef.Get() != nullptr && &self.rigidbody->GetGameObject() != objects[0]) {
        objects[1] = &self.rigidbody->GetGameObject();
    }
    Collision collision;
    // Trigger callbacks receive only the other collider, so these details are filled in for solid
    // contacts alone.
    if (kind == PairKind::Contact) {
        collision.collider = other.collider;
        collision.rigidbody = other.rigidbodyRef.Get();
        collision.transform = collision.rigidbody != nullptr ? &collision.rigidbody->GetTransform() : &other.collider->GetTransform();
        collision.gameObject = &collision.transform->GetGameObject();
        collision.point = seenPair.point;
        // Each side gets a normal that points from the other collider toward itself, hence the
        // flip for B.
        collision.normal = selfIsA ? seenPair.normal : -seenPair.normal;
        // The other's motion as seen from this side: at 3 m/s toward something at rest, it comes
        // out as 3 m/s the opposite way.
        collision.relativeVelocity = other.velocity - self.velocity;
    }
    for (GameObject* object : objects) {
        if (object == nullptr) {
            continue;
        }
        const Ref<GameObject> objectRef(object);
        // Uses an index and reads the size again each time, because a listener may add or remove
        // components or destroy the object, which ends the loop.
        for (std::size_t index = 0; objectRef.Get() != nullptr && index < object->Components().size(); ++index) {
            Component* component = object->Components()[index].get();
            auto* listener = dynamic_cast<PhysicsListener*>(component);
            // The other side is checked before every single listener, since the previous one may
            // have destroyed it.
            if (listener == nullptr || !component->IsActiveAndEnabled() || !other.Alive()) {
                continue;
            }
            if (kind == PairKind::Trigger) {
                switch (type) {
                case PairEvent::Type::Enter: listener->OnTriggerEnter(*other.collider); break;
                case PairEvent::Type::Stay: listener->OnTriggerStay(*other.collider); break;
                case PairEvent::Type::Exit: listener->OnTriggerExit(*other.collider); break;
                }
            } else if (type == PairEvent::Type::Enter) {
                listener->OnCollisionEnter(collision);
            } else if (type == PairEvent::Type::Exit) {
                listener->OnCollisionExit(collision);
            }
        }
    }
}

}  // namespace platform
