/*
 * Turns an object's path into a screen point and feeds pointer events to UICamera under one fixed
 * pointer id. Click and Drag press by position, so whatever lies on top at that point takes the
 * press, and they report whether the raycast there hit the named object. SetToggle, Type and
 * Submit call the component directly instead, so nothing lying over it can stop them.
 */
#include "platform/ui/UiTestDriver.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"

namespace platform {
namespace {

// Logs on failure, so the callers just return false without a message of their own.
template <typename T>
T* Find(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    T* found = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (found == nullptr) {
        Log::Errorf("UI driver: no active '{}' with the wanted component", path);
    }
    return found;
}

}  // namespace

std::optional<Vector2> UiTestDriver::ScreenPointOf(std::string_view path) {
    GameObject* object = GameObject::Find(path);
    if (object == nullptr) {
        return std::nullopt;
    }
    const UIRoot* root = UIRoot::ForObject(*object);
    Vector3 world;
    if (const BoxCollider2D* collider = object->GetComponent<BoxCollider2D>()) {
        // The collider comes before the widget because it is what a touch hits, and its centre may
        // lie away from the object's own position.
        const Vector2 center = collider->LocalRect().Center();
        world = object->GetTransform().TransformPoint(Vector3(center.x, center.y, 0.0f));
    } else if (const Widget* widget = object->GetComponent<Widget>()) {
        world = widget->WorldCenter();
    } else {
        return std::nullopt;
    }
    // Without a UIRoot there is no conversion to make, so world x and y are taken as pixels.
    return root != nullptr ? root->WorldToScreen(world) : Vector2(world.x, world.y);
}

bool UiTestDriver::Click(std::string_view path) {
    const std::optional<Vector2> point = ScreenPointOf(path);
    if (!point) {
        Log::Errorf("UI driver: '{}' is not an active touchable object", path);
        return false;
    }
    GameObject* target = GameObject::Find(path);
    // Asked before the press, because the click's handlers may move, hide or cover the target. The
    // events are sent even when the answer is false, so a covering object really receives them.
    const bool reaches = UICamera::Raycast(*point) == target;
    UICamera::PointerDown(*point, kPointerId);
    UICamera::PointerUp(*point, kPointerId);
    return reaches;
}

bool UiTestDriver::PressButton(std::string_view path) {
    return Find<Button>(path) != nullptr && Click(path);
}

bool UiTestDriver::SetToggle(std::string_view path, bool value) {
    Toggle* toggle = Find<Toggle>(path);
    if (toggle == nullptr) {
        return false;
    }
    toggle->SetValue(value);
    return true;
}

bool UiTestDriver::Type(std::string_view path, std::string_view text) {
    UIInput* input = Find<UIInput>(path);
    if (input == nullptr) {
        return false;
    }
    input->SetSelected(true);
    input->Insert(text);
    return true;
}

bool UiTestDriver::Submit(std::string_view path) {
    UIInput* input = Find<UIInput>(path);
    if (input == nullptr) {
        return false;
    }
    input->Submit();
    return true;
}

bool UiTestDriver::Drag(std::string_view path, const Vector2& pixels, int steps) {
    const std::optional<Vector2> start = ScreenPointOf(path);
    if (!start) {
        return false;
    }
    const bool reaches = UICamera::Raycast(*start) == GameObject::Find(path);
    UICamera::PointerDown(*start, kPointerId);
    // Zero or negative steps count as one, which also keeps the division below from dividing by
    // zero.
    const int count = steps > 0 ? steps : 1;
    for (int step = 1; step <= count; ++step) {
        // Each point is measured from the start, so rounding doesn't build up: 100 pixels in 4
        // steps gives offsets 25, 50, 75 and 100, and the last move lands where the release comes.
        UICamera::PointerMove(*start + pixels * (static_cast<float>(step) / static_cast<float>(count)), kPointerId);
    }
    UICamera::PointerUp(*start + pixels, kPointerId);
    return reaches;
}

void UiTestDriver::PointerDown(const Vector2& screen) {
    UICamera::PointerDown(screen, kPointerId);
}

void UiTestDriver::PointerMove(const Vector2& screen) {
    UICamera::PointerMove(screen, kPointerId);
}

void UiTestDriver::PointerUp(const Vector2& screen) {
    UICamera::PointerUp(screen, kPointerId);
}

void UiTestDriver::BackKey() {
    platform::BackKey::Tap();
}

}  // namespace platform
