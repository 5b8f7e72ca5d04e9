// The query half of BulletScene: rays, sphere sweeps and overlaps.
#include "platform/physics/BulletScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Rays longer than this are cut here: an "infinite" ray still needs an end point.
constexpr float kLongestRay = 100000.0f;

const PairInfo& InfoOf(const btCollisionObject* object) {
    return *static_cast<const PairInfo*>(object->getUserPointer());
}

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

struct RawHit {
    int                 slot = -1;
    float               fraction = 1.0f;
    btVector3           normal;
};

// Shared pre-filter of every query: objects of one collider are decided whole; a body's
// colliders are decided one by one as they are struck.
class QueryFilter {
public:
    QueryFilter(const BulletScene& scene, LayerMask mask, bool includeTriggers)
        : scene(scene), mask(mask), includeTriggers(includeTriggers) {}
    bool                Wants(const btBroadphaseProxy* proxy) const {
                            const PairInfo& info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                            if (!info.collides) {
                                return false;
                            }
                            return info.collider < 0 || scene.QueryAccepts(info.collider, mask, includeTriggers);
                        }
    int                 Accept(const btCollisionObject* object, int child) const {
                            const int slot = scene.ResolveCollider(object, child);
                            return slot >= 0 && scene.QueryAccepts(slot, mask, includeTriggers) ? slot : -1;
                        }

private:
    const BulletScene&  scene;
    LayerMask           mask;
    bool                includeTriggers;
};

class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const QueryFilter& filter, std::vector<RawHit>* all) : filter(filter), all(all) {
        // Meshes are one-sided for rays, as level geometry expects.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces | btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Wants(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int slot = filter.Accept(result.m_collisionObject, ChildOf(result.m_localShapeInfo));
        if (slot < 0) {
            return m_closestHitFraction;
        }
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (all != nullptr) {
            all->push_back(RawHit{slot, static_cast<float>(result.m_hitFraction), normal});
            return m_closestHitFraction;
        }
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            best = RawHit{slot, static_cast<float>(result.m_hitFraction), normal};
        }
        return m_closestHitFraction;
    }

    RawHit              best;

private:
    const QueryFilter&  filter;
    std::vector<RawHit>* all;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(const QueryFilter& filter) : filter(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Wants(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int slot = filter.Accept(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        // Already overlapping at the start: skipped, as engines do for sweeps.
        if (slot < 0 || result.m_hitFraction <= 0.0f) {
            return m_closestHitFraction;
        }
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            best.slot = slot;
            best.fraction = static_cast<float>(result.m_hitFraction);
            best.normal = normalInWorldSpace
                              ? result.m_hitNormalLocal
                              : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
            point = result.m_hitPointLocal;   // world space for sweeps
        }
        return m_closestHitFraction;
    }

    RawHit              best;
    btVector3           point;

private:
    const QueryFilter&  filter;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const QueryFilter& filter, const btCollisionObject& probe, std::vector<int>& slots)
        : filter(filter), probe(probe), slots(slots) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Wants(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        const bool probeIsZero = wrap0->getCollisionObject() == &probe;
        const btCollisionObject* other = probeIsZero ? wrap1->getCollisionObject() : wrap0->getCollisionObject();
        const int slot = filter.Accept(other, probeIsZero ? index1 : index0);
        if (slot >= 0) {
            slots.push_back(slot);
        }
        return 0.0f;
    }

private:
    const QueryFilter&  filter;
    const btCollisionObject& probe;
    std::vector<int>&   slots;
};

bool RayEnds(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
    const Vector3 unit = direction.Normalized();
    if (unit.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) {
        return false;
    }
    length = std::min(maxDistance, kLongestRay);
    from = ToBullet(origin);
    to = ToBullet(origin + unit * length);
    return true;
}

}  // namespace

bool BulletScene::QueryAccepts(int slot, LayerMask mask, bool includeTriggers) const {
    const Collider* collider = colliders[slot].collider;
    if (collider == nullptr) {
        return false;
    }
    if (collider->IsTrigger() && !includeTriggers) {
        return false;
    }
    return mask.Contains(collider->GetGameObject().Layer());
}

void BulletScene::FillHit(int slot, const Vector3& point, const Vector3& normal, float distance, RaycastHit& hit) const {
    Collider* collider = colliders[slot].collider;
    hit.collider = collider;
    hit.rigidbody = collider->AttachedRigidbody();
    hit.transform = hit.rigidbody != nullptr ? &hit.rigidbody->GetTransform() : &collider->GetTransform();
    hit.point = point;
    hit.normal = normal.Normalized();
    hit.distance = distance;
}

bool BulletScene::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                          bool includeTriggers, RaycastHit& hit) const {
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
    if (!RayEnds(origin, direction, maxDistance, from, to, length)) {
        return false;
    }
    const QueryFilter filter(*this, mask, includeTriggers);
    RayCollector collector(filter, nullptr);
    world->rayTest(from, to, collector);
    if (collector.best.slot < 0) {
        return false;
    }
    const float fraction = collector.best.fraction;
    FillHit(collector.best.slot, FromBullet(from.lerp(to, fraction)), FromBullet(collector.best.normal), fraction * length, hit);
    return true;
}

void BulletScene::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                             bool includeTriggers, std::vector<RaycastHit>& hits) const {
    hits.clear();
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
    if (!RayEnds(origin, direction, maxDistance, from, to, length)) {
        return;
    }
    std::vector<RawHit> raw;
    const QueryFilter filter(*this, mask, includeTriggers);
    RayCollector collector(filter, &raw);
    world->rayTest(from, to, collector);
    // One hit per collider (a mesh can be struck on several triangles), nearest first; ties
    // in registration order.
    std::sort(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
        return a.slot != b.slot ? a.slot < b.slot : a.fraction < b.fraction;
    });
    raw.erase(std::unique(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) { return a.slot == b.slot; }),
              raw.end());
    std::sort(raw.begin(), raw.end(), [this](const RawHit& a, const RawHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : colliders[a.slot].serial < colliders[b.slot].serial;
    });
    hits.resize(raw.size());
    for (std::size_t index = 0; index < raw.size(); ++index) {
        FillHit(raw[index].slot, FromBullet(from.lerp(to, raw[index].fraction)), FromBullet(raw[index].normal),
                raw[index].fraction * length, hits[index]);
    }
}

bool BulletScene::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                             LayerMask mask, bool includeTriggers, RaycastHit& hit) const {
    btVector3 from;
    btVector3 to;
    float length = 0.0f;
    if (!RayEnds(origin, direction, maxDistance, from, to, length)) {
        return false;
    }
    const btSphereShape sphere(std::max(radius, 1e-4f));
    const QueryFilter filter(*this, mask, includeTriggers);
    SweepCollector collector(filter);
    world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), collector);
    if (collector.best.slot < 0) {
        return false;
    }
    FillHit(collector.best.slot, FromBullet(collector.point), FromBullet(collector.best.normal),
            collector.best.fraction * length, hit);
    return true;
}

void BulletScene::OverlapSphere(const Vector3& center, float radius, LayerMask mask, bool includeTriggers,
                                std::vector<Collider*>& found) const {
    found.clear();
    if (!(radius >= 0.0f)) {
        return;
    }
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    std::vector<int> slots;
    const QueryFilter filter(*this, mask, includeTriggers);
    OverlapCollector collector(filter, probe, slots);
    world->contactTest(&probe, collector);
    std::sort(slots.begin(), slots.end(),
              [this](int a, int b) { return colliders[a].serial < colliders[b].serial; });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    for (const int slot : slots) {
        found.push_back(colliders[slot].collider);
    }
}

}  // namespace platform
