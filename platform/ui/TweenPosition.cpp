#include "platform/ui/TweenPosition.h"

#include "platform/assets/FieldReader.h"

namespace platform {

Vector3 TweenPosition::Value() const {
    return worldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void TweenPosition::SetValue(const Vector3& value) {
    if (worldSpace) {
        GetTransform().SetPosition(value);
    } else {
        GetTransform().SetLocalPosition(value);
    }
}

TweenPosition& TweenPosition::Begin(GameObject& object, float seconds, const Vector3& position, bool inWorldSpace) {
    TweenPosition& tween = Tweener::Begin<TweenPosition>(object, seconds);
    tween.worldSpace = inWorldSpace;
    tween.from = tween.Value();
    tween.to = position;
    return tween;
}

void TweenPosition::OnUpdate(float easedFactor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, easedFactor));
}

void TweenPosition::ReadFields(const FieldReader& fields) {
    Tweener::ReadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
    fields.Read("worldSpace", worldSpace);
}

}  // namespace platform
