// The query half of BulletScene: rays, sphere sweeps and overlaps.
#include "platform/physics/BulletScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace platform {
namespace {

// TreeRay loads box corners with _mm_loadu_ps, which reads btVector3 storage as four packed
// floats. With a double btScalar those loads would pick up halves of doubles, so such a build has
// to stop here.
static_assert(sizeof(btScalar) == sizeof(float), "the ray walk's box test is written for single precision");

// Rays longer than this are cut here: an "infinite" ray still needs an end point.
constexpr float kLongestRay = 100000.0f;

// Requires the object's user pointer to hold a PairInfo; it is dereferenced unchecked. The
// temporary probes built in this file carry none, so they must not be passed here.
const PairInfo& InfoOf(const btCollisionObject* object) {
    return *static_cast<const PairInfo*>(object->getUserPointer());
}

// Bullet passes no shape info for a hit on a plain shape. The -1 then tells ResolveCollider that
// there is no child to look up.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info != nullptr ? info->m_triangleIndex : -1;
}

using RawHit = BulletScene::RawHit;

// Shared pre-filter of every query: objects of one collider are decided whole; a body's
// colliders are decided one by one as they are struck.
class QueryFilter {
public:
    QueryFilter(const BulletScene& scene, LayerMask mask, bool includeTriggers)
        : scene(scene), mask(mask), includeTriggers(includeTriggers) {}
    // Cheap test before any shape is touched. A negative info.collider means the object has no
    // single collider to judge, so it passes here and the decision falls to Accept or AcceptsSlot,
    // once the struck slot is known.
    bool                Wants(const btBroadphaseProxy* proxy) const {
                            const PairInfo& info = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
                            if (!info.collides) {
                                return false;
                            }
                            return info.collider < 0 || scene.QueryAccepts(info.collider, mask, includeTriggers);
                        }
    // Turns a struck object and child into a collider slot, or -1 when none resolves or the query
    // does not want it. Callers need only test the sign.
    int                 Accept(const btCollisionObject* object, int child) const {
                            const int slot = scene.ResolveCollider(object, child);
                            return slot >= 0 && AcceptsSlot(slot) ? slot : -1;
                        }
    bool                AcceptsSlot(int slot) const { return scene.QueryAccepts(slot, mask, includeTriggers); }

private:
    const BulletScene&  scene;
    LayerMask           mask;
    bool                includeTriggers;
};

// First entry of the segment from + t (to - from), t in [0, 1], into a volume in its own space.
// A segment that starts inside the volume does not strike it.
struct LocalRay {
    btVector3           from;
    btVector3           span;
};

// Solves a*t^2 + 2*b*t + c = 0 for the smaller root, the entry. From (-5,0,0) with span (10,0,0)
// and radius 1 at the origin: a = 100, b = -50, c = 24, the discriminant is 100 and t = (50 - 10)
// / 100 = 0.4, which is x = -1 with normal (-1,0,0). t and normal are written only on success.
bool EnterSphere(const LocalRay& ray, const btVector3& centre, btScalar radius, btScalar& t, btVector3& normal) {
    const btVector3 offset = ray.from - centre;
    const btScalar c = offset.length2() - radius * radius;
    // c is the squared distance to the centre less the squared radius, so a start exactly on the
    // surface counts as inside too.
    if (c <= 0.0f) {
        return false;
    }
    const btScalar a = ray.span.length2();
    const btScalar b = offset.dot(ray.span);
    const btScalar discriminant = b * b - a * c;
    // A zero-length segment gives a = 0 and has to leave before the division; a negative
    // discriminant means the line passes the sphere by.
    if (a <= 0.0f || discriminant < 0.0f) {
        return false;
    }
    const btScalar entry = (-b - std::sqrt(discriminant)) / a;
    // A negative entry lies behind the start, and one above 1 lies past the end of the segment.
    if (entry < 0.0f || entry > 1.0f) {
        return false;
    }
    t = entry;
    normal = (offset + ray.span * entry) / radius;
    return true;
}

