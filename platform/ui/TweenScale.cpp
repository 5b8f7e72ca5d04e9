#include "platform/ui/TweenScale.h"

#include "platform/assets/FieldReader.h"

namespace platform {

TweenScale& TweenScale::Begin(GameObject& object, float seconds, const Vector3& scale) {
    TweenScale& tween = Tweener::Begin<TweenScale>(object, seconds);
    tween.from = tween.Value();
    tween.to = scale;
    return tween;
}

void TweenScale::OnUpdate(float easedFactor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, easedFactor));
}

void TweenScale::ReadFields(const FieldReader& fields) {
    Tweener::ReadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}

}  // namespace platform
