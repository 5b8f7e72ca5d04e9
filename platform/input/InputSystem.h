#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/input/DesktopStickSource.h"
#include "platform/input/InputSource.h"
#include "platform/input/InputState.h"
#include "platform/input/Touch.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The engine's input service: polls its source at the start of each frame and keeps that
// frame's snapshot, the touches made from the mouse, and the desktop sticks. Game code reads it
// through Input.
class InputSystem : public EngineSystem {
public:
    // Without a source nothing is ever pressed.
    explicit            InputSystem(std::unique_ptr<InputSource> source = nullptr);

    // The current engine's input system, or null.
    static InputSystem* Current();

    void                PollInput() override;

    const InputState&   State() const { return state; }
    const std::vector<Touch>& Touches() const { return touches; }
    DesktopStickSource& Sticks() { return sticks; }
    const DesktopStickSource& Sticks() const { return sticks; }
    InputSource*        Source() const { return source.get(); }
    // Where typed text is wanted, or nowhere; the source hears only of changes.
    void                SetTextInput(const std::optional<TextInputArea>& area);
    const std::optional<TextInputArea>& TextInput() const { return textInput; }

private:
    void                AddEdges(const InputState& previous);
    void                UpdateTouches();

    std::unique_ptr<InputSource> source;
    InputState          state;
    std::vector<Touch>  touches;
    DesktopStickSource  sticks;
    Vector2             touchPosition;
    bool                touchActive = false;
    std::optional<TextInputArea> textInput;
};

}  // namespace platform