// Slab test: the segment is inside the box while it is between both faces on all three axes, so
// the latest near crossing is the entry and the earliest far crossing the exit. With half extents
// of 1, from (-3,0.5,0) and span (4,0,0), x gives near 0.5 and far 1, so t = 0.5 and the normal is
// (-1,0,0).
bool EnterBox(const LocalRay& ray, const btVector3& half, btScalar& t, btVector3& normal) {
    if (std::fabs(ray.from.x()) <= half.x() && std::fabs(ray.from.y()) <= half.y() && std::fabs(ray.from.z()) <= half.z()) {
        return false;
    }
    btScalar enter = 0.0f;
    btScalar leave = 1.0f;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar start = ray.from[axis];
        const btScalar step = ray.span[axis];
        // Parallel to this pair of faces: dividing by step would be useless, so the start alone
        // decides. Outside the slab the segment can never enter; inside it, the axis sets no
        // limit.
        if (std::fabs(step) < 1e-12f) {
            if (std::fabs(start) > half[axis]) {
                return false;
            }
            continue;
        }
        btScalar near = (-half[axis] - start) / step;
        btScalar far = (half[axis] - start) / step;
        // With a negative step the ray meets the positive face first, so the two crossings trade
        // places.
        if (near > far) {
            std::swap(near, far);
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    // No axis moved enter above 0, so there is no entered face to take a normal from.
    if (enterAxis < 0) {
        return false;
    }
    t = enter;
    normal.setZero();
    // The struck face looks against the ray: travelling towards +x enters through the -x face.
    normal[enterAxis] = ray.span[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// Works in the capsule's own space, where the core segment runs along axis from -halfLength to
// halfLength. With axis y, halfLength 1 and radius 0.5, a ray from (0,5,0) with span (0,-10,0) has
// no side entry; the upper cap gives 0.35 (y = 1.5) and the lower one 0.55, so 0.35 wins.
bool EnterCapsule(const LocalRay& ray, int axis, btScalar halfLength, btScalar radius, btScalar& t, btVector3& normal) {
    btVector3 tip(0.0f, 0.0f, 0.0f);
    tip[axis] = halfLength;
    // Inside when nearer than the radius to the core segment.
    btVector3 nearest(0.0f, 0.0f, 0.0f);
    nearest[axis] = std::clamp(ray.from[axis], -halfLength, halfLength);
    if ((ray.from - nearest).length2() <= radius * radius) {
        return false;
    }
    // The first entry into a union is the earliest entry into any part: the side, then the caps.
    bool struck = false;
    // Above any valid fraction, which ends at 1, so the first entry found always replaces it.
    btScalar best = 2.0f;
    btVector3 part;
    btVector3 fromFlat = ray.from;
    btVector3 spanFlat = ray.span;
    // Dropping the axis component turns the side into a circle test across the axis, with the same
    // quadratic as EnterSphere.
    fromFlat[axis] = 0.0f;
    spanFlat[axis] = 0.0f;
    const btScalar a = spanFlat.length2();
    const btScalar b = fromFlat.dot(spanFlat);
    const btScalar c = fromFlat.length2() - radius * radius;
    const btScalar discriminant = b * b - a * c;
    // a is 0 for a ray along the axis, which cannot cross the side. A start within the radius of
    // the axis line (c <= 0) but outside the capsule lies beyond an end, so only a cap can be
    // entered first.
    if (a > 0.0f && c > 0.0f && discriminant >= 0.0f) {
        const btScalar entry = (-b - std::sqrt(discriminant)) / a;
        // The flattened test sees an endless cylinder; a crossing beyond halfLength is not on the
        // side and is left to the caps.
        const btScalar along = ray.from[axis] + ray.span[axis] * entry;
        if (entry >= 0.0f && entry <= 1.0f && std::fabs(along) <= halfLength) {
            struck = true;
            best = entry;
            normal = (fromFlat + spanFlat * entry) / radius;
        }
    }
    for (const btVector3& cap : {tip, -tip}) {
        btScalar entry = 0.0f;
        if (EnterSphere(ray, cap, radius, entry, part) && entry < best) {
            struck = true;
            best = entry;
            normal = part;
        }
    }
    // On a miss this stores 2, so t means something only when the function returns true.
    t = best;
    return struck;
}

// The ray against one volume: analytic for the primitives, Bullet's tester for meshes.
bool RayEntersVolume(const btCollisionShape& shape, const btTransform& placed, const btVector3& from,
                     const btVector3& to, btScalar& fraction, btVector3& normal) {
    // v * basis is the basis' transpose applied to v: into the volume's own space.
    const LocalRay local{(from - placed.getOrigin()) * placed.getBasis(), (to - from) * placed.getBasis()};
    btVector3 localNormal;
    bool struck = false;
    // The primitive cases work in local space and leave localNormal to be turned back below. Their
    // fraction needs no conversion, because span is rotated but not normalised: t is the same
    // share of the segment in both spaces.
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
        struck = EnterSphere(local, btVector3(0.0f, 0.0f, 0.0f), static_cast<const btSphereShape&>(shape).getRadius(),
                             fraction, localNormal);
        break;
    case BOX_SHAPE_PROXYTYPE:
        struck = EnterBox(local, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), fraction, localNormal);
        break;
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        struck = EnterCapsule(local, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), fraction,
                              localNormal);
        break;
    }
    // Works in world space throughout, so it returns directly and must not reach the rotation of
    // localNormal after the switch.
    default: {
        btCollisionWorld::ClosestRayResultCallback closest(from, to);
        // Meshes are one-sided for rays, as level geometry expects.
        closest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        // rayTestSingle needs a collision object to report against. This one lives on the stack,
        // is not added to the world and only borrows the shape.
        btCollisionObject probe;
        probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        probe.setWorldTransform(placed);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &probe, &shape, placed, closest);
        if (!closest.hasHit()) {
            return false;
        }
        fraction = closest.m_closestHitFraction;
        normal = closest.m_hitNormalWorld;
        return true;
    }
    }
    if (struck) {
        normal = placed.getBasis() * localNormal;
    }
    return struck;
}

