#pragma once

#include "platform/core/Component.h"

namespace game {

// Marks the heavy-armour mech's template; the mech's behaviour lives in AlternativeCharacter and
// the swap in MechSwap.
class HeavyGunner : public platform::Component {
public:
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
