/*
 * Throws a lob from the shoot point to the target's position at that moment, and turns both its
 * landing and the thrower's death into an acid pool through MakePool.
 */
#include "stage/NpcProjectiles.h"

#include "combat/character/Character.h"
#include "combat/effect/EffectAciderGround.h"
#include "combat/effect/ProjectileParabolaController.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "stage/NpcAI.h"

namespace game {

void NpcProjectiles::ReadFields(const platform::FieldReader& fields) {
    NpcRanged::ReadFields(fields);
    fields.Read("fragment", fragment);
    fields.Read("projectile", projectile);
}

void NpcProjectiles::AttackStart() {
    NpcRanged::AttackStart();
    ProjectileParabolaController* lob = CustomMathf::Spawn<ProjectileParabolaController>(projectile);
    if (lob == nullptr) {
        return;
    }
    const NpcAI* ai = npcAI.Get();
    const Character* target = ai != nullptr ? ai->targetCharacter.Get() : nullptr;
    lob->startPoint = ShootPosition();
    // Without an AI or a target the lob comes down at the thrower's own position.
    lob->endPoint = target != nullptr ? target->GetTransform().Position() : GetTransform().Position();
    lob->GetTransform().SetPosition(lob->startPoint);
    // Captures copies instead of this, because the lob can outlast the thrower; the damage is
    // fixed at the moment of the throw.
    lob->onFinish = [pool = fragment, poolDamage = damage](const platform::Vector3& p) { MakePool(pool, p, poolDamage); };
}

void NpcProjectiles::ProjectileFinish(const platform::Vector3& p) {
    MakePool(fragment, p, damage);
}

void NpcProjectiles::MakePool(const platform::PrefabRef& pool, const platform::Vector3& p, int poolDamage) {
    if (EffectAciderGround* acid = CustomMathf::Spawn<EffectAciderGround>(pool, p, platform::Quaternion::Identity())) {
        acid->SetEffect(kPoolSize, poolDamage);
    }
}

void NpcProjectiles::Dead() {
    NpcRanged::Dead();
    const platform::Vector3 at = GetTransform().Position();
    // The pool's height is the constant 0.1, whatever the body's own y.
    ProjectileFinish({at.x, kDeathPoolHeight, at.z});
}

}  // namespace game
