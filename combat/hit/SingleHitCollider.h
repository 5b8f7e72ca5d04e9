#pragma once

#include "combat/hit/HitCollider.h"
#include "platform/physics/PhysicsListener.h"

#include <vector>

namespace game {

// A trigger volume: a flying projectile with a penetration budget (isDestroy), or a lasting
// volume such as a pool or a melee swing. Only bodies on a filtered layer are held; every held
// character gets its own stay each frame and its own exit when it leaves, so one body leaving
// never ends the effect on another still inside.
class SingleHitCollider final : public HitCollider, public platform::PhysicsListener {
public:
    float               timeForSize = 0.0f;
    bool                isDestroy = true;
    // The last held character that entered; none once it left.
    platform::Ref<Character> targetCharacter;
    int                 penetrationCount = 1;
    int                 cnt = 0;

    // "timeForSize", "isDestroy", "penetrationCount".
    void                ReadFields(const platform::FieldReader& fields) override;

    // As the base, and the projectile may strike cnt characters.
    void                SetHitProperty(int id, int count, const std::vector<std::string>& tags);
    using HitCollider::SetHitProperty;

    // Every character inside, in order of entry.
    const std::vector<platform::Ref<Character>>& Targets() const { return targets; }

    void                OnTriggerEnter(platform::Collider& other) override;
    void                OnTriggerExit(platform::Collider& other) override;

protected:
    void                Awake() override;
    void                Update() override;
    // Deactivation and destruction release whatever is still held, with its exit.
    void                OnDisable() override;

private:
    bool                IsHeld(const Character& character) const;
    void                Release(Character& character);
    void                EndProjectile();

    platform::Ref<platform::Transform> node;
    std::vector<platform::Ref<Character>> targets;
    std::vector<platform::Ref<Character>> stayScratch;   // handlers may change targets mid-walk
};

}  // namespace game
