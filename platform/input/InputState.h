#pragma once

#include "platform/input/GamepadState.h"
#include "platform/input/Key.h"
#include "platform/input/TextEdit.h"
#include "platform/math/Vector2.h"

#include <bitset>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kMouseButtonCount = 3;     // left, right, middle

// What the devices say at one frame's input poll. Held keys and buttons are levels; the pressed
// and released sets also keep presses shorter than a frame, so a tap is never lost.
struct InputState {
    std::bitset<kKeyCount> keys;
    std::bitset<kKeyCount> keysPressed;
    std::bitset<kKeyCount> keysReleased;
    Vector2             mousePosition;          // pixels from the bottom-left corner
    bool                mouseInWindow = false;
    std::bitset<kMouseButtonCount> mouseButtons;
    std::bitset<kMouseButtonCount> mousePressed;
    std::bitset<kMouseButtonCount> mouseReleased;
    Vector2             mouseScroll;            // wheel steps this frame, +y away from the user
    GamepadState        gamepad;
    std::bitset<kGamepadButtonCount> gamepadPressed;
    std::bitset<kGamepadButtonCount> gamepadReleased;
    // Typing while a text field wants it: what was typed and the editing keys, in order (held
    // keys repeat), and the text the input method is still composing, with its cursor (in
    // characters), until it commits it as typing.
    std::vector<TextEdit> textEdits;
    std::string         composition;
    int                 compositionCursor = 0;

    bool                Key(platform::Key key) const { return keys.test(static_cast<std::size_t>(key)); }
    // Clears what belongs to one frame only, keeping the levels.
    void                BeginFrame() {
                            keysPressed.reset();
                            keysReleased.reset();
                            mousePressed.reset();
                            mouseReleased.reset();
                            mouseScroll = Vector2::Zero();
                            gamepadPressed.reset();
                            gamepadReleased.reset();
                            textEdits.clear();
                        }
};

}  // namespace platform
