/*
 * Rolls one variant number each for attack, move, hit and death when the AI is initialized and
 * hands them to the animator; without an animator nothing is rolled.
 */
#include "stage/EnemyDefaultAI.h"

#include "platform/base/Random.h"
#include "stage/NpcAnimator.h"

namespace game {

void EnemyDefaultAI::Initialize() {
    NpcAnimator* animator = npcAnimator.Get();
    if (animator == nullptr) {
        return;
    }
    const CharacterAnimator::HashIds& ids = CharacterAnimator::hashIds;
    animator->AnimType(ids.AttackType, platform::Random::Range(0, 2));
    animator->AnimType(ids.MoveType, platform::Random::Range(0, 3));
    animator->AnimType(ids.HitType, platform::Random::Range(0, 2));
    animator->AnimType(ids.DeadType, platform::Random::Range(0, 2));
}

}  // namespace game
