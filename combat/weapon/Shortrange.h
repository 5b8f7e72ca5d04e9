#pragma once

#include "combat/weapon/Weapon.h"

namespace game {

// The melee branch of the weapon family; no weapon of the game derives from it yet.
class Shortrange : public Weapon {};

}  // namespace game
