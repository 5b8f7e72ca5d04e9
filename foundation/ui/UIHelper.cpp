/*
 * Gathers stateless helpers for tweens, battle-to-UI positions, grids and click handlers. The
 * tween calls share one recursive walk and differ in the action they hand it. The position helper
 * chains two cameras found by tag, going from world to viewport and back to world. Null objects
 * are tolerated throughout: the tween and grid calls do nothing, while the position and click
 * helpers log an error and return a fallback.
 */
#include "foundation/ui/UIHelper.h"

#include "platform/base/Log.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UICamera.h"

namespace game {
namespace {

// Visits the object's own tweens before those of its children, depth first. A null root ends the
// walk quietly.
template <typename Action>
void ForEachTween(platform::GameObject* root, bool isChild, Action action) {
    if (root == nullptr) {
        return;
    }
    for (platform::Tweener* tween : root->GetComponents<platform::Tweener>()) {
        action(*tween);
    }
    if (isChild) {
        // The loop runs over a local copy of the list, so an action that adds or moves children
        // does not disturb it.
        const std::vector<platform::Transform*> children = root->GetTransform().Children();
        for (platform::Transform* child : children) {
            ForEachTween(&child->GetGameObject(), true, action);
        }
    }
}

void RestartForward(platform::Tweener& tween) {
    tween.SetEnabled(true);
    tween.PlayForward();
    tween.ResetToBeginning();
}

// Returns the first tagged object's T, passing over objects that carry the tag but lack the
// component; nullptr if none has it.
template <typename T>
T* WithTag(std::string_view tag) {
    for (platform::GameObject* object : platform::GameObject::FindGameObjectsWithTag(tag)) {
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// A viewport point as a world point under the camera with this tag: a scene camera, or the UI's
// input camera over its tree.
bool ViewportToWorldWithTag(std::string_view tag, const platform::Vector3& viewport, platform::Vector3& world) {
    if (const platform::Camera* camera = WithTag<platform::Camera>(tag)) {
        // ScreenToWorldPoint is given pixels, so x and y are scaled up while z passes through: on
        // a 1920 x 1080 screen, viewport (0.5, 0.5) becomes (960, 540).
        world = camera->ScreenToWorldPoint(platform::Vector3(viewport.x * static_cast<float>(platform::Screen::Width()),
                                                             viewport.y * static_cast<float>(platform::Screen::Height()),
                                                             viewport.z));
        return true;
    }
    if (const platform::UICamera* camera = WithTag<platform::UICamera>(tag)) {
        world = camera->ViewportToWorld(viewport);
        return true;
    }
    return false;
}

}  // namespace

void UIHelper::ResetForwardTweener(platform::GameObject* tweenerObjectRoot, bool isChild) {
    ForEachTween(tweenerObjectRoot, isChild, RestartForward);
}

void UIHelper::ResetReverseTweener(platform::GameObject* tweenerObjectRoot, bool isChild) {
    ForEachTween(tweenerObjectRoot, isChild, [](platform::Tweener& tween) {
        tween.SetEnabled(true);
        tween.PlayReverse();
    });
}

void UIHelper::IsPlayingTweener(platform::GameObject* tweenerObjectRoot, bool isChild) {
    ResetForwardTweener(tweenerObjectRoot, isChild);
}

// Maps 0..255 channels to 0..1, so 51 gives 0.2. Nothing is clamped here: 510 gives 2.
platform::Color UIHelper::ColorPercentFromBinary(float r, float g, float b, float a) {
    return platform::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

platform::Vector3 UIHelper::GetPositionToUIViewPort(const platform::Vector3& world) {
    const platform::Camera* battle = WithTag<platform::Camera>(kBattleBackCameraTag);
    platform::Vector3 onUi;
    // The null test comes first, so a missing battle camera is never dereferenced. On either
    // failure the caller gets its own input back, and only the log tells that apart from a
    // converted point.
    if (battle == nullptr || !ViewportToWorldWithTag(kBattleUiCameraTag, battle->WorldToViewportPoint(world), onUi)) {
        platform::Log::Error("UIHelper.GetPositionToUIViewPort: a battle camera is missing");
        return world;
    }
    return onUi;
}

void UIHelper::RemoveAllObjectFromGrid(platform::Grid* grid) {
    if (grid == nullptr) {
        return;
    }
    for (platform::Transform* child : grid->GetTransform().Children()) {
        platform::Object::Destroy(&child->GetGameObject());
    }
}

void UIHelper::ChangeColorButtonsFromGrid(platform::Grid* grid, const platform::Color& color) {
    if (grid == nullptr) {
        return;
    }
    for (platform::Transform* child : grid->GetTransform().Children()) {
        for (platform::Sprite* sprite : child->GetGameObject().GetComponentsInChildren<platform::Sprite>(true)) {
            // The match is exact and the loop goes on after it, so several "BG" sprites under one
            // child all take the colour.
            if (sprite->Name() == "BG") {
                sprite->color = color;
            }
        }
    }
}

platform::UIEvent::HandlerId UIHelper::AddOnClickEvent(platform::Component* target, platform::Button* button,
                                                       std::string methodName, platform::MessageArg value,
                                                       platform::UIEvent::HandlerId removeHandler) {
    // Checked before the removal below, so a failed call leaves the old handler in place.
    if (target == nullptr || button == nullptr) {
        platform::Log::Errorf("UIHelper.AddOnClickEvent: no {} for '{}'", target == nullptr ? "target" : "button", methodName);
        return platform::UIEvent::kNoHandler;
    }
    // The caller has to keep the returned id and pass it in next time; otherwise the handlers add
    // up and one click sends several messages.
    if (removeHandler != platform::UIEvent::kNoHandler) {
        button->onClick.Remove(removeHandler);
    }
    return button->onClick.AddMessage(platform::Ref<platform::GameObject>(target->GetGameObject()), std::move(methodName),
                                      std::move(value));
}

}  // namespace game
