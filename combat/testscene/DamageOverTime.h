#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class Character;

// Carries a bullet's damage-over-time settings and keeps its tick timer, but deals no damage:
// nothing in the game reads it.
class DamageOverTime : public platform::Component {
public:
    static constexpr float kDefaultBetweenTime = 1.0f;

    void                Setting(Character* character, int damage, float betweenTime = kDefaultBetweenTime);
    // Restarts the lifetime of the bullet mover on this object.
    void                Reset();

    Character*          Target() const { return target.Get(); }
    int                 Damage() const { return damage; }
    float               BetweenTime() const { return betweenTime; }
    float               Elapsed() const { return elapsed; }

protected:
    void                Update() override;

private:
    platform::Ref<Character> target;
    int                 damage = 0;
    float               betweenTime = kDefaultBetweenTime;
    float               elapsed = 0.0f;
};

}  // namespace game
