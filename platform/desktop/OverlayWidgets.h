#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Color.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Button;
class GameObject;
class Label;
class Sprite;
class Transform;

// Builds the widgets of the desktop's own screens (the SDKs' views) in UI units, under a parent
// in the front end's overlay tree.
class OverlayWidgets {
public:
    static constexpr int kBackdropSize = 4096;  // wider than any screen's UI

                        OverlayWidgets() = delete;

    static GameObject&  Node(Transform& parent, std::string name, float x, float y);
    static Sprite&      AddSprite(Transform& parent, std::string name, std::string_view look, float x, float y, int width,
                                  int height, int depth, const Color& color = Color::White());
    static Label&       AddLabel(Transform& parent, std::string name, std::string_view text, float x, float y, int fontSize,
                                 int depth, const Color& color = Color::White());
    // A sprite with a caption that runs the handler when clicked.
    static Button&      AddButton(Transform& parent, std::string name, std::string_view look, std::string_view caption, float x,
                                  float y, int width, int height, int depth, std::function<void()> onClick);
    // Takes a view off the screen at once, so it is not drawn for the rest of the frame.
    static void         Remove(Ref<GameObject>& view);
    // A screen-wide sprite that takes every touch, so nothing under the view is pressed.
    static Sprite&      AddBackdrop(Transform& parent, const Color& color, int depth);
};

}  // namespace platform
