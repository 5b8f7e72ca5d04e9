#pragma once

#include "combat/effect/EffectGround.h"

namespace game {

class Character;

// The pool a bomber's explosion leaves: slows the player to half speed while inside.
class EffectBoomerExplosion final : public EffectGround {
public:
    static constexpr float kSlowValue = 0.5f;

    float               slowVolume = 0.0f;

    // The pool fields and "slowVolume".
    void                ReadFields(const platform::FieldReader& fields) override;

    void                SetEffect(float size);
    void                OnEnter(Character* target);
    void                OnExit(Character* target);

protected:
    void                InstallHandlers(SingleHitCollider& source) override;
};

}  // namespace game
