#include "platform/ui/TweenRotation.h"

#include "platform/assets/FieldReader.h"

namespace platform {

TweenRotation& TweenRotation::Begin(GameObject& object, float seconds, const Vector3& eulerDegrees) {
    TweenRotation& tween = Tweener::Begin<TweenRotation>(object, seconds);
    tween.from = tween.GetTransform().LocalEulerAngles();
    tween.to = eulerDegrees;
    return tween;
}

void TweenRotation::OnUpdate(float easedFactor, bool) {
    GetTransform().SetLocalEulerAngles(Vector3::LerpUnclamped(from, to, easedFactor));
}

void TweenRotation::ReadFields(const FieldReader& fields) {
    Tweener::ReadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}

}  // namespace platform
