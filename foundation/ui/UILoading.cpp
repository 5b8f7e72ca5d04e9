#include "foundation/ui/UILoading.h"

#include "foundation/ui/UIFadeInOut.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"
#include "platform/ui/TweenFloat.h"
#include "platform/ui/UICamera.h"

#include <utility>

namespace game {
namespace {

void SetLayerRecursively(platform::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (platform::Transform* child : object.GetTransform().Children()) {
        SetLayerRecursively(child->GetGameObject(), layer);
    }
}

}  // namespace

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
    platform::GameObject* copy = platform::Instantiate(*prefab, parent);
    UILoading* spinner = copy != nullptr ? copy->GetComponent<UILoading>() : nullptr;
    if (spinner == nullptr) {
        platform::Log::Errorf("UILoading: template '{}' has no UILoading", kTemplatePath);
        if (copy != nullptr) {
            platform::Object::Destroy(copy);
        }
        return;
    }
    platform::Transform& placement = copy->GetTransform();
    placement.SetLocalPosition(platform::Vector3::Zero());
    placement.SetLocalRotation(platform::Quaternion::Identity());
    placement.SetLocalScale(platform::Vector3::One());
    if (camera != nullptr) {
        SetLayerRecursively(*copy, camera->GetGameObject().Layer());
    }
    uiLoading = platform::Ref<UILoading>(spinner);
    UIFadeInOut::TouchLock(true);
}

void UILoading::Hide() {
    UILoading* spinner = uiLoading.Get();
    if (spinner == nullptr || !uiLoading.IsAlive()) {
        return;
    }
    UIFadeInOut::TouchLock(false);
    platform::Object::Destroy(&spinner->GetGameObject());
    uiLoading.Reset();
}

void UILoading::StartTiming(std::string_view category, std::string_view name) {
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
    if (platform::Sprite* sprite = target.Get(); sprite != nullptr && !mTargetTrans) {
        mTargetTrans = platform::Ref<platform::Transform>(sprite->GetTransform());
    }
    platform::TweenFloat& sweep = GetGameObject().AddComponent<platform::TweenFloat>();
    sweep.SetEnabled(false);
    const platform::Ref<UILoading> self(this);
    const platform::Ref<platform::TweenFloat> tween(sweep);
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
    std::swap(from, to);
    if (platform::Sprite* sprite = target.Get()) {
        sprite->invert = !sprite->invert;
    }
    StartAnim(kSweepPause);
}

void UILoading::Update() {
    if (platform::Transform* spun = mTargetTrans.Get()) {
        spun->Rotate(platform::Vector3(0.0f, 0.0f, speed * 360.0f * platform::Time::DeltaTime()));
    }
    showLoadingTimer += platform::Time::UnscaledDeltaTime();
    if (showLoadingTimer > kLoadingWaitingTime) {
        showLoadingTimer = 0.0f;
        Hide();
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
