/*
 * Drives one screen cover through two calls. FadeIn finds or spawns the overlay, locks touch,
 * starts the background faders and, when animated, a Process routine that plays the logo clip,
 * waits for onFinish and then sends the caller's message. FadeOut unlocks touch and starts another
 * Process that plays the other clip and destroys the overlay. A FadeOut that arrives while a
 * routine runs is only noted in isFadeOutTrigger, and the fade-in routine starts it as it ends.
 * Without the animation the message goes out inside FadeIn.
 */
#include "foundation/ui/UIFadeInOut.h"

#include "foundation/util/CustomMathf.h"

#include "platform/assets/FieldReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kHiddenLogoY = -9999.0f;

void ColorOf(const UIGropupController* fader, const platform::Color& color) {
    if (fader == nullptr) {
        return;
    }
    if (platform::Widget* widget = fader->GetComponent<platform::Widget>()) {
        widget->color = color;
    }
}

std::vector<platform::Tweener*> ClipTweens(const platform::GameObject* element, int group) {
    std::vector<platform::Tweener*> tweens;
    if (element == nullptr) {
        return tweens;
    }
    for (platform::Tweener* tween : element->GetComponentsInChildren<platform::Tweener>(true)) {
        if (tween->tweenGroup == group) {
            tweens.push_back(tween);
        }
    }
    return tweens;
}

// Any name other than LogoFadeIn selects the fade-out group.
int GroupOf(std::string_view animation) {
    return animation == "LogoFadeIn" ? UIFadeInOut::kLogoFadeInGroup : UIFadeInOut::kLogoFadeOutGroup;
}

}  // namespace

UIFadeInOut* UIFadeInOut::Existing() {
    if (UIFadeInOut* overlay = _instance.Get()) {
        return overlay;
    }
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    if (engine == nullptr) {
        return nullptr;
    }
    // The persistent scene is searched first because Awake moves the overlay out of the scene that
    // created it.
    UIFadeInOut* found = engine->PersistentScene().FindObjectOfType<UIFadeInOut>();
    if (found == nullptr) {
        found = engine->ActiveScene().FindObjectOfType<UIFadeInOut>();
    }
    _instance = platform::Ref<UIFadeInOut>(found);
    return found;
}

UIFadeInOut* UIFadeInOut::Instance() {
    if (UIFadeInOut* overlay = Existing()) {
        return overlay;
    }
    const platform::PrefabRef prefab = platform::Resources::LoadPrefab(kTemplatePath);
    if (!prefab) {
        platform::Log::Errorf("UIFadeInOut: template '{}' is missing; no screen fade", kTemplatePath);
        return nullptr;
    }
    UIFadeInOut* overlay = CustomMathf::Spawn<UIFadeInOut>(prefab);
    if (overlay == nullptr) {
        platform::Log::Errorf("UIFadeInOut: template '{}' gave no overlay", kTemplatePath);
    }
    return overlay;
}

void UIFadeInOut::Awake() {
    _instance = platform::Ref<UIFadeInOut>(this);
    platform::Object::DontDestroyOnLoad(&GetGameObject());
    if (!logoAnimation) {
        // The animation is whichever child carries the logo's tweens.
        for (platform::Tweener* tween : GetGameObject().GetComponentsInChildren<platform::Tweener>(true)) {
            // Tweens on the overlay's own object are passed over; only one on a child can name the
            // logo element.
            if (&tween->GetGameObject() != &GetGameObject()) {
                logoAnimation = platform::Ref<platform::GameObject>(tween->GetGameObject());
                break;
            }
        }
    }
    // BeginFadeIn gives the faders this message name with the overlay as their target. Clearing
    // the flag releases the wait near the end of Process.
    RegisterMessage("onFinish", [this] { isBackgoundRun = false; });
}

void UIFadeInOut::TouchLock(bool isLock) {
    // The lock is a flag, not a count: after two locks a single unlock frees touch.
    if (isLock == isTouchLock) {
        return;
    }
    if (platform::Engine* engine = platform::Engine::CurrentOrNull()) {
        for (platform::Scene* scene : {&engine->ActiveScene(), &engine->PersistentScene()}) {
            for (platform::UICamera* camera : scene->FindObjectsOfType<platform::UICamera>(true)) {
                camera->SetEnabled(!isLock);
            }
        }
    }
    isTouchLock = isLock;
}

