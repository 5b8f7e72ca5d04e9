#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/Rect.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

// The pad's cursor over the UI: it rests on one control at a time, among the controls a finger
// could press now (focusable, on the screen and on top at its middle, so a popup's dim or the
// touch lock hides what is behind it), moves to the nearest one in a direction and presses it
// through the same touch routing as a finger. When what it rests on goes away, it falls on the
// topmost control nearest the screen's middle.
class UIFocus {
public:
    enum class Direction { Up, Down, Left, Right };

    static constexpr int kPointerId = 8;

    // The controls that can take the focus now.
    static std::vector<GameObject*> Candidates();
    // The control the focus rests on, made valid first; none when nothing can take it.
    static GameObject*  Current();
    // Where the focus goes from a control in a direction: the nearest candidate that way,
    // straight ahead counting more than off to the side; none at an edge.
    static GameObject*  Neighbour(const GameObject& from, Direction direction);
    static void         Move(Direction direction);
    static void         Focus(GameObject& object);
    // Presses and releases the focused control; false when there is none.
    static bool         Press();
    // Presses the object when a finger could; false (and the focus left alone) when not.
    static bool         PressIfReachable(std::string_view path);

    // Shown while the pad drives the UI; the mouse hides it again.
    static void         SetShown(bool shown);
    static bool         Shown();
    // The focused control's touch area on the screen, in pixels, while shown.
    static std::optional<Rect> ShownRect();
    static void         Reset();

    static std::optional<Vector2> ScreenCentre(const GameObject& object);
};

}  // namespace platform