// The ray as the tree walk tests it against boxes, with the reciprocal of its direction. An
// axis the ray runs parallel to gets a huge finite reciprocal instead of an infinite one, so the
// test needs no branch: a box beside the ray then starts beyond any limit, one around it spans
// everything, and no 0 x infinity makes a NaN. Most of a query's time goes here, hence SSE.
struct TreeRay {
    // direction must be of unit length for entry and limit to be distances in world units;
    // RayWalk::Run divides by length to provide that.
    TreeRay(const btVector3& origin, const btVector3& direction) {
        btScalar inverse[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            const btScalar step = direction[axis];
            inverse[axis] = std::fabs(step) < 1e-12f ? std::copysign(btScalar(1e12f), step) : 1.0f / step;
        }
#if defined(__SSE2__)
        from = _mm_set_ps(0.0f, origin.z(), origin.y(), origin.x());
        reciprocal = _mm_loadu_ps(inverse);
#else
        for (int axis = 0; axis < 3; ++axis) {
            from[axis] = origin[axis];
            reciprocal[axis] = inverse[axis];
        }
#endif
    }

    // Where the ray enters the box, clamped to 0 from inside; false when it misses it before limit.
    bool                Enters(const btDbvtAabbMm& box, btScalar limit, btScalar& entry) const {
#if defined(__SSE2__)
                            // Distances to the two planes of each axis, all lanes at once. The
                            // unaligned load reads four floats, the full storage of a btVector3;
                            // the fourth lane is never looked at.
                            const __m128 low = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&box.Mins()[0]), from), reciprocal);
                            const __m128 high = _mm_mul_ps(_mm_sub_ps(_mm_loadu_ps(&box.Maxs()[0]), from), reciprocal);
                            const __m128 enters = _mm_min_ps(low, high);
                            const __m128 leaves = _mm_max_ps(low, high);
                            // Lanes x, y and z; w holds nothing.
                            const __m128 y = _mm_shuffle_ps(enters, enters, _MM_SHUFFLE(1, 1, 1, 1));
                            // Largest of the three entry distances and 0. The 0 makes a ray that
                            // starts inside the box enter at distance 0 rather than at a negative
                            // one.
                            const __m128 last = _mm_max_ss(_mm_max_ss(enters, y),
                                                           _mm_max_ss(_mm_movehl_ps(enters, enters), _mm_setzero_ps()));
                            const __m128 leavesY = _mm_shuffle_ps(leaves, leaves, _MM_SHUFFLE(1, 1, 1, 1));
                            // Smallest of the three exit distances and limit, so a box that begins
                            // beyond limit fails the comparison below just like a missed one.
                            const __m128 first = _mm_min_ss(_mm_min_ss(leaves, leavesY),
                                                            _mm_min_ss(_mm_movehl_ps(leaves, leaves), _mm_set_ss(limit)));
                            entry = _mm_cvtss_f32(last);
                            return entry <= _mm_cvtss_f32(first);
