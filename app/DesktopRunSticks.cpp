/*
 * Each poll reads the desktop's move and aim and passes them through Feed to scripted fingers on
 * the on-screen sticks. The two held flags carry ownership from one poll to the next.
 */
#include "app/DesktopRunSticks.h"

#include "combat/input/JoystickController.h"
#include "combat/player/PlayerCharacter.h"
#include "platform/input/InputSystem.h"
#include "platform/time/Time.h"

namespace game {

bool DesktopRunSticks::PlayerSteers() {
    const JoystickController* hub = JoystickController::Instance();
    const PlayerCharacter* player = hub != nullptr ? hub->playerCharacter.Get() : nullptr;
    // A player can only have come from a hub, so the first test also guards the use of hub.
    return player != nullptr && !player->isDead && !hub->isPause && platform::Time::TimeScale() > 0.0f;
}

void DesktopRunSticks::PollInput() {
    platform::InputSystem* input = platform::InputSystem::Current();
    JoystickController* hub = JoystickController::Instance();
    if (input == nullptr || hub == nullptr) {
        moveHeld = aimHeld = false;
        return;
    }
    platform::DesktopStickSource& sticks = input->Sticks();
    // The mouse aims from the body in play (the player, or the mech while it is out).
    if (PlayerCharacter* player = hub->playerCharacter.Get()) {
        // Set before the aim is read below, so it is measured from the current body.
        sticks.SetPlayer(platform::Ref<platform::Transform>(player->GetTransform()));
    }
    Feed(hub->moveJoystick.Get(), sticks.Move(), moveHeld);
    // Without fire held the deflection is zero, which Feed takes as letting go.
    Feed(hub->directionJoystick.Get(), sticks.FireHeld() ? sticks.Aim() : platform::Vector2::Zero(), aimHeld);
    fingers.PollInput();
}

void DesktopRunSticks::Feed(UIJoystick* stick, const platform::Vector2& deflection, bool& held) {
    if (stick == nullptr) {
        held = false;
        return;
    }
    if (deflection != platform::Vector2::Zero()) {
        // Starts only on a stick nobody presses, but keeps updating one this feed already holds.
        if (held || !stick->IsPressed()) {
            fingers.Hold(*stick, deflection);
            held = true;
        }
    } else if (held) {
        fingers.Release(*stick);
        held = false;
    }
}

}  // namespace game
