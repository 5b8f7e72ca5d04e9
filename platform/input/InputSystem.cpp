/*
 * Turns one poll into the frame's snapshot: levels carry over from the last frame, the source
 * applies its changes, presses and releases are added by comparison with the frame before, and
 * touches and sticks are then worked out from the finished state. SetTextInput stands outside the
 * poll and tells the source only of changes.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Engine.h"

namespace platform {

InputSystem::InputSystem(std::unique_ptr<InputSource> inputSource) : source(std::move(inputSource)) {
    touches.reserve(1);
}

InputSystem* InputSystem::Current() {
    Engine* engine = Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<InputSystem>() : nullptr;
}

void InputSystem::PollInput() {
    // Copied before the source writes, since AddEdges needs the old levels.
    const InputState previous = state;
    state.BeginFrame();
    if (source) {
        source->Poll(state);
    }
    AddEdges(previous);
    UpdateTouches();
    sticks.Update(state);
}

void InputSystem::SetTextInput(const std::optional<TextInputArea>& area) {
    if (area == textInput) {
        return;
    }
    textInput = area;
    if (!source) {
        return;
    }
    if (area) {
        source->StartTextInput(*area);
    } else {
        source->StopTextInput();
    }
}

// Adding with |= keeps the marks the source set itself: a key tapped within one frame is up in
// both snapshots, so the comparison alone would miss it.
void InputSystem::AddEdges(const InputState& previous) {
    // A source that only reports levels still gets its presses and releases.
    state.keysPressed |= state.keys & ~previous.keys;
    state.keysReleased |= previous.keys & ~state.keys;
    state.mousePressed |= state.mouseButtons & ~previous.mouseButtons;
    state.mouseReleased |= previous.mouseButtons & ~state.mouseButtons;
    state.gamepadPressed |= state.gamepad.buttons & ~previous.gamepad.buttons;
    state.gamepadReleased |= previous.gamepad.buttons & ~state.gamepad.buttons;
}

void InputSystem::UpdateTouches() {
    touches.clear();
    const bool held = state.mouseButtons.any();
    const Vector2 position = state.mousePosition;
    if (touchActive) {
        const Vector2 delta = position - touchPosition;
        // Release wins over movement: a finger that moves and lifts in one frame is Ended, with
        // its last delta.
        const TouchPhase phase = !held ? TouchPhase::Ended
                                       : (delta == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved);
        touches.push_back(Touch{0, position, delta, phase});
        touchActive = held;
    } else if (held || state.mousePressed.any()) {
        // A click shorter than a frame begins now and ends next frame, so it still counts.
        touches.push_back(Touch{0, position, Vector2::Zero(), TouchPhase::Began});
        touchActive = true;
    }
    touchPosition = position;
}

}  // namespace platform
