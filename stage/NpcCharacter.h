#pragma once

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"

namespace game {

struct NpcAbility;

// The abstract enemy: a Character with the record of its kind. The enemy variants derive from
// it; so far it carries what the wave director's queries read.
class NpcCharacter : public Character {
public:
    // The table's record of the enemy's kind, shared by every enemy of that kind.
    NpcAbility*         ability = nullptr;
};

}  // namespace game
