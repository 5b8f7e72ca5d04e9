/*
 * Hooks the hit volume's enter report, so that one contact both ends the rush through the AI's Hit
 * and knocks the character back.
 */
#include "stage/EnemyRuggerMan.h"

#include "combat/hit/HitCollider.h"
#include "platform/core/GameObject.h"
#include "stage/NpcAI.h"
#include "stage/NpcAttackController.h"

namespace game {

void EnemyRuggerMan::Start() {
    NpcShortrange::Start();
    if (NpcAttackController* controller = npcAttackController.Get()) {
        if (HitCollider* source = controller->Source()) {
            source->onEnter = HitCollider::Bind(*this, &EnemyRuggerMan::onBump);
        }
    }
}

void EnemyRuggerMan::onBump(Character* target) {
    // This comes before the target test because scenery, reported as null, must end the rush too.
    if (NpcAI* ai = npcAI.Get()) {
        ai->Hit();
    }
    if (!isDead && target != nullptr) {
        target->Knockback(GetTransform().Forward(), kBumpMoveLength, kBumpStunTime);
    }
}

}  // namespace game
