/*
 * Runs the bomber's two ways to explode, both ending in DeadEffect, where isExploded lets only the
 * first call through. An attack event makes the hit volume live and explodes at once; a kill marks
 * the bomber dead and waits for DeadEvent or the timeout, whichever comes first.
 */
#include "stage/NpcExplosion.h"

#include "combat/character/CharacterParts.h"
#include "combat/effect/EffectBoomerExplosion.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "stage/NpcAnimator.h"
#include "stage/NpcAttackController.h"

namespace game {

void NpcExplosion::ReadFields(const platform::FieldReader& fields) {
    NpcCharacter::ReadFields(fields);
    fields.Read("npcAttackController", npcAttackController);
    fields.Read("fragment", fragment);
    fields.Read("explosionSound", explosionSound);
}

void NpcExplosion::Start() {
    if (NpcAttackController* controller = npcAttackController.Get()) {
        TakeHitsFrom(controller->Source());
    }
}

void NpcExplosion::AttackStart() {
    // A bomber killed while its attack animation was still running must not set off the hit
    // volume.
    if (isDead) {
        return;
    }
    NpcCharacter::AttackStart();
    if (NpcAttackController* controller = npcAttackController.Get()) {
        controller->Attack();
    }
    DeadEffect();
    StartCoroutine(EndBlast());
}

platform::Routine NpcExplosion::EndBlast() {
    co_await platform::WaitForSeconds{kBlastTime};
    if (NpcAttackController* controller = npcAttackController.Get()) {
        controller->ColliderDisable();
    }
}

void NpcExplosion::Dead() {
    isDead = true;
    // With health left, no death animation is started here, and unless a dead event comes the
    // timer alone brings the explosion.
    if (Health <= 0) {
        if (NpcAnimator* animator = npcAnimator.Get()) {
            animator->Dead();
        }
    }
    StartCoroutine(ExplodeUnlessDeadEvent());
}

platform::Routine NpcExplosion::ExplodeUnlessDeadEvent() {
    co_await platform::WaitForSeconds{kDeadEventTimeout};
    DeadEffect();
}

void NpcExplosion::DeadEvent(int) {
    DeadEffect();
}

void NpcExplosion::DeadEffect() {
    if (isExploded) {
        return;
    }
    isExploded = true;
    isDead = true;
    // Calls the base directly, past NpcCharacter::Dead, which would also roll for a drop.
    Character::Dead();
    PlaySound(explosionSound);
    if (CharacterParts* parts = Parts()) {
        parts->RendererDisable();
    }
    PlayDeadEffect();
    ReportDeath();
    MakePool();
}

void NpcExplosion::MakePool() const {
    EffectBoomerExplosion* pool = CustomMathf::Spawn<EffectBoomerExplosion>(fragment);
    if (pool == nullptr) {
        return;
    }
    platform::Transform& placement = pool->GetTransform();
    const platform::Vector3 at = GetTransform().Position();
    // Follows the bomber only in x and z, keeping the height the pool was spawned with.
    placement.SetPosition({at.x, placement.Position().y, at.z});
    pool->SetEffect(kPoolSize);
}

}  // namespace game
