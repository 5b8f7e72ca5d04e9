#pragma once

// Internal to platform/physics: the Bullet side of PhysicsWorld. Game code never includes this.

#include "platform/core/LayerMask.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/PairTracker.h"
#include "platform/physics/RaycastHit.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace platform {

class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;
class Scene;
class Transform;

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quaternion FromBullet(const btQuaternion& q) {
    return {static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()), static_cast<float>(q.w())};
}

// World placement as last pushed into or read from the simulation; compared exactly to spot
// Transform changes without hooks in Transform.
struct Placement {
    Vector3             position;
    Quaternion          rotation;
    Vector3             scale = Vector3::One();

    static Placement    Of(const Transform& transform);
    bool                SameAs(const Placement& other) const;
    bool                SameScale(const Placement& other) const { return scale == other.scale; }
};

// What the pair filter knows about one side; each Bullet object's user pointer is one of these.
struct PairInfo {
    int                 layer = 0;
    int                 body = -1;          // the body slot this moves with, or -1 when static
    int                 collider = -1;      // the collider slot of a single-collider object, -1 for a body
    bool                trigger = false;
    bool                dynamic = false;    // a non-kinematic body
    bool                collides = true;    // false for a body without solid colliders
};

class BulletScene {
public:
    explicit            BulletScene(PhysicsWorld& owner);
                        BulletScene(const BulletScene&) = delete;
    BulletScene&        operator=(const BulletScene&) = delete;
                        ~BulletScene();

    // Registration, from the components' OnEnable/OnDisable.
    void                AddCollider(Collider& collider);
    // Silent removal ends the pairs without callbacks.
    void                RemoveCollider(Collider& collider, bool silent);
    void                ColliderChanged(Collider& collider);   // shape, centre or trigger flag
    void                AddBody(Rigidbody& rigidbody);
    void                RemoveBody(Rigidbody& rigidbody);
    void                BodySettingsChanged(Rigidbody& rigidbody);
    btRigidBody*        BulletBody(const Rigidbody& rigidbody) const;
    // The Bullet body of a rigidbody in any world, or null while it is not simulated.
    static btRigidBody* SimulatedBody(const Rigidbody& rigidbody);

    void                Step(float fixedDeltaTime);
    void                SyncTransforms();
    void                BeginUnload(const Scene& scene) { unloadingScene = &scene; }
    void                EndUnload() { unloadingScene = nullptr; }

    Vector3             Gravity() const { return FromBullet(world->getGravity()); }
    void                SetGravity(const Vector3& value);
    void                IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool                GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool                ShouldPair(const PairInfo& a, const PairInfo& b) const;

    // Queries.
    bool                Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                                bool includeTriggers, RaycastHit& hit) const;
    void                RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                                   bool includeTriggers, std::vector<RaycastHit>& hits) const;
    bool                SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                   LayerMask mask, bool includeTriggers, RaycastHit& hit) const;
    void                OverlapSphere(const Vector3& center, float radius, LayerMask mask, bool includeTriggers,
                                      std::vector<Collider*>& found) const;
    // The collider slot an object (and a compound child index) stands for, or -1.
    int                 ResolveCollider(const btCollisionObject* object, int childIndex) const;
    // Whether a query with this mask and trigger choice may report the collider slot.
    bool                QueryAccepts(int colliderSlot, LayerMask mask, bool includeTriggers) const;
    void                FillHit(int colliderSlot, const Vector3& point, const Vector3& normal, float distance,
                                RaycastHit& hit) const;

    // Whether the first collider slot was registered before the second.
    bool                OlderCollider(int slotA, int slotB) const { return colliders[slotA].serial < colliders[slotB].serial; }
    // Calls visit(colliderSlot, shape, worldTransform) for each collider an object holds that
    // wanted(colliderSlot) lets through; the transform is worked out only for those.
    template <typename Wanted, typename Visit>
    void                ForEachVolume(const btCollisionObject& object, Wanted&& wanted, Visit&& visit) const;
    const btDbvtBroadphase& Broadphase() const { return *broadphase; }

    // A ray's hit on one collider, before it becomes a RaycastHit.
    struct RawHit {
        int             slot = -1;
        float           fraction = 1.0f;
        btVector3       normal;
    };
    // A node of a broadphase tree waiting to be walked, with where the ray enters its box.
    struct RayStep {
        const btDbvtNode* node = nullptr;
        btScalar        entry = 0.0f;
    };

    int                 ColliderCount() const { return colliderCount; }
    int                 BodyCount() const { return bodyCount; }

