#pragma once

#include "combat/weapon/Squirt.h"

namespace game {

// A stream weapon whose bolts set the struck characters freezing.
class IceThrower final : public Squirt {
public:
    void                OnHit(HitCollider& hitCollider, Character& target, int penetrationCount) override;
};

}  // namespace game
