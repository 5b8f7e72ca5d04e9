/*
 * Turns pointer drags into a distance still to glide and pays it out frame by frame. AddDrag feeds
 * the momentum; Step returns a share of it and shrinks it by the same share. The static helpers
 * keep no state: one converts pixels to local units, the other finds the shift that puts a window
 * back over its content.
 */
#include "platform/ui/DragMotion.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIRoot.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kBuildUp = 0.02f;        // share of momentumAmount each drag step adds
constexpr float kRestDistance = 0.01f;   // below this the glide is over

// Once content is larger than the window, the window can stick out at one end at most, so the
// order of the two later tests does not matter. Window 0..100 over content 20..150 gives 20.
float AxisShift(float windowMin, float windowMax, float contentMin, float contentMax, bool alignMin) {
    if (contentMax - contentMin <= windowMax - windowMin) {
        return alignMin ? contentMin - windowMin : contentMax - windowMax;
    }
    if (windowMin < contentMin) {
        return contentMin - windowMin;
    }
    if (windowMax > contentMax) {
        return contentMax - windowMax;
    }
    return 0.0f;
}

}  // namespace

void DragMotion::AddDrag(const Vector3& offset) {
    // Halving the old value keeps the sum bounded: steady steps of 10 units at amount 35 add 7
    // each and level off at 14.
    momentum = momentum * 0.5f + offset * (momentumAmount * kBuildUp);
}

Vector3 DragMotion::Step(float deltaTime, bool pressed) {
    const float keep = std::exp(-kDamping * deltaTime);
    if (pressed) {
        momentum = momentum * keep;
        return Vector3::Zero();
    }
    // The move is exactly what the momentum loses, so the whole glide adds up to the same distance
    // at any frame rate. With keep at 0.86, a momentum of 14 moves 1.96 and leaves 12.04.
    const Vector3 move = momentum * (1.0f - keep);
    momentum = momentum * keep;
    if (momentum.Magnitude() < kRestDistance) {
        // Exponential decay never reaches zero by itself; without this cut IsGliding would stay
        // true and its callers would keep updating.
        momentum = Vector3::Zero();
    }
    return move;
}

Vector3 DragMotion::WindowShift(const Rect& window, const Rect& content, bool alongX, bool alongY) {
    return Vector3(alongX ? AxisShift(window.XMin(), window.XMax(), content.XMin(), content.XMax(), true) : 0.0f,
                   alongY ? AxisShift(window.YMin(), window.YMax(), content.YMin(), content.YMax(), false) : 0.0f, 0.0f);
}

Vector3 DragMotion::PixelsToLocal(const Transform& moved, const Vector2& pixels) {
    const UIRoot* root = UIRoot::ForObject(moved.GetGameObject());
    const float perPixel = root != nullptr ? root->PixelSizeAdjustment() : 1.0f;
    const Transform* parent = moved.Parent();
    // A local position is measured in the parent's space, so the parent's scale counts, not the
    // object's own. Ten pixels at 2 units per pixel under a parent scaled 0.5 become 40.
    const Vector3 scale = parent != nullptr ? parent->LossyScale() : Vector3::One();
    const auto divide = [](float value, float by) { return by != 0.0f ? value / by : value; };
    return Vector3(divide(pixels.x * perPixel, scale.x), divide(pixels.y * perPixel, scale.y), 0.0f);
}

}  // namespace platform
