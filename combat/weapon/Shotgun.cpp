/*
 * Attack casts the fan of rays and shows a tracer for each one that reports a length. Arriving
 * hits come back through OnHit, which rolls the damage and queues it under the shot's number;
 * Update then applies the queue, using a separate timer for each shot number. Timers are dropped
 * once they can no longer affect a hit.
 */
#include "combat/weapon/Shotgun.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/RaycastHitCollider.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace game {

void Shotgun::ReadFields(const platform::FieldReader& fields) {
    Gun::ReadFields(fields);
    fields.Read("angle", angle);
    fields.Read("oneShotCount", oneShotCount);
}

void Shotgun::Attack() {
    PlayShotSound();
    const int count = oneShotCount;
    if (count > 0) {
        RaycastHitCollider* source = raycastHit.Get();
        if (source != nullptr) {
            // Numbered before the first ray is cast, so that all pellets of this shot share one
            // number and their hits are spaced together.
            source->volley = ++volleyCount;
        }
        const platform::Transform& carrier = CarrierTransform();
        // With angle 30 and 5 pellets the fan starts at -15 and steps by 30 / 4 = 7.5, giving -15,
        // -7.5, 0, 7.5 and 15. A single pellet goes straight ahead, and the step below is skipped
        // for it because it would divide by zero.
        float pelletAngle = count == 1 ? 0.0f : -angle / 2.0f;
        for (int pellet = 0; pellet < count; ++pellet) {
            const platform::Vector3 dir =
                (carrier.Rotation() * platform::Quaternion::Euler(0.0f, pelletAngle, 0.0f)) * platform::Vector3::Forward();
            const platform::Vector3 start = GetStartBulletPoint(dir);
            const float len = source != nullptr ? source->Shoot(start, dir, bulletSpeed, bulletPointLength) : 0.0f;
            if (len > 0.0f) {
                SpawnTracer(BulletStart(start, dir), carrier.Rotation() * Spread(pelletAngle), len);
            }
            if (count > 1) {
                pelletAngle += angle / static_cast<float>(count - 1);
            }
        }
    }
    ShowFlash();
}

void Shotgun::OnHit(HitCollider& hitCollider, Character& target, int) {
    HitInfo info{platform::Ref<Character>(target), hitCollider.currentDir, damage, false, hitCollider.currentVolley};
    info.isCritical = GetDamage(info.damage);
    hits.push_back(info);
}

// The returned reference points into the paces vector, so it holds only until a pace is next added
// or erased.
Shotgun::ShotPace& Shotgun::PaceOf(int volley) {
    const auto found = std::find_if(paces.begin(), paces.end(), [volley](const ShotPace& pace) { return pace.volley == volley; });
    if (found != paces.end()) {
        return *found;
    }
    ShotPace& added = paces.emplace_back();
    added.volley = volley;
    added.hitShowTime.SetTimeUp();  // a shot's first hit lands at once
    return added;
}

void Shotgun::Update() {
    std::size_t index = 0;
    while (index < hits.size()) {
        // A copy, because the entry is erased before its damage and target are used.
        const HitInfo entry = hits[index];
        Character* target = entry.target.Get();
        // Gone or dead while queued: dropped, without taking a turn from the hits behind it.
        if (target == nullptr || !entry.target.IsAlive() || target->isDead) {
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (PaceOf(entry.volley).hitShowTime.timeup()) {
            hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(index));
            target->Hit(entry.damage, HitType::Normal, entry.isCritical, true);
            continue;
        }
        // A hit still waiting stays in place and the scan moves on, so a hit of another shot
        // behind it can land in this same frame.
        ++index;
    }
    ForgetIdlePaces();
}

// A pace must outlive its last queued hit until the spacing has run out. Dropped sooner, it would
// be made anew as already timed out, and a late pellet of the same shot would land without the
// gap.
void Shotgun::ForgetIdlePaces() {
    std::erase_if(paces, [this](const ShotPace& pace) {
        const bool waiting = std::any_of(hits.begin(), hits.end(), [&pace](const HitInfo& hit) { return hit.volley == pace.volley; });
        return !waiting && pace.hitShowTime.time() >= pace.hitShowTime.length;
    });
}

}  // namespace game
