#pragma once

#include "platform/math/Vector2.h"

#include <optional>
#include <string_view>

namespace platform {

// Drives the UI the way a player would, for tests and the autopilot. Objects are named by path
// ("Lobby/Popup/btAccept"). Presses go through the real touch routing, so something on top,
// a switched-off collider or the touch lock stops them just as it stops a finger.
class UiTestDriver {
public:
    // The driver presses with its own pointer so it never disturbs a test's own touches.
    static constexpr int kPointerId = 9;

    // Presses and releases over the object; true when the press reached it.
    static bool         Click(std::string_view path);
    // Click on an object that carries a Button; false (logged) for anything else.
    static bool         PressButton(std::string_view path);
    // Sets a toggle as code would (notifying its handlers); false when there is none.
    static bool         SetToggle(std::string_view path, bool value);
    // Selects a text field and types into it; a line break submits.
    static bool         Type(std::string_view path, std::string_view text);
    static bool         Submit(std::string_view path);
    // Presses over the object, moves by pixels in steps, releases.
    static bool         Drag(std::string_view path, const Vector2& pixels, int steps = 4);

    static void         PointerDown(const Vector2& screen);
    static void         PointerMove(const Vector2& screen);
    static void         PointerUp(const Vector2& screen);
    static void         BackKey();

    // The screen pixel over the middle of an object's touch area (or widget), if it has one.
    static std::optional<Vector2> ScreenPointOf(std::string_view path);
};

}  // namespace platform
