/*
 * Holds the settings given for a target and runs a timer that wraps at the interval. Without a
 * target the timer stands still and keeps its value.
 */
#include "combat/testscene/DamageOverTime.h"

#include "combat/character/Character.h"
#include "combat/weapon/BulletController.h"
#include "platform/time/Time.h"

namespace game {

void DamageOverTime::Setting(Character* character, const int damageValue, const float interval) {
    target = platform::Ref<Character>(character);
    damage = damageValue;
    betweenTime = interval;
}

void DamageOverTime::Reset() {
    if (BulletController* mover = GetComponent<BulletController>()) {
        mover->Reset();
    }
}

void DamageOverTime::Update() {
    if (!target) {
        return;
    }
    elapsed += platform::Time::DeltaTime();
    if (elapsed >= betweenTime) {
        // The excess is dropped, not carried over: with 0.3 s frames and a 1 s interval the timer
        // wraps at 1.2 s.
        elapsed = 0.0f;
    }
}

}  // namespace game
