#include "platform/ui/TweenFloat.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"

namespace platform {

TweenFloat& TweenFloat::Begin(GameObject& object, float seconds, float fromValue, float toValue) {
    TweenFloat& tween = Tweener::Begin<TweenFloat>(object, seconds);
    tween.from = fromValue;
    tween.to = toValue;
    return tween;
}

void TweenFloat::OnUpdate(float easedFactor, bool) {
    value = Mathf::LerpUnclamped(from, to, easedFactor);
    onUpdate.Invoke();
}

void TweenFloat::ReadFields(const FieldReader& fields) {
    Tweener::ReadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
    onUpdate.Read(fields, "onUpdate");
}

}  // namespace platform
