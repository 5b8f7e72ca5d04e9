#include "platform/ui/Tweener.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/EnumField.h"

#include <cmath>

namespace platform {
namespace {

Ref<Tweener> currentTweener;

}  // namespace

Tweener* Tweener::Current() {
    return currentTweener.Get();
}

void Tweener::SetTweenFactor(float value) {
    factor = Mathf::Clamp01(value);
}

void Tweener::Start() {
    // The first frame shows the starting value even before the delay is over.
    Sample(factor, false);
}

void Tweener::Play(bool forward) {
    direction = forward ? 1.0f : -1.0f;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    delayStarted = false;
    factor = IsForward() ? 0.0f : 1.0f;
    Sample(factor, false);
}

void Tweener::Restart(float newDuration) {
    duration = newDuration;
    direction = 1.0f;
    factor = 0.0f;
    delayStarted = false;
    style = Style::Once;
    SetEnabled(true);
}

void Tweener::Sample(float at, bool isFinished) {
    OnUpdate(Ease::Evaluate(method, at), isFinished);
}

void Tweener::Update() {
    Advance(ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Tweener::Advance(float deltaTime) {
    if (!delayStarted) {
        delayStarted = true;
        delayLeft = delay;
    }
    if (delayLeft > 0.0f) {
        delayLeft -= deltaTime;
        if (delayLeft > 0.0f) {
            return;
        }
        deltaTime = -delayLeft;   // the rest of this frame already counts
        delayLeft = 0.0f;
    }
    if (duration <= 0.0f) {
        factor = IsForward() ? 1.0f : 0.0f;
        Finish();
        return;
    }
    factor += direction * deltaTime / duration;
    switch (style) {
    case Style::Once:
        if ((IsForward() && factor >= 1.0f) || (!IsForward() && factor <= 0.0f)) {
            factor = Mathf::Clamp01(factor);
            Finish();
            return;
        }
        break;
    case Style::Loop:
        factor -= std::floor(factor);
        break;
    case Style::PingPong:
        if (factor > 1.0f) {
            factor = 2.0f - factor;
            direction = -direction;
        } else if (factor < 0.0f) {
            factor = -factor;
            direction = -direction;
        }
        break;
    }
    Sample(factor, false);
}

void Tweener::Finish() {
    Sample(factor, true);
    SetEnabled(false);
    const Ref<Tweener> previous = currentTweener;
    currentTweener = Ref<Tweener>(this);
    onFinished.Invoke();
    currentTweener = previous;
}

void Tweener::ReadFields(const FieldReader& fields) {
    ReadEnumField(fields, "method", method, {"Linear", "EaseIn", "EaseOut", "EaseInOut", "EaseOutQuad"});
    ReadEnumField(fields, "style", style, {"Once", "Loop", "PingPong"});
    fields.Read("duration", duration);
    fields.Read("delay", delay);
    fields.Read("ignoreTimeScale", ignoreTimeScale);
    fields.Read("tweenGroup", tweenGroup);
    onFinished.Read(fields, "onFinished");
}

}  // namespace platform
