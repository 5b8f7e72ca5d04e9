#pragma once

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace game {

// An old end-of-run path kept for test scenes: after a pause the fade covers the screen and the
// lobby loads. The game's death flow goes through the death callback instead.
class PlayerDead : public platform::Component {
public:
    static constexpr int   kLobbyBuildIndex = 0;
    static constexpr float kFadeTime = 0.5f;

    float               resetTime = 5.0f;

    void                Player_Dead();
    // "Lobby", sent by the fade once the screen is covered.
    void                Lobby();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Routine   WaitAndFade();
};

}  // namespace game
