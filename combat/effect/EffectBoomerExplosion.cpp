/*
 * Slows a character through a pair of handlers, one for entering the pool and one for leaving it,
 * where the base class runs the pool itself.
 */
#include "combat/effect/EffectBoomerExplosion.h"

#include "combat/character/Character.h"
#include "combat/hit/SingleHitCollider.h"
#include "platform/assets/FieldReader.h"

namespace game {

void EffectBoomerExplosion::ReadFields(const platform::FieldReader& fields) {
    EffectGround::ReadFields(fields);
    fields.Read("slowVolume", slowVolume);
}

void EffectBoomerExplosion::InstallHandlers(SingleHitCollider& source) {
    source.onEnter = HitCollider::Bind(*this, &EffectBoomerExplosion::OnEnter);
    source.onExit = HitCollider::Bind(*this, &EffectBoomerExplosion::OnExit);
}

void EffectBoomerExplosion::SetEffect(float size) {
    StartPool(size);
}

void EffectBoomerExplosion::OnEnter(Character* target) {
    if (target == nullptr) {
        return;
    }
    // Matched by DebuffColliderExit in OnExit; the two calls must name the same debuff to stay a
    // pair.
    target->DebuffColliderEnter(Debuff::Slow);
    target->SetDebuff(Debuff::Slow, kSlowValue, 0.0f);
}

void EffectBoomerExplosion::OnExit(Character* target) {
    if (target != nullptr) {
        target->DebuffColliderExit(Debuff::Slow);
    }
}

}  // namespace game