#else
                            btScalar near = 0.0f;
                            btScalar far = limit;
                            for (int axis = 0; axis < 3; ++axis) {
                                const btScalar low = (box.Mins()[axis] - from[axis]) * reciprocal[axis];
                                const btScalar high = (box.Maxs()[axis] - from[axis]) * reciprocal[axis];
                                near = std::max(near, std::min(low, high));
                                far = std::min(far, std::max(low, high));
                            }
                            entry = near;
                            return near <= far;
#endif
                        }

private:
#if defined(__SSE2__)
    __m128              from;
    __m128              reciprocal;
#else
    btScalar            from[3];
    btScalar            reciprocal[3];
#endif
};

// Walks both broadphase trees along the ray, the nearer child of each node first. A node whose
// box the ray enters beyond limit is skipped; visit may lower limit as it finds hits, so a ray
// that strikes something near stops looking far away.
template <typename Visit>
void WalkRay(const btDbvtBroadphase& broadphase, const TreeRay& ray, btScalar& limit,
             std::vector<BulletScene::RayStep>& stack, Visit&& visit) {
    // Bullet keeps moving and resting proxies in separate trees, so both must be searched. limit
    // carries over: a hit in the first tree already prunes the second.
    for (const btDbvt& tree : broadphase.m_sets) {
        btScalar entry = 0.0f;
        if (tree.m_root == nullptr || !ray.Enters(tree.m_root->volume, limit, entry)) {
            continue;
        }
        // Goes down the nearer child at once and leaves the farther one for later.
        stack.clear();
        const btDbvtNode* node = tree.m_root;
        while (node != nullptr) {
            const btDbvtNode* next = nullptr;
            if (node->isleaf()) {
                // A leaf gets here only after its own box has passed, either as the root or as a
                // child of the node before.
                visit(*static_cast<const btBroadphaseProxy*>(node->data));
            } else {
                btScalar entries[2];
                // Both boxes are tested against the limit as it stands now; a hit found under the
                // nearer child may lower it before the farther one is taken up.
                const bool struck[2] = {ray.Enters(node->childs[0]->volume, limit, entries[0]),
                                        ray.Enters(node->childs[1]->volume, limit, entries[1])};
                if (struck[0] && struck[1]) {
                    const int nearer = entries[1] < entries[0] ? 1 : 0;
                    // The entry distance is stored with the node so that it can be compared with a
                    // later limit without testing the box again.
                    stack.push_back({node->childs[1 - nearer], entries[1 - nearer]});
                    next = node->childs[nearer];
                } else if (struck[0] || struck[1]) {
                    next = node->childs[struck[0] ? 0 : 1];
                }
            }
            while (next == nullptr && !stack.empty()) {
                const BulletScene::RayStep waiting = stack.back();
                stack.pop_back();
                // Dropped if a hit has come closer since the push: a node waiting at 12 is skipped
                // once limit is 7. Equality still passes, so a collider at exactly the same
                // distance can take part in the tie-break.
                if (waiting.entry <= limit) {
                    next = waiting.node;
                }
            }
            node = next;
        }
    }
}

