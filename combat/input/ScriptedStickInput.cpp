/*
 * Keeps one command per stick and plays them all at each input poll. Hold and Release just record
 * what is wanted; PollInput presses, drags or releases the widget, then drops finished commands.
 */
#include "combat/input/ScriptedStickInput.h"

#include <algorithm>

namespace game {

ScriptedStickInput::Command& ScriptedStickInput::CommandFor(UIJoystick& stick) {
    for (Command& command : commands) {
        if (command.stick.Get() == &stick) {
            return command;
        }
    }
    return commands.emplace_back(Command{platform::Ref<UIJoystick>(stick), {}, false});
}

void ScriptedStickInput::Hold(UIJoystick& stick, const platform::Vector2& deflection) {
    Command& command = CommandFor(stick);
    command.deflection = deflection;
    command.held = true;
}

void ScriptedStickInput::Release(UIJoystick& stick) {
    // An unknown stick gets a command too, so the next poll also ends a press made by other means.
    CommandFor(stick).held = false;
}

void ScriptedStickInput::ReleaseAll() {
    for (Command& command : commands) {
        command.held = false;
    }
}

void ScriptedStickInput::PollInput() {
    for (Command& command : commands) {
        UIJoystick* stick = command.stick.Get();
        if (stick == nullptr) {
            continue;
        }
        const platform::Vector2 centre{stick->standardPos.x, stick->standardPos.y};
        if (!command.held) {
            if (stick->IsPressed()) {
                stick->Release();
            }
            continue;
        }
        if (!stick->IsPressed()) {
            stick->Press(centre);
        }
        // With centre (2, 1), deflection (0.5, 0) and radius 4, the drag goes to (4, 1).
        stick->Drag(centre + command.deflection * stick->targetStickRadius());
    }
    // Released commands are erased only after the loop has acted on them.
    std::erase_if(commands, [](const Command& command) { return !command.held || !command.stick; });
}

}  // namespace game
