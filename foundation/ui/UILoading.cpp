/*
 * Keeps at most one spinner through the static uiLoading reference, which also stands for
 * ownership of the touch lock. Show spawns it and takes the lock; Hide, the timeout in Update or
 * OnDestroy gives the lock back. Each instance turns its transform every frame and, once StartAnim
 * has run, repeats a fill sweep through the tween callbacks set up in Awake.
 */
#include "foundation/ui/UILoading.h"

#include "foundation/common/Common.h"
#include "foundation/ui/UIFadeInOut.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenFloat.h"
#include "platform/ui/UICamera.h"

#include <utility>

namespace game {

void UILoading::Show() {
    if (uiLoading.IsAlive()) {
        return;
    }
    const platform::PrefabRef prefab = platform::Resources::LoadPrefab(kTemplatePath);
    if (!prefab) {
        platform::Log::Errorf("UILoading: template '{}' is missing; no spinner", kTemplatePath);
        return;
    }
    platform::UICamera* camera = platform::UICamera::Main();
    if (camera == nullptr) {
        platform::Log::Warning("UILoading: no UI camera; the spinner sits at the scene's root");
    }
    platform::Transform* parent = camera != nullptr ? &camera->GetTransform() : nullptr;
    UILoading* spinner = CustomMathf::Spawn<UILoading>(prefab, parent);
    if (spinner == nullptr) {
        platform::Log::Errorf("UILoading: template '{}' gave no spinner", kTemplatePath);
        return;
    }
    // Without a camera the template keeps its own layers.
    if (camera != nullptr) {
        CustomMathf::SetLayerAll(spinner->GetGameObject(), camera->GetGameObject().Layer());
    }
    uiLoading = platform::Ref<UILoading>(spinner);
    // Locked last, after every early return, so a missing template or failed spawn cannot leave
    // touch blocked with no spinner to release it.
    UIFadeInOut::TouchLock(true);
}

void UILoading::Hide() {
    UILoading* spinner = uiLoading.Get();
    if (spinner == nullptr || !uiLoading.IsAlive()) {
        return;
    }
    UIFadeInOut::TouchLock(false);
    platform::Object::Destroy(&spinner->GetGameObject());
    // Once this is reset, OnDestroy no longer recognises the spinner as the shown one and does not
    // release the lock a second time.
    uiLoading.Reset();
}

void UILoading::StartTiming(std::string_view category, std::string_view name) {
    // Copied into strings, because these statics can outlive the text the caller's views point to.
    timingCategory = std::string(category);
    timingName = std::string(name);
    timingStartTime = platform::Time::RealtimeSinceStartup();
}

void UILoading::EndTiming() {
    if (timingStartTime != 0.0f) {
        timingStartTime = 0.0f;
    }
}

void UILoading::Awake() {
    // A transform given in the fields wins; the sprite's own is just the fallback.
    if (platform::Sprite* sprite = target.Get(); sprite != nullptr && !mTargetTrans) {
        mTargetTrans = platform::Ref<platform::Transform>(sprite->GetTransform());
    }
    platform::TweenFloat& sweep = GetGameObject().AddComponent<platform::TweenFloat>();
    // Added disabled, so nothing sweeps until StartAnim is called.
    sweep.SetEnabled(false);
    const platform::Ref<UILoading> self(this);
    const platform::Ref<platform::TweenFloat> tween(sweep);
    // The callbacks hold references and test them on each call rather than relying on a raw
    // pointer to a component that may be gone.
    sweep.onUpdate.Add([self, tween] {
        if (self && tween) {
            self->ValueUpdate(tween->Value());
        }
    });
    sweep.onFinished.Add([self] {
        if (self) {
            self->ValueComplete();
        }
    });
}

void UILoading::Start() {
    if (sweepOnStart) {
        StartAnim();
    }
}

void UILoading::StartAnim(float delay) {
    platform::TweenFloat& sweep = platform::TweenFloat::Begin(GetGameObject(), kSweepSeconds, from, to);
    sweep.method = platform::EaseMethod::EaseOutQuad;
    sweep.delay = delay;
}

void UILoading::ValueUpdate(float value) {
    if (platform::Sprite* sprite = target.Get()) {
        sprite->SetFillAmount(value);
    }
}

void UILoading::ValueComplete() {
    // Swapped before StartAnim, which reads both ends: after a sweep from 1 to 0 the next runs
    // from 0 to 1 with the sprite's fill inverted, and so on without end.
    std::swap(from, to);
    if (platform::Sprite* sprite = target.Get()) {
        sprite->invert = !sprite->invert;
    }
    StartAnim(kSweepPause);
}

void UILoading::Update() {
    if (platform::Transform* spun = mTargetTrans.Get()) {
        // The default speed of -0.1 gives -36 degrees per second. This uses game time, so the
        // turning stops with it while the timer below runs on.
        spun->Rotate(platform::Vector3(0.0f, 0.0f, speed * 360.0f * platform::Time::DeltaTime()));
    }
    showLoadingTimer += platform::Time::UnscaledDeltaTime();
    if (showLoadingTimer > static_cast<float>(Common::LoadingWaitingTime)) {
        showLoadingTimer = 0.0f;
        // Stays last, since it can destroy the object this method runs on.
        Hide();
    }
}

// A scene load takes the shown spinner with it; its lock goes too, as Hide would take it.
void UILoading::OnDestroy() {
    // A spinner that Hide already let go, or one replaced by a newer Show, does not match and
    // leaves the current lock alone.
    if (uiLoading.Get() == this) {
        uiLoading.Reset();
        UIFadeInOut::TouchLock(false);
    }
}

void UILoading::ReadFields(const platform::FieldReader& fields) {
    fields.Read("target", target);
    fields.Read("mTargetTrans", mTargetTrans);
    fields.Read("speed", speed);
    fields.Read("from", from);
    fields.Read("to", to);
    fields.Read("sweepOnStart", sweepOnStart);
}

}  // namespace game