// Tests the volumes along a ray that the query accepts: with all == nullptr it keeps the nearest
// hit (ties to the older collider) and shortens the walk to it.
class RayWalk {
public:
    RayWalk(const BulletScene& scene, const QueryFilter& filter, const btVector3& from, const btVector3& to,
            btScalar length, std::vector<RawHit>* all)
        : scene(scene), filter(filter), from(from), to(to), length(length), limit(length), all(all) {}

    // Needs length > 0, which RayEnds guarantees. stack is scratch storage that WalkRay clears for
    // each tree, so nothing is kept in it between queries.
    void                Run(std::vector<BulletScene::RayStep>& stack) {
                            const TreeRay ray(from, (to - from) / length);
                            WalkRay(scene.Broadphase(), ray, limit, stack,
                                    [this](const btBroadphaseProxy& proxy) { Visit(proxy); });
                        }

    // Filled only when all is null; a negative slot means that nothing has been struck.
    RawHit              best;

private:
    void                Visit(const btBroadphaseProxy& proxy) {
                            if (!filter.Wants(&proxy)) {
                                return;
                            }
                            const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
                            // Wants may have let a whole body through, so the slot filter is
                            // applied again here to each of its colliders before the exact test.
                            scene.ForEachVolume(
                                object, [this](int slot) { return filter.AcceptsSlot(slot); },
                                [this](int slot, const btCollisionShape& shape, const btTransform& placed) {
                                    Test(slot, shape, placed);
                                });
                        }
    void                Test(int slot, const btCollisionShape& shape, const btTransform& placed) {
                            btScalar fraction = 1.0f;
                            btVector3 normal;
                            if (!RayEntersVolume(shape, placed, from, to, fraction, normal)) {
                                return;
                            }
                            const RawHit hit{slot, static_cast<float>(fraction), normal};
                            // Collecting all hits leaves limit at the full length, since a nearer
                            // hit must not hide the ones behind it.
                            if (all != nullptr) {
                                all->push_back(hit);
                            } else if (best.slot < 0 || hit.fraction < best.fraction ||
                                       (hit.fraction == best.fraction && scene.OlderCollider(slot, best.slot))) {
                                best = hit;
                                // Fraction becomes distance, the unit the tree walk compares in:
                                // 0.25 of a ray of length 40 stops the walk at 10.
                                limit = fraction * length;
                            }
                        }

    const BulletScene&  scene;
    // Held by reference, so the filter must outlive the walk; both are locals of the same query.
    const QueryFilter&  filter;
    btVector3           from;
    btVector3           to;
    btScalar            length;
    btScalar            limit;
    std::vector<RawHit>* all;
};

class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    explicit SweepCollector(const QueryFilter& filter) : filter(filter) {}
    // Replaces Bullet's own group and mask check, so the query's layer mask and trigger choice
    // decide instead.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Wants(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int slot = filter.Accept(result.m_hitCollisionObject, ChildOf(result.m_localShapeInfo));
        // Already overlapping at the start: skipped, as engines do for sweeps.
        if (slot < 0 || result.m_hitFraction <= 0.0f) {
            // Returning the current closest fraction unchanged lets the sweep go on as if this
            // contact had not occurred.
            return m_closestHitFraction;
        }
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            best.slot = slot;
            best.fraction = static_cast<float>(result.m_hitFraction);
            // Bullet may report the normal in the struck object's space; then the object's
            // rotation brings it into world space.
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
        // Bullet can report contact points of shapes that are close but still apart. Only touching
        // (0) or penetrating (negative) pairs count as overlap.
        if (point.getDistance() > 0.0f) {
            return 0.0f;
        }
        // The probe can be on either side of the pair. The child index must come from the same
        // side as the other object, or the wrong collider would be resolved.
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

