/*
 * Answers questions about one captured frame: where a world point lands on it, how many pixels
 * near a spot look like a colour under the scene's light, and how much of a widget or area has the
 * expected colour. The picture is fixed when the probe is made, while the camera, the widgets and
 * the last draw list are read at each call, so ask before the scene moves on. Expected colours
 * come from the draw data and the loaded styles and are matched to pixels channel by channel
 * within kTolerance.
 */
#include "app/tests/ScreenProbe.h"

#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace game {
namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// Alpha is ignored and the limit itself does not match, so a tolerance of 0 matches nothing.
bool Near(const Color& a, const Color& b, float tolerance) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

Color Times(const Color& a, const Color& b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

}  // namespace

ScreenProbe::ScreenProbe(platform::Image shot, platform::DesktopRenderSystem& renderSystem)
    : picture(std::move(shot)), renderer(renderSystem) {
    // DrawnColour looks up sprite colours in these styles, so they are loaded before any question
    // can be asked.
    styles.Load();
}

platform::Widget* ScreenProbe::WidgetNamed(std::string_view nameOrPath) {
    platform::GameObject* object = platform::GameObject::Find(nameOrPath);
    // A missing object, a hidden one and one without a widget all give null, so callers cannot
    // tell them apart.
    return object != nullptr && object->ActiveInHierarchy() ? object->GetComponent<platform::Widget>() : nullptr;
}

std::optional<Vector2> ScreenProbe::Project(const Vector3& world) const {
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) {
        return std::nullopt;
    }
    const Vector3 point = camera->WorldToScreenPoint(world);
    // A point behind the camera can still get x and y within the picture, hence the test on z. The
    // upper limits are exclusive, so a returned point always falls on a real pixel. Whether
    // something hides the point is not checked.
    if (point.z <= 0.0f || point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(picture.Width()) ||
        point.y >= static_cast<float>(picture.Height())) {
        return std::nullopt;
    }
    return Vector2(point.x, point.y);
}

float ScreenProbe::PixelsPerMetre(const Vector3& world) const {
    const platform::Camera* camera = platform::Camera::Main();
    if (camera == nullptr) {
        return 0.0f;
    }
    const Vector3 here = camera->WorldToScreenPoint(world);
    // The step goes along the camera's right, so it stays at the same depth and is not
    // foreshortened. Screen points (400, 300) and (448, 300) give 48.
    const Vector3 across = camera->WorldToScreenPoint(world + camera->GetTransform().Right());
    return Vector2(across.x - here.x, across.y - here.y).Magnitude();
}

std::vector<Color> ScreenProbe::MeshColours(const platform::GameObject& object) {
    platform::DrawList view;
    // The object gets a draw list of its own, so nothing else in the scene adds colours.
    view.BuildModelView(object.GetTransform(), platform::ModelView{}, 1.0f, renderer.Models());
    std::vector<Color> colours;
    const auto add = [&](const platform::MeshInstance& instance) {
        // Shades within the tolerance of one already kept are dropped, so the first one met stands
        // for them all.
        const auto same = [&](const Color& known) { return Near(known, instance.color, kTolerance); };
        if (std::none_of(colours.begin(), colours.end(), same)) {
            colours.push_back(instance.color);
        }
    };
    for (int shape = 0; shape < platform::kPrimitiveShapeCount; ++shape) {
        const auto type = static_cast<platform::PrimitiveType>(shape);
        std::for_each(view.Opaque(type).begin(), view.Opaque(type).end(), add);
        std::for_each(view.Transparent(type).begin(), view.Transparent(type).end(), add);
    }
    return colours;
}

Color ScreenProbe::Lit(const Color& base, float diffuse) const {
    const Color ambient = Times(base, platform::SceneRenderer::Ambient());
    // The light is that of the last frame drawn, so one must have been rendered. With a base of
    // 0.8, ambient 0.3, light 0.7 and diffuse 0.5, a channel is 0.24 + 0.28 = 0.52.
    const Color light = Times(base, renderer.LastDrawList().LightColor());
    return Color(ambient.r + light.r * diffuse, ambient.g + light.g * diffuse, ambient.b + light.b * diffuse, 1.0f);
}

