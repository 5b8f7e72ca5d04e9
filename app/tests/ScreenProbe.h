#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/Image.h"
#include "platform/desktop/SpriteStyleTable.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <string_view>
#include <vector>

namespace platform {
class DesktopRenderSystem;
class Widget;
}  // namespace platform

namespace game {

// What a test reads off a desktop frame: the objects it shows, found by tag, type or widget
// name; where the scene's camera or the UI puts them on the picture; and how many pixels there
// have their colours, lit as the renderer lights them.
class ScreenProbe {
public:
    static constexpr float kTolerance = 0.09f;  // per channel, for the picture's rounding and blending

                        ScreenProbe(platform::Image picture, platform::DesktopRenderSystem& renderer);

    static platform::GameObject* ByTag(std::string_view tag) { return platform::GameObject::FindWithTag(tag); }
    template <typename T>
    static T*           ByType() { return platform::Engine::Current().ActiveScene().FindObjectOfType<T>(); }
    // An active object of the loaded scenes' UI, by name or path, with a widget on it.
    static platform::Widget* WidgetNamed(std::string_view nameOrPath);

    // The pixel a world point lands on through the main camera; none behind it or off the picture.
    std::optional<platform::Vector2> Project(const platform::Vector3& world) const;
    // How many pixels a metre at that point spans across the picture.
    float               PixelsPerMetre(const platform::Vector3& world) const;
    // The colours the renderer gives the meshes at and under an object, before light.
    std::vector<platform::Color> MeshColours(const platform::GameObject& object);
    // Pixels of a square (half side `radius`) about a point that show one of the colours under
    // the scene's light at some angle, and none of the other colours (the arena's, say) at any.
    int                 CountLit(const platform::Vector2& centre, int radius, const std::vector<platform::Color>& colours,
                                 const std::vector<platform::Color>& notColours = {}) const;
    // The share of a widget's rectangle on the screen (its left `part` only, for a bar's fill)
    // that shows its drawn colour: the sprite's look tinted by the widget's colour.
    float               WidgetCoverage(const platform::Widget& widget, float part = 1.0f);
    // The colour a widget is drawn in: a sprite's look tinted by the widget's colour.
    platform::Color     DrawnColour(const platform::Widget& widget);
    // Pixels of the screen rectangle from low to high (pixels from the bottom-left, clipped to
    // the picture) that show the colour.
    int                 CountColour(const platform::Vector2& low, const platform::Vector2& high,
                                    const platform::Color& colour) const;

    const platform::Image& Picture() const { return picture; }
    // Into the test's scratch folder, for a person to look at when a check fails.
    void                Save(std::string_view fileName) const;

private:
    platform::Color     Lit(const platform::Color& base, float diffuse) const;
    bool                LitLike(const platform::Color& pixel, const platform::Color& base) const;

    platform::Image     picture;
    platform::DesktopRenderSystem& renderer;
    platform::SpriteStyleTable styles;
};

}  // namespace game
