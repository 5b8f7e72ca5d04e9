#pragma once

#include "combat/effect/EffectGround.h"

namespace game {

class Character;

// The acid pool a thrower's projectile or its death leaves: poisons the player standing in it.
class EffectAciderGround final : public EffectGround {
public:
    int                 crowdcontrolId = 100;
    int                 damage = 0;

    // The pool fields and "crowdcontrolId".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                SetEffect(float size, int poisonDamage);
    void                OnStay(Character* target);

protected:
    void                InstallHandlers(SingleHitCollider& source) override;
};

}  // namespace game