void UIFadeInOut::FadeIn(platform::GameObject* caller, std::string_view message, float fadeinTime, float fadeoutTime,
                         bool isAnim, bool inGame) {
    UIFadeInOut* overlay = Instance();
    if (overlay == nullptr) {
        // Without an overlay the caller still needs its message, or the scene change never happens.
        if (caller != nullptr && !message.empty()) {
            caller->SendMessage(message);
        }
        return;
    }
    overlay->isInGame = inGame;
    overlay->BeginFadeIn(caller, message, fadeinTime, fadeoutTime, isAnim);
}

void UIFadeInOut::BeginFadeIn(platform::GameObject* caller, std::string_view message, float fadeinTime,
                              float fadeoutTime, bool isAnim) {
    if (isInGame) {
        if (platform::GameObject* shown = logo.Get()) {
            shown->SetActive(false);
        }
        ColorOf(back.Get(), platform::Color::Black());
        loadingTextureIndex = platform::Random::Range(0, kLoadingTextureCount);
    } else {
        if (platform::GameObject* shown = logo.Get()) {
            shown->SetActive(true);
        }
        ColorOf(back.Get(), platform::Color::White());
    }
    for (std::size_t index = 0; index < loadingTexture.size(); ++index) {
        if (UIGropupController* picture = loadingTexture[index].Get()) {
            picture->GetGameObject().SetActive(isInGame && static_cast<int>(index) == loadingTextureIndex);
        }
    }
    TouchLock(true);
    // Outside the game loadingTextureIndex may still hold an earlier pick, so it must not be used
    // to choose a picture.
    UIGropupController* picture = isInGame ? ChosenPicture() : nullptr;
    for (UIGropupController* fader : {back.Get(), picture}) {
        if (fader != nullptr) {
            fader->fadeInTime = fadeinTime;
            fader->fadeOutTime = fadeoutTime;
        }
    }
    // A zero fadeinTime skips the logo animation even when isAnim is true.
    const bool animated = fadeinTime != 0.0f && isAnim;
    if (animated) {
        if (platform::GameObject* element = logoAnimation.Get()) {
            // Moves the logo element away for the lead-in, as Process does not sample the clip
            // until that wait is over. The element keeps its own z.
            const platform::Vector3 position = element->GetTransform().LocalPosition();
            element->GetTransform().SetLocalPosition(platform::Vector3(0.0f, kHiddenLogoY, position.z));
        }
        StartProcess("LogoFadeIn", true);
    }
    // Setting these after StartProcess is in time, because Process does not look at hasTarget
    // until it has waited for at least the end of a frame.
    target = platform::Ref<platform::GameObject>(caller);
    hasTarget = caller != nullptr;
    function = std::string(message);
    // Must be set before the faders start; set afterwards, it would overwrite an onFinish sent
    // during FadeIn and Process would wait forever.
    isBackgoundRun = true;
    for (UIGropupController* fader : {back.Get(), picture}) {
        if (fader != nullptr) {
            fader->target = platform::Ref<platform::GameObject>(GetGameObject());
            fader->function = "onFinish";
            fader->FadeIn();
        }
    }
    if (!animated && hasTarget) {
        // No logo routine will run to send it; the caller is waiting for its message.
        DeliverMessage(true);
        // DeliverMessage sets the trigger when the message reached nobody. No fade-in routine was
        // started to act on it, so the fade-out is requested here.
        if (isFadeOutTrigger) {
            FadeOut();
        }
    }
}

void UIFadeInOut::FadeOut() {
    // Touch is released first, even when there is no overlay or when the uncovering has to wait
    // for a running routine.
    TouchLock(false);
    if (UIFadeInOut* overlay = Existing()) {
        overlay->BeginFadeOut();
    }
}

void UIFadeInOut::BeginFadeOut() {
    if (isProcessRun) {
        isFadeOutTrigger = true;
        return;
    }
    isFadeOutTrigger = false;
    StartProcess("LogoFadeOut", false);
    if (UIGropupController* fader = back.Get()) {
        fader->FadeOut();
    }
    if (UIGropupController* picture = isInGame ? ChosenPicture() : nullptr) {
        picture->FadeOut();
    }
}

void UIFadeInOut::SetBackgroundColor(const platform::Color& color) {
    UIFadeInOut* overlay = Existing();
    if (overlay == nullptr) {
        return;
    }
    ColorOf(overlay->back.Get(), color);
    if (overlay->isInGame) {
        ColorOf(overlay->ChosenPicture(), color);
    }
}

UIGropupController* UIFadeInOut::ChosenPicture() const {
    // The index is picked without regard to the length of the list: index 4 with three pictures
    // gives no picture.
    if (loadingTextureIndex < 0 || loadingTextureIndex >= static_cast<int>(loadingTexture.size())) {
        return nullptr;
    }
    return loadingTexture[static_cast<std::size_t>(loadingTextureIndex)].Get();
}

