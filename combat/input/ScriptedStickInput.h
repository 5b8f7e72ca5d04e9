#pragma once

#include "combat/input/UIJoystick.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

#include <vector>

namespace game {

// Drives on-screen sticks without a screen: a held stick is pressed at its centre and dragged to
// centre + deflection x travel at every input poll, as a finger holding still would keep it;
// a released one gets the widget kit's release. Tests and the autopilot feed the sticks with it.
class ScriptedStickInput : public platform::EngineSystem {
public:
    // Holds the stick at this deflection (stick units: length 1 is full travel) from the next
    // input poll on, until released or held elsewhere.
    void                Hold(UIJoystick& stick, const platform::Vector2& deflection);
    void                Release(UIJoystick& stick);
    // Lets go of every stick at the next poll.
    void                ReleaseAll();

    void                PollInput() override;

private:
    struct Command {
        platform::Ref<UIJoystick> stick;
        platform::Vector2 deflection;
        bool            held = false;
    };

    Command&            CommandFor(UIJoystick& stick);

    std::vector<Command> commands;
};

}  // namespace game