// Checks and prepares the segment for the ray and sweep queries. False means that there is nothing
// to search, and the outputs are then not set.
bool RayEnds(const Vector3& origin, const Vector3& direction, float maxDistance, btVector3& from, btVector3& to,
             float& length) {
    const Vector3 unit = direction.Normalized();
    // A NaN or infinite ray would pass every box test of the walk.
    const auto finite = [](const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    // Written as !(maxDistance > 0) so that NaN is turned away together with zero and negative
    // values. Positive infinity passes and is cut to kLongestRay below.
    if (!finite(origin) || !finite(unit) || unit.SqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) {
        return false;
    }
    length = std::min(maxDistance, kLongestRay);
    from = ToBullet(origin);
    to = ToBullet(origin + unit * length);
    return true;
}

}  // namespace

// Reads trigger state and layer from the collider at query time. Slots without a collider are
// refused first, which is what lets FillHit use the pointer unchecked.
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
    // A collider attached to a body reports the body's transform, not its own.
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
    RayWalk walk(*this, filter, from, to, length, nullptr);
    walk.Run(rayStack);
    if (walk.best.slot < 0) {
        return false;
    }
    // One fraction gives both results: the point between from and to, and the distance as fraction
    // * length.
    const float fraction = walk.best.fraction;
    FillHit(walk.best.slot, FromBullet(from.lerp(to, fraction)), FromBullet(walk.best.normal), fraction * length, hit);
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
    std::vector<RawHit>& raw = rayHits;
    raw.clear();
    const QueryFilter filter(*this, mask, includeTriggers);
    RayWalk walk(*this, filter, from, to, length, &raw);
    walk.Run(rayStack);
    // One hit per collider (a mesh can be struck on several triangles), nearest first; ties
    // in registration order.
    std::sort(raw.begin(), raw.end(), [](const RawHit& a, const RawHit& b) {
        // Ordering by slot, then fraction, puts the nearest hit of each collider first in its
        // group, and std::unique keeps the first. (4,0.7), (2,0.5), (4,0.3) becomes (2,0.5),
        // (4,0.3), and the second sort returns (4,0.3), (2,0.5).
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
    // A zero or negative radius is swept as a tiny sphere of 1e-4.
    const btSphereShape sphere(std::max(radius, 1e-4f));
    const QueryFilter filter(*this, mask, includeTriggers);
    SweepCollector collector(filter);
    world->convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                           btTransform(btQuaternion::getIdentity(), to), collector);
    if (collector.best.slot < 0) {
        return false;
    }
    // point is where the surfaces touch, while the distance is how far the sphere's centre has
    // travelled, so the two do not describe the same length from origin.
    FillHit(collector.best.slot, FromBullet(collector.point), FromBullet(collector.best.normal),
            collector.best.fraction * length, hit);
    return true;
}

void BulletScene::OverlapSphere(const Vector3& center, float radius, LayerMask mask, bool includeTriggers,
                                std::vector<Collider*>& found) const {
    found.clear();
    // Turns away negative and NaN radii with an empty result; a radius of 0 goes on as a sphere of
    // 1e-4.
    if (!(radius >= 0.0f)) {
        return;
    }
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    std::vector<int>& slots = overlapSlots;
    slots.clear();
    const QueryFilter filter(*this, mask, includeTriggers);
    OverlapCollector collector(filter, probe, slots);
    world->contactTest(&probe, collector);
    // One collider can add its slot once per contact point. Sorting by serial brings equal slots
    // together, as std::unique requires, and leaves the result in registration order.
    std::sort(slots.begin(), slots.end(),
              [this](int a, int b) { return colliders[a].serial < colliders[b].serial; });
    slots.erase(std::unique(slots.begin(), slots.end()), slots.end());
    for (const int slot : slots) {
        found.push_back(colliders[slot].collider);
    }
}

}  // namespace platform