void UIFadeInOut::StartProcess(std::string_view animation, bool isFadeIn) {
    // The previous routine is stopped first, so two clips never sample the same logo element at
    // once.
    StopCoroutine(process);
    process = StartCoroutine(Process(std::string(animation), isFadeIn));
}

// The clip ends with its latest tween: one with delay 0.2 and duration 0.5 and one with no delay
// and duration 0.6 give 0.7. Without tweens the length is 0, and Process skips its sampling loop.
float UIFadeInOut::LogoClipLength(int group) const {
    float length = 0.0f;
    for (const platform::Tweener* tween : ClipTweens(logoAnimation.Get(), group)) {
        length = std::max(length, tween->delay + tween->duration);
    }
    return length;
}

void UIFadeInOut::SampleLogoClip(int group, float elapsed) const {
    for (platform::Tweener* tween : ClipTweens(logoAnimation.Get(), group)) {
        // With delay 0.2 and duration 0.5, an elapsed 0.45 gives 0.5, while 0.1 gives -0.2, which
        // is clamped to 0. A tween without duration is at its end from the first sample, whatever
        // its delay.
        const float local = tween->duration > 0.0f ? (elapsed - tween->delay) / tween->duration : 1.0f;
        tween->Sample(platform::Mathf::Clamp01(local), local >= 1.0f);
    }
}

// Takes the name as a string by value so the coroutine owns it across its waits; a view could
// outlive the caller's text.
platform::Routine UIFadeInOut::Process(std::string animation, bool isFadeIn) {
    isProcessRun = true;
    const float start = platform::Time::RealtimeSinceStartup();
    if (isFadeIn) {
        while (platform::Time::RealtimeSinceStartup() - start < kLogoLeadIn) {
            co_await platform::NextFrame{};
        }
    }
    co_await platform::EndOfFrame{};
    const int group = GroupOf(animation);
    const float length = LogoClipLength(group);
    const float animationStart = platform::Time::RealtimeSinceStartup();
    for (float elapsed = 0.0f; elapsed < length; elapsed = platform::Time::RealtimeSinceStartup() - animationStart) {
        SampleLogoClip(group, elapsed);
        co_await platform::NextFrame{};
    }
    // The loop can stop short of the end: with length 0.5 and frames at 0.48 and 0.51, its last
    // sample is at 0.48. This one brings the clip to its full length.
    SampleLogoClip(group, length);
    if (isFadeIn) {
        const float animationEnd = platform::Time::RealtimeSinceStartup();
        while (platform::Time::RealtimeSinceStartup() - animationEnd < kLogoLeadOut) {
            co_await platform::NextFrame{};
        }
    }
    // The logo clip and the background fade run separately, so the message waits for whichever
    // takes longer.
    while (isBackgoundRun) {
        co_await platform::NextFrame{};
    }
    if (hasTarget) {
        // Still marked as running, so a FadeOut from the receiver waits for this routine's end.
        DeliverMessage(isFadeIn);
    }
    // Must be cleared before the FadeOut below, or BeginFadeOut would only set the trigger again
    // and the screen would stay covered.
    isProcessRun = false;
    if (!isFadeIn) {
        platform::Object::Destroy(&GetGameObject());
    } else if (isFadeOutTrigger) {
        FadeOut();
    }
}

void UIFadeInOut::DeliverMessage(bool isFadeIn) {
    // Cleared before the send, so a receiver that starts a new FadeIn from its handler keeps the
    // hasTarget set by that call.
    hasTarget = false;
    platform::GameObject* receiver = target.Get();
    const bool sent = receiver != nullptr && !function.empty() && receiver->SendMessage(function);
    if (sent || !isFadeIn) {
        return;
    }
    // Nobody will uncover the screen for a caller that is gone; do it here so the game is not
    // left locked behind the overlay.
    platform::Log::Errorf("UIFadeInOut: the receiver of '{}' is gone; uncovering the screen", function);
    // Only noted here; Process or BeginFadeIn reads it once this call returns and starts the
    // fade-out.
    isFadeOutTrigger = true;
}

void UIFadeInOut::ReadFields(const platform::FieldReader& fields) {
    fields.Read("loadingTexture", loadingTexture);
    fields.Read("logo", logo);
    fields.Read("back", back);
    fields.Read("logoAnimation", logoAnimation);
}

}  // namespace game
