#pragma once

#include "combat/player/PlayerCharacter.h"
#include "platform/core/Ref.h"

namespace game {

class PlayerSkill;

// The heavy-armour mech with its minigun, standing in for the player during the minigun skill
// and the crystal and video revivals. It takes no damage, gets no abilities (so it never heats
// up) and is otherwise driven like the player.
class AlternativeCharacter : public PlayerCharacter {
public:
    static constexpr int kMinigunDamage = 200;

    platform::Ref<PlayerCharacter> targetPlayerCharacter;
    // The skill on the mech's own object.
    platform::Ref<PlayerSkill> playerSkill;

    // Binds the mech to the player it replaces, takes its skill and arms the minigun on its own
    // template.
    void                SetTargetPlayerCharacter(PlayerCharacter& target);

    using Character::Hit;
    void                Hit(int damage, bool isCritical, bool isAnim) override;
    void                Dead() override;

protected:
    void                Start() override;
    void                OnDestroy() override;
};

}  // namespace game
