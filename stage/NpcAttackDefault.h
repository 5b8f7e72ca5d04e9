#pragma once

#include "stage/NpcAttackController.h"

namespace platform {
class Collider;
}

namespace game {

// The usual attack volume: its collider is switched on for the swing and off after it.
class NpcAttackDefault final : public NpcAttackController {
public:
    platform::Ref<platform::Collider> collider;

    void                Attack() override;
    void                Stop() override;

protected:
    void                Awake() override;
};

}  // namespace game
