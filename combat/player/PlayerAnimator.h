#pragma once

#include "combat/character/CharacterAnimator.h"
#include "platform/core/Ref.h"

#include <string_view>

namespace platform {
class AudioSource;
}

namespace game {

// The player's animation driver: walking direction and speed, firing, attack speed, revival, the
// looping footsteps, and the animation controller each weapon names.
class PlayerAnimator : public CharacterAnimator {
public:
    static constexpr const char* kFootstepSound = "Player_Run";

    float               moveSoundOffset = 0.9f;
    float               moveValue = 0.0f;      // last absolute walking deflection
    float               attackSpeed = 1.0f;

    // The controller of that name from the asset registry; a missing one is logged and the
    // current one kept.
    void                SetAnimatorController(std::string_view name);
    // "Move" -1, 0 or 1 by the sign; the footsteps play exactly while it is not 0.
    void                Move(float val);
    void                Attack(bool isAttack);
    void                Reload(bool b);
    void                AttackSpeed(float speed) { attackSpeed = speed; }
    void                Revival();

    platform::AudioSource* Footsteps() const { return footsteps.Get(); }
    float               MoveSpeedMultiplier() const { return moveSpeed; }

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Awake() override;
    void                Update() override;
    bool                WantsUpdate() const override { return true; }

private:
    float               OwnerMoveSlow() const;

    platform::Ref<platform::AudioSource> footsteps;
};

}  // namespace game
