/*
 * Tracks which characters are inside a trigger volume and reports their hits, entry, stay and
 * exit. OnTriggerEnter filters by layer, adds to targets and may end a projectile; Update reports
 * stays and grows the volume; OnTriggerExit and OnDisable both leave through Release. The targets
 * list is shared by all of these, and handlers may change it while they run, so walks over it use
 * a copy or read it afresh.
 */
#include "combat/hit/SingleHitCollider.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace game {

void SingleHitCollider::ReadFields(const platform::FieldReader& fields) {
    fields.Read("timeForSize", timeForSize);
    fields.Read("isDestroy", isDestroy);
    fields.Read("penetrationCount", penetrationCount);
}

void SingleHitCollider::Awake() {
    node = &GetTransform();
}

void SingleHitCollider::SetHitProperty(int id, int count, const std::vector<std::string>& tags) {
    HitCollider::SetHitProperty(id, tags);
    penetrationCount = count;
}

// Compares addresses, so a reference whose character is gone matches nothing.
bool SingleHitCollider::IsHeld(const Character& character) const {
    return std::any_of(targets.begin(), targets.end(),
                       [&character](const platform::Ref<Character>& held) { return held.Get() == &character; });
}

void SingleHitCollider::OnTriggerEnter(platform::Collider& other) {
    // A spent projectile waits for its destruction; it strikes nothing more.
    if (isDisable || GetGameObject().IsDestroyRequested()) {
        return;
    }
    if (!IsFilteredLayer(other.GetGameObject().Layer())) {
        return;
    }
    Character* const target = CharacterOf(other);
    if (target != nullptr) {
        targetCharacter = target;
        // A character is listed once, even if several of its colliders enter.
        if (!IsHeld(*target)) {
            targets.emplace_back(target);
        }
    }
    if (target != nullptr && onHit) {
        if (isDestroy) {
            ++cnt;
            onHit(*this, *target, cnt);
        } else {
            onHit(*this, *target, 1);
        }
    }
    // Scenery on a filtered layer also arrives here, with a null target.
    if (onEnter) {
        onEnter(target);
    }
    // With penetrationCount 2, the first character raises cnt to 1 and the projectile flies on;
    // the second raises it to 2 and ends it. Scenery ends it at once.
    if (isDestroy && (target == nullptr || cnt >= penetrationCount)) {
        EndProjectile();
    }
}

// Runs however the projectile ends, on scenery or on its last character. The handler is called
// before destruction is requested.
void SingleHitCollider::EndProjectile() {
    if (onNoneTargetHit) {
        onNoneTargetHit(*this);
    }
    platform::Object::Destroy(&GetGameObject());
}

void SingleHitCollider::OnTriggerExit(platform::Collider& other) {
    // Neither the filter nor isDisable is checked here, so a disabled volume still lets its held
    // characters go.
    if (Character* const target = CharacterOf(other); target != nullptr && IsHeld(*target)) {
        Release(*target);
    }
}

void SingleHitCollider::Release(Character& character) {
    std::erase_if(targets, [&character](const platform::Ref<Character>& held) {
        return !held || held.Get() == &character;
    });
    if (targetCharacter.Get() == &character) {
        // If A then B entered and B leaves, A becomes the target again.
        targetCharacter = targets.empty() ? platform::Ref<Character>() : targets.back();
    }
    if (onExit) {
        onExit(&character);
    }
}

void SingleHitCollider::Update() {
    std::erase_if(targets, [](const platform::Ref<Character>& held) { return !held; });
    if (onStay && !targets.empty()) {
        stayScratch.assign(targets.begin(), targets.end());
        for (const platform::Ref<Character>& held : stayScratch) {
            // An earlier handler in this walk may have released this character, which then gets no
            // stay.
            if (Character* target = held.Get(); target != nullptr && IsHeld(*target)) {
                onStay(target);
            }
        }
    }
    if (timeForSize != 0.0f) {
        if (platform::Transform* grown = node.Get()) {
            platform::Vector3 scale = grown->LocalScale();
            const float growth = timeForSize * platform::Time::DeltaTime();
            scale.x += growth;
            scale.y += growth;
            grown->SetLocalScale(scale);
        }
    }
}

void SingleHitCollider::OnDisable() {
    // The last entry is read afresh on each pass because an onExit handler may change the list.
    // Exits run from the latest entry back.
    while (!targets.empty()) {
        if (Character* target = targets.back().Get()) {
            Release(*target);
        } else {
            targets.pop_back();
        }
    }
    targetCharacter.Reset();
}

}  // namespace game