private:
    enum class Where : std::uint8_t { Nowhere, Own, Child };

    // Whether an object had a PhysicsListener, as of a version of its component list.
    struct ListenerCache {
        const GameObject* object = nullptr;
        std::uint32_t   version = 0;
        bool            found = false;
    };

    struct ColliderSlot {
        Collider*       collider = nullptr;
        std::uint32_t   serial = 0;                    // 0 while the slot is free
        Where           where = Where::Nowhere;
        int             child = -1;                    // index in the body's compound
        bool            onBodyObject = false;          // a child on the body's own object moves only with it
        bool            rescaled = false;              // the body's scale changed: rebuild the volume
        std::uint64_t   syncedStamp = 0;               // Transform stamp when placement was read
        ListenerCache   ownListener;                   // on the collider's object
        ListenerCache   bodyListener;                  // on its body's object
        PairInfo        info;
        Placement       placement;                     // the collider's Transform, as last pushed
        btTransform     childLocal = btTransform::getIdentity();
        std::unique_ptr<btCollisionShape> shape;       // the volume, scaled
        std::unique_ptr<btBvhTriangleMeshShape> meshShape;
        std::unique_ptr<btTriangleIndexVertexArray> meshArray;
        std::vector<btScalar> meshVertices;
        std::vector<int> meshIndices;
        std::unique_ptr<btCollisionObject> object;     // when Own
    };

    struct BodySlot {
        Rigidbody*      rigidbody = nullptr;
        std::uint32_t   serial = 0;
        PairInfo        info;
        Placement       placement;
        std::uint64_t   syncedStamp = 0;               // Transform stamp when placement was read
        Vector3         velocityBeforeStep;
        float           sweepThreshold = 0.0f;         // continuous collision above this motion per step
        float           sweepRadius = 0.0f;
        std::vector<int> children;                     // collider slot per compound child
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btRigidBody> body;
    };

    // One side of a pair as the callbacks see it; the Refs guard against objects that a
    // callback destroyed.
    struct Side {
        Collider*       collider = nullptr;
        Rigidbody*      rigidbody = nullptr;
        Ref<Collider>   colliderRef;
        Ref<Rigidbody>  rigidbodyRef;
        Vector3         velocity;
        bool            Alive() const { return colliderRef.Get() != nullptr; }
    };

    class PairFilter;

    // Placing colliders into Bullet.
    Rigidbody*          FindBody(const Collider& collider) const;
    void                Attach(int slot);
    void                Detach(int slot);
    void                Reattach(int slot);
    bool                BuildShape(ColliderSlot& slot);
    btTransform         OwnTransform(const ColliderSlot& slot) const;
    btTransform         ChildTransform(const ColliderSlot& slot, const BodySlot& body) const;
    void                RebuildCompound(int bodySlot);
    void                ApplyBodySettings(BodySlot& body);
    void                ApplyMassAndMotion(BodySlot& body);
    void                AddToWorld(btCollisionObject& object, bool isBody);
    void                RemoveFromWorld(btCollisionObject& object, bool isBody);
    void                RefreshPairs(btCollisionObject& object);
    void                ReattachSubtree(const Rigidbody& rigidbody);

    // The step.
    void                ApplyMoveRequests();
    void                SyncBodies();
    void                SyncColliders(bool attachedOnly);
    void                SyncCollider(int slot);
    void                WriteBackDynamicBodies();
    void                SweepFastBodies(float stepSeconds);
    void                RestoreSweptVelocities();
    void                GatherPairs();
    void                KeepNearbyTrackedPairs();
    void                SweepMovedTriggers();
    void                DeliverEvents();

    // Callbacks.
    Side                SideOf(int colliderSlot) const;
    bool                IsLive(const Collider& collider) const;
    // Whether a listener could hear the collider's events; a pair nobody hears is only tracked.
    bool                IsHeard(int colliderSlot);
    static bool         HasListener(const GameObject& object, ListenerCache& cache);
    bool                InUnloadingScene(const Collider& collider) const;
    void                Dispatch(PairEvent::Type type, PairKind kind, const Side& a, const Side& b, const SeenPair& seen);
    void                NotifySide(PairEvent::Type type, PairKind kind, const Side& self, const Side& other,
                                   const SeenPair& seen, bool selfIsA);
    void                EndPairsOf(const Side& removed, std::uint32_t serial, bool silent);

    int                 LayerIndex(int layer) const { return layer >= 0 && layer < LayerMask::kLayerCount ? layer : 0; }
    float               DampingFor(float drag) const;

    PhysicsWorld&       owner;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<PairFilter> filter;
    btEmptyShape        emptyShape;

    std::deque<ColliderSlot> colliders;    // a deque keeps PairInfo addresses stable
    std::deque<BodySlot> bodies;
    std::vector<int>    freeColliders;
    std::vector<int>    freeBodies;
    int                 colliderCount = 0;
    int                 bodyCount = 0;
    std::uint32_t       nextSerial = 1;
    std::array<std::uint32_t, LayerMask::kLayerCount> ignoredLayers{};   // bit b of row a: a and b ignore each other
    float               fixedDeltaTime = 0.02f;
    const Scene*        unloadingScene = nullptr;

    PairTracker         tracker;
    std::vector<SeenPair> seen;            // reused each step
    std::vector<PairEvent> events;
    struct Swept {
        int             body = -1;
        btVector3       withheld;                      // velocity held back for the step
    };
    std::vector<Swept>  swept;
    struct TriggerSweep {
        int             slot = -1;
        std::uint32_t   serial = 0;
        btTransform     from;                          // where the trigger was before this move
    };
    std::vector<TriggerSweep> triggerSweeps;
    // Scratch of the queries, kept so a warm query allocates nothing of ours.
    mutable std::vector<RayStep> rayStack;
    mutable std::vector<RawHit> rayHits;
    mutable std::vector<int> overlapSlots;
};

template <typename Wanted, typename Visit>
void BulletScene::ForEachVolume(const btCollisionObject& object, Wanted&& wanted, Visit&& visit) const {
    const PairInfo& info = *static_cast<const PairInfo*>(object.getUserPointer());
    if (!info.collides) {
        return;
    }
    if (info.collider >= 0) {
        if (wanted(info.collider)) {
            visit(info.collider, *object.getCollisionShape(), object.getWorldTransform());
        }
        return;
    }
    const BodySlot& body = bodies[info.body];
    for (int child = 0; child < body.compound->getNumChildShapes(); ++child) {
        if (wanted(body.children[child])) {
            visit(body.children[child], *body.compound->getChildShape(child),
                  object.getWorldTransform() * body.compound->getChildTransform(child));
        }
    }
}

}  // namespace platform
