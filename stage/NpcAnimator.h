#pragma once

#include "combat/character/CharacterAnimator.h"

namespace game {

// The enemy's animation driver: feeds the run speed to the state machine every frame and gives
// the AI its two commands.
class NpcAnimator : public CharacterAnimator {
public:
    // The float "Move"; nothing until the driver knows its character.
    void                Move(float value);
    // The trigger "Attack".
    void                Attack();

protected:
    bool                WantsUpdate() const override { return true; }
    // "MoveSpeed" = the move-speed value x the character's move slow, unless it is dead.
    void                Update() override;
};

}  // namespace game
