#pragma once

#include "combat/hit/HitCollider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/time/Routine.h"

#include <vector>

namespace game {

// Instant rays whose hits are delivered after the travel time of a bullet. Each shot has its own
// delivery routine, so several shots can be in flight at once. Rays strike solid surfaces only.
class RaycastHitCollider final : public HitCollider {
public:
    float               range = 100.0f;
    // Tag of the shots fired from now on, reported back as currentVolley with their hits; a
    // weapon firing several rays as one shot gives them one tag.
    int                 volley = 0;

    // "range".
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

    // One ray, first surface only. Returns the tracer length: the hit's distance minus
    // offsetLength, or range when nothing was struck or the source is disabled.
    float               Shoot(const platform::Vector3& point, const platform::Vector3& dir, float speed, float offsetLength);
    // One ray through up to penetrationCount characters; the first body without a character ends it.
    float               ShootPenetration(const platform::Vector3& point, const platform::Vector3& dir, float speed,
                                         int penetrationCount, float offsetLength);

private:
    struct PendingHit {
        RayHit          hit;
        platform::Ref<Character> character;
    };

    bool                HasHandlers() const { return onHit || onCollision; }
    static PendingHit   Keep(const platform::RaycastHit& hit);
    // Hands the hits out in order once the bullet has travelled to each, one per frame at most.
    platform::Routine   Deliver(std::vector<PendingHit> hits, platform::Vector3 dir, float speed, int shotVolley);
    void                DeliverOne(const PendingHit& pending, const platform::Vector3& dir, int shotVolley, int& ordinal);

    std::vector<platform::RaycastHit> rayHits;   // reused by every penetrating shot
};

}  // namespace game
