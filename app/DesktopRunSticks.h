#pragma once

#include "combat/input/ScriptedStickInput.h"
#include "platform/core/EngineSystem.h"

namespace game {

class UIJoystick;

// Hands the desktop's move and aim (keyboard, mouse, pad) to the scene's two on-screen sticks,
// holding each as a finger would: the move stick while a direction is given, the aim stick
// while firing. A stick it did not press (the mouse dragging it through the UI) is left alone.
// Add it after the front end, whose input it reads.
class DesktopRunSticks final : public platform::EngineSystem {
public:
    // The left stick steers a living player in a running game: it is not the pad's UI cursor then.
    static bool         PlayerSteers();

    void                PollInput() override;

private:
    // Holds or lets go of one stick; `held` remembers whether this feed is the one holding it.
    void                Feed(UIJoystick* stick, const platform::Vector2& deflection, bool& held);

    ScriptedStickInput  fingers;
    bool                moveHeld = false;
    bool                aimHeld = false;
};

}  // namespace game
