/*
 * Chooses each frame between striking, turning and holding aim, with two timers that slow with the
 * animation. A strike zeroes attackDelayTimeCheck and sets isAttakReady; once the hold has run
 * out, the flag clears and attackTimeCheck starts over. Strikes in reach are therefore at least
 * attackDelayTime plus attackTime apart.
 */
#include "stage/EnemyOfficerAI.h"

#include "platform/assets/FieldReader.h"
#include "platform/time/Time.h"
#include "stage/NpcAnimator.h"

namespace game {

void EnemyOfficerAI::ReadFields(const platform::FieldReader& fields) {
    NpcAI::ReadFields(fields);
    fields.Read("attackDelayTime", attackDelayTime);
}

void EnemyOfficerAI::Awake() {
    NpcAI::Awake();
    attackDelayTimeCheck = attackDelayTime;
}

bool EnemyOfficerAI::AIProcess() {
    const float reach = StoppingDistance();
    // Out of reach neither timer advances. Without an agent the reach is 0, so this test ends the
    // method every time.
    if (!(direction.SqrMagnitude() < reach * reach)) {
        return false;
    }
    const float step = platform::Time::DeltaTime();
    const float turn = step * attackAngleSpeed * AnimationSlow();
    attackTimeCheck += step * AnimationSlow();
    attackDelayTimeCheck += step * AnimationSlow();
    if (attackTimeCheck > attackTime && !isAttakReady) {
        if (NpcAnimator* animator = npcAnimator.Get()) {
            animator->Attack();
        }
        attackDelayTimeCheck = 0.0f;
        isAttakReady = true;
    } else if (attackDelayTimeCheck > attackDelayTime) {
        if (isAttakReady) {
            isAttakReady = false;
            attackTimeCheck = 0.0f;
        }
        TurnToTarget(turn);
    } else if (!isAttakReady) {
        TurnToTarget(turn);
    }
    return true;
}

}  // namespace game
