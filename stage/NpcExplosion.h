#pragma once

#include "platform/time/Routine.h"
#include "stage/NpcCharacter.h"

#include <string>

namespace game {

class NpcAttackController;

// The bomber: explodes on reaching its target, or when its death animation ends after the player
// killed it. Either way it is counted once, leaves a slowing pool and drops nothing.
class NpcExplosion final : public NpcCharacter {
public:
    static constexpr float kPoolSize = 1.0f;
    // A death animation whose dead event never comes (a broken clip, no animator) still ends in
    // the explosion after this long.
    static constexpr float kDeadEventTimeout = 3.0f;
    // The blast's volume stays live this long: a few physics steps, then never again.
    static constexpr float kBlastTime = 0.1f;

    platform::Ref<NpcAttackController> npcAttackController;
    // The slowing pool.
    platform::PrefabRef fragment;
    std::string         explosionSound;

    // The enemy fields, "npcAttackController" (a reference into the template), "fragment" (a
    // template), "explosionSound".
    void                ReadFields(const platform::FieldReader& fields) override;

    // Marks the bomber dead and plays its death animation; the explosion follows at its end.
    void                Dead() override;
    void                DeadEvent(int eventType) override;
    // Unless dead: the hit volume goes live and the bomber explodes at once.
    void                AttackStart() override;
    // The explosion, once.
    void                DeadEffect();

    bool                IsExploded() const { return isExploded; }

protected:
    void                Start() override;

private:
    platform::Routine   ExplodeUnlessDeadEvent();
    platform::Routine   EndBlast();
    void                MakePool() const;

    bool                isExploded = false;
};

}  // namespace game