// The lit colour is base x (ambient + light x diffuse) for a diffuse in 0..1: find the diffuse
// that comes closest to the pixel and see whether it is close enough.
bool ScreenProbe::LitLike(const Color& pixel, const Color& base) const {
    const Color ambient = Lit(base, 0.0f);
    const Color full = Lit(base, 1.0f);
    const Color light(full.r - ambient.r, full.g - ambient.g, full.b - ambient.b, 1.0f);
    const float along = light.r * light.r + light.g * light.g + light.b * light.b;
    // Projects the pixel's offset from the ambient colour onto the light's direction. With 0.2
    // ambient and 0.6 light in each channel, a pixel of 0.5 gives a diffuse of 0.5. A black base
    // reflects no light, and the guard avoids dividing zero by zero.
    const float diffuse = along > 1e-6f
                              ? std::clamp(((pixel.r - ambient.r) * light.r + (pixel.g - ambient.g) * light.g +
                                            (pixel.b - ambient.b) * light.b) / along, 0.0f, 1.0f)
                              : 0.0f;
    // The second test accepts a pixel that shows the base colour without any shading.
    return Near(pixel, Lit(base, diffuse), kTolerance) || Near(pixel, base, kTolerance);
}

int ScreenProbe::CountLit(const Vector2& centre, int radius, const std::vector<Color>& colours,
                          const std::vector<Color>& notColours) const {
    const auto litLikeAny = [this](const Color& pixel, const std::vector<Color>& bases) {
        return std::any_of(bases.begin(), bases.end(), [&](const Color& base) { return LitLike(pixel, base); });
    };
    int count = 0;
    const int cx = static_cast<int>(centre.x);
    const int cy = static_cast<int>(centre.y);
    // The area is a square of side 2 x radius + 1, so a radius of 3 looks at 49 pixels.
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const Color pixel = picture.PixelFromBottom(x, y);
            // A pixel that fits both lists is not counted. Empty colours give 0, and empty
            // notColours exclude nothing.
            count += litLikeAny(pixel, colours) && !litLikeAny(pixel, notColours) ? 1 : 0;
        }
    }
    return count;
}

float ScreenProbe::WidgetCoverage(const platform::Widget& widget, float part) {
    const platform::UIRoot* root = platform::UIRoot::ForObject(widget.GetGameObject());
    if (root == nullptr) {
        return 0.0f;
    }
    const std::array<Vector3, 4> corners = widget.WorldCorners();
    // Corners 0 and 2 are taken as bottom-left and top-right, which holds for a widget that is
    // upright on the screen.
    const Vector2 low = root->WorldToScreen(corners[0]);
    const Vector2 high = root->WorldToScreen(corners[2]);
    const Color drawn = DrawnColour(widget);
    // A few pixels in from the edges: outlines and rounded corners are not the fill colour.
    constexpr int kInset = 3;
    const int left = static_cast<int>(std::ceil(low.x)) + kInset;
    // part keeps only the left share of the width, as for a partly filled bar: from 100 to 300
    // with part 0.5, columns 103 to 196 are read.
    const int right = static_cast<int>(std::floor(low.x + (high.x - low.x) * part)) - kInset;
    const int bottom = static_cast<int>(std::ceil(low.y)) + kInset;
    const int top = static_cast<int>(std::floor(high.y)) - kInset;
    int matching = 0;
    int total = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            ++total;
            matching += Near(picture.PixelFromBottom(x, y), drawn, kTolerance) ? 1 : 0;
        }
    }
    // A widget too small to leave pixels inside the inset gives 0 instead of a division by zero.
    return total > 0 ? static_cast<float>(matching) / static_cast<float>(total) : 0.0f;
}

Color ScreenProbe::DrawnColour(const platform::Widget& widget) {
    // A sprite's tint multiplies the colour of its style; other widgets are expected in their own
    // colour.
    if (const auto* sprite = dynamic_cast<const platform::Sprite*>(&widget)) {
        return Times(styles.Find(sprite->spriteName).color, widget.color);
    }
    return widget.color;
}

int ScreenProbe::CountColour(const Vector2& low, const Vector2& high, const Color& colour) const {
    // Edges round inwards, so only whole pixels inside the area count: 10.2 to 20.8 covers columns
    // 11 to 19. Clamping keeps an area that hangs over the picture's edge within it.
    const int left = std::max(static_cast<int>(std::ceil(low.x)), 0);
    const int right = std::min(static_cast<int>(std::floor(high.x)), picture.Width());
    const int bottom = std::max(static_cast<int>(std::ceil(low.y)), 0);
    const int top = std::min(static_cast<int>(std::floor(high.y)), picture.Height());
    int matching = 0;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            matching += Near(picture.PixelFromBottom(x, y), colour, kTolerance) ? 1 : 0;
        }
    }
    return matching;
}

void ScreenProbe::Save(std::string_view fileName) const {
    const char* tmp = std::getenv("GAME_TEST_TMP");
    const std::filesystem::path folder(tmp != nullptr ? tmp : "/tmp");
    // An existing folder is left as it is, so repeated saves can share it.
    std::filesystem::create_directories(folder);
    picture.SavePng(folder / std::string(fileName));
}

}  // namespace game
