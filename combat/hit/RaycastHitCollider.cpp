/*
 * Casts the ray at once but reports its hits later, as a simulated bullet reaches them. Shoot and
 * ShootPenetration return a tracer length immediately and start a Deliver routine that owns its
 * copy of the hits. Shots in flight share the handlers, currentDir and currentVolley, so
 * DeliverOne sets those two again before reporting.
 */
#include "combat/hit/RaycastHitCollider.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "platform/assets/FieldReader.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace game {

void RaycastHitCollider::ReadFields(const platform::FieldReader& fields) {
    fields.Read("range", range);
}

// Holds references instead of raw pointers, because collider and character may be destroyed before
// delivery. Scenery gives an empty character reference.
RaycastHitCollider::PendingHit RaycastHitCollider::Keep(const platform::RaycastHit& hit) {
    return PendingHit{RayHit{hit.point, hit.normal, hit.distance, platform::Ref<platform::Collider>(hit.collider)},
                      platform::Ref<Character>(CharacterOf(*hit.collider))};
}

float RaycastHitCollider::Shoot(const platform::Vector3& point, const platform::Vector3& dir, float speed,
                                float offsetLength) {
    if (isDisable) {
        return range;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(point, dir, range, RayMask(), hit, false)) {
        return range;
    }
    if (HasHandlers()) {
        StartCoroutine(Deliver({Keep(hit)}, dir, speed, volley));
    }
    return hit.distance - offsetLength;
}

float RaycastHitCollider::ShootPenetration(const platform::Vector3& point, const platform::Vector3& dir, float speed,
                                           int penetrationCount, float offsetLength) {
    if (isDisable) {
        return range;
    }
    platform::Physics::RaycastAll(point, dir, range, RayMask(), rayHits, false);
    std::vector<PendingHit> delivery;
    float length = range;
    for (std::size_t i = 0; i < rayHits.size(); ++i) {
        PendingHit pending = Keep(rayHits[i]);
        // With penetrationCount 3, hits 0 and 1 let the ray go on if they are characters, and hit
        // 2 ends it. If no hit ends it, the length stays at range.
        const bool goesOn = static_cast<int>(i) < penetrationCount - 1 && pending.character;
        delivery.push_back(std::move(pending));
        if (!goesOn) {
            length = rayHits[i].distance - offsetLength;
            break;
        }
    }
    if (!delivery.empty() && HasHandlers()) {
        StartCoroutine(Deliver(std::move(delivery), dir, speed, volley));
    }
    return length;
}

// The parameters are taken by value because the routine outlives the call that started it.
platform::Routine RaycastHitCollider::Deliver(std::vector<PendingHit> hits, platform::Vector3 dir, float speed,
                                              int shotVolley) {
    float travelled = 0.0f;
    int ordinal = 0;
    std::size_t next = 0;
    while (next < hits.size()) {
        travelled += speed * platform::Time::DeltaTime();
        // At speed 60 and 0.02 s frames the bullet gains 1.2 a pass, so a hit at distance 3 is
        // delivered on the third pass (3.6).
        if (hits[next].hit.distance <= travelled) {
            DeliverOne(hits[next], dir, shotVolley, ordinal);
            ++next;
        }
        if (next < hits.size()) {
            co_await platform::NextFrame{};
        }
    }
}

void RaycastHitCollider::DeliverOne(const PendingHit& pending, const platform::Vector3& dir, int shotVolley,
                                    int& ordinal) {
    currentDir = dir;
    currentVolley = shotVolley;
    if (onCollision && pending.hit.collider) {
        onCollision(pending.hit);
    }
    // The target may have died or gone while the bullet flew: such a hit is dropped.
    Character* target = pending.character.Get();
    // The ordinal rises only for hits reported through onHit, so a dropped target leaves no gap in
    // the count.
    if (target != nullptr && pending.character.IsAlive() && !target->isDead && onHit) {
        ++ordinal;
        onHit(*this, *target, ordinal);
    }
}

}  // namespace game
