#pragma once

#include "combat/skill/PlayerSkill.h"

namespace game {

// The heavy-armour skill on the mech's template, which bears the same name: it carries the
// skill's values; the mech's behaviour lives in AlternativeCharacter and the swap in MechSwap.
class HeavyGunner : public PlayerSkill {
public:
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
