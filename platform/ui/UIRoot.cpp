/*
 * Converts between screen pixels and the units of a UI tree. ActiveHeight turns the design size
 * and fit flags into the units that span the screen's height; the width, the pixel ratio and both
 * point conversions derive from it on each call, so a resized screen needs no update. One ratio
 * serves both axes. The screen's width and height are divisors and must be above zero.
 */
#include "platform/ui/UIRoot.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/core/Screen.h"

#include <algorithm>

namespace platform {

int UIRoot::ActiveHeight() const {
    const float screenWidth = static_cast<float>(Screen::Width());
    const float screenHeight = static_cast<float>(Screen::Height());
    const float screenAspect = screenWidth / screenHeight;
    // At least 1, so a zero or negative design size still gives a positive one.
    const float width = static_cast<float>(std::max(manualWidth, 1));
    const float height = static_cast<float>(std::max(manualHeight, 1));
    // On a 1024 by 768 screen a design 1280 wide needs 1280 / 1.333 = 960 units of height. With
    // both fits and a design height of 720, the larger 960 wins.
    const float heightForWidth = width / screenAspect;
    if (fitWidth && fitHeight) {
        // Whichever fit shows the whole design.
        return Mathf::RoundToInt(std::max(height, heightForWidth));
    }
    if (fitWidth) {
        return Mathf::RoundToInt(heightForWidth);
    }
    if (fitHeight) {
        return Mathf::RoundToInt(height);
    }
    return Screen::Height();
}

float UIRoot::ActiveWidth() const {
    return static_cast<float>(ActiveHeight()) * static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

float UIRoot::PixelSizeAdjustment() const {
    return static_cast<float>(ActiveHeight()) / static_cast<float>(Screen::Height());
}

Vector3 UIRoot::ScreenToWorld(const Vector2& screen) const {
    const Vector2 half(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f);
    // With 720 units on a screen 1440 pixels high the ratio is 0.5, so a pixel 100 right of the
    // middle lies 50 units right of the root.
    const Vector2 local = (screen - half) * PixelSizeAdjustment();
    return GetTransform().TransformPoint(Vector3(local.x, local.y, 0.0f));
}

Vector2 UIRoot::WorldToScreen(const Vector3& world) const {
    const Vector3 local = GetTransform().InverseTransformPoint(world);
    const Vector2 half(static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f);
    // Undoes ScreenToWorld in reverse order; depth within the tree is dropped.
    return Vector2(local.x, local.y) / PixelSizeAdjustment() + half;
}

Rect UIRoot::LocalScreenRect() const {
    const float width = ActiveWidth();
    const float height = static_cast<float>(ActiveHeight());
    return Rect(-width * 0.5f, -height * 0.5f, width, height);
}

UIRoot* UIRoot::ForObject(const GameObject& object) {
    if (UIRoot* above = object.GetComponentInParent<UIRoot>()) {
        return above;
    }
    return First();
}

UIRoot* UIRoot::First() {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr) {
        return nullptr;
    }
    // The active scene's root wins over a persistent one.
    if (UIRoot* found = engine->ActiveScene().FindObjectOfType<UIRoot>()) {
        return found;
    }
    return engine->PersistentScene().FindObjectOfType<UIRoot>();
}

void UIRoot::ReadFields(const FieldReader& fields) {
    fields.Read("fitWidth", fitWidth);
    fields.Read("fitHeight", fitHeight);
    fields.Read("manualWidth", manualWidth);
    fields.Read("manualHeight", manualHeight);
}

}  // namespace platform
