/*
 * Poisons characters standing in the pool: the handler bound by InstallHandlers passes on the
 * damage that SetEffect stored.
 */
#include "combat/effect/EffectAciderGround.h"

#include "combat/character/Character.h"
#include "combat/hit/SingleHitCollider.h"
#include "foundation/resource/ResourceMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/UISoundPlayer.h"

namespace game {

void EffectAciderGround::ReadFields(const platform::FieldReader& fields) {
    EffectGround::ReadFields(fields);
    fields.Read("crowdcontrolId", crowdcontrolId);
}

void EffectAciderGround::InstallHandlers(SingleHitCollider& source) {
    source.onStay = HitCollider::Bind(*this, &EffectAciderGround::OnStay);
}

void EffectAciderGround::SetEffect(float size, int poisonDamage) {
    // Stored before StartPool turns the sphere on, so the first contact already carries this
    // pool's damage.
    damage = poisonDamage;
    // Without the sound the pool still starts, only silently.
    if (const auto melt = ResourceMgr::GetSound("Ingame_acider_melt")) {
        platform::UISoundPlayer::Play(melt);
    }
    StartPool(size);
}

void EffectAciderGround::OnStay(Character* target) {
    if (target != nullptr) {
        target->SetDebuff(Debuff::Poison, static_cast<float>(damage), 0.0f);
    }
}

}  // namespace game
