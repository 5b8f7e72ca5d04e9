/*
 * Drives a panel's alpha from Update, with isFadeTrigger marking a running ramp, isFadeIn its
 * direction and time its elapsed seconds. FadeIn and FadeOut set up this state; Update advances
 * the ramp, sends the end message, then brings the children's activity and the buttons' enabled
 * state in line with the alpha. Awake has to run first, since it finds the panel and gathers the
 * objects the later steps work on.
 */
#include "foundation/ui/UIGropupController.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace game {
namespace {

constexpr float kVisibleAlpha = 0.01f;

// Progress of a ramp of the given length; a zero-length ramp is over at once.
float RampProgress(float elapsed, float length) {
    return length > 0.0f ? elapsed / length : 1.0f;
}

}  // namespace

void UIGropupController::Awake() {
    group = platform::Ref<platform::Panel>(GetComponent<platform::Panel>());
    if (!group) {
        group = platform::Ref<platform::Panel>(GetGameObject().AddComponent<platform::Panel>());
    }
    isActive = false;
    // One active child is enough for the group to count as active.
    for (platform::Transform* child : GetTransform().Children()) {
        childs.emplace_back(child->GetGameObject());
        isActive = isActive || child->GetGameObject().ActiveSelf();
    }
    for (platform::Button* control : GetGameObject().GetComponentsInChildren<platform::Button>()) {
        selectables.emplace_back(*control);
    }
    // The first button stands for all of them; with no buttons the state starts as disabled.
    isEnable = !selectables.empty() && selectables.front()->isEnabled;
    SettleSelectables();
}

float UIGropupController::Alpha() const {
    return group ? group->alpha : 1.0f;
}

void UIGropupController::SetAlpha(float value) {
    if (platform::Panel* panel = group.Get()) {
        panel->SetAlpha(value);
    }
}

void UIGropupController::FadeIn() {
    StopCoroutine(pendingRamp);
    isFadeIn = true;
    isFadeTrigger = false;
    time = 0.0f;
    SetAlpha(0.0f);
    pendingRamp = StartCoroutine(StartRampLater());
}

platform::Routine UIGropupController::StartRampLater() {
    co_await platform::EndOfFrame{};
    // IsFading() stays false during this wait, and Update leaves the alpha at 0.
    co_await platform::EndOfFrame{};
    isFadeTrigger = true;
    time = 0.0f;
}

void UIGropupController::FadeOut() {
    // A start still waiting from FadeIn would otherwise set time back to 0 in the middle of this
    // ramp.
    StopCoroutine(pendingRamp);
    isFadeIn = false;
    isFadeTrigger = true;
    time = 0.0f;
}

void UIGropupController::Update() {
    const float alpha = Alpha();
    if (isFadeTrigger && isFadeIn && alpha < 1.0f) {
        time += platform::Time::UnscaledDeltaTime();
        SetAlpha(platform::Mathf::Lerp(0.0f, 1.0f, RampProgress(time, fadeInTime)));
    } else if (isFadeTrigger && !isFadeIn && alpha > 0.0f) {
        time += platform::Time::UnscaledDeltaTime();
        // With fadeOutTime 2 and time 0.5 the progress is 0.25, so the alpha is 0.75.
        SetAlpha(platform::Mathf::Lerp(1.0f, 0.0f, RampProgress(time, fadeOutTime)));
    }
    const float now = Alpha();
    // Tested apart from the ramp step, so a FadeOut on a group already at 0 still ends and sends
    // its message on the next Update.
    if (isFadeTrigger && ((isFadeIn && now >= 1.0f) || (!isFadeIn && now <= 0.0f))) {
        // Cleared before the message goes out, so a fade the receiver starts in response is not
        // wiped.
        isFadeTrigger = false;
        time = 0.0f;
        if (platform::GameObject* receiver = target.Get(); receiver != nullptr && !function.empty()) {
            receiver->SendMessage(function);
        }
    }
    SettleChildren();
    SettleSelectables();
}

// Switches on at 0.01 but off only at 0; an alpha of 0.005 keeps whichever state the children had.
void UIGropupController::SettleChildren() {
    const float alpha = Alpha();
    if (alpha >= kVisibleAlpha && !isActive) {
        isActive = true;
    } else if (alpha <= 0.0f && isActive) {
        isActive = false;
    } else {
        return;
    }
    for (const platform::Ref<platform::GameObject>& child : childs) {
        if (platform::GameObject* object = child.Get()) {
            object->SetActive(isActive);
        }
    }
}

void UIGropupController::SettleSelectables() {
    if (!alphaSelectableControll) {
        return;
    }
    const bool opaque = Alpha() >= 1.0f;
    // Buttons are touched only when the state flips, not every frame.
    if (opaque == isEnable) {
        return;
    }
    isEnable = opaque;
    for (const platform::Ref<platform::Button>& control : selectables) {
        if (platform::Button* button = control.Get()) {
            button->SetIsEnabled(opaque);
        }
    }
}

void UIGropupController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("fadeInTime", fadeInTime);
    fields.Read("fadeOutTime", fadeOutTime);
    fields.Read("alphaSelectableControll", alphaSelectableControll);
    fields.Read("target", target);
    fields.Read("function", function);
}

}  // namespace game
