#pragma once

#include "platform/math/Vector3.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the object's local scale.
class TweenScale final : public Tweener {
public:
    Vector3             from = Vector3::One();
    Vector3             to = Vector3::One();

    Vector3             Value() const { return GetTransform().LocalScale(); }
    void                SetValue(const Vector3& value) { GetTransform().SetLocalScale(value); }
    static TweenScale&  Begin(GameObject& object, float seconds, const Vector3& scale);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                OnUpdate(float easedFactor, bool isFinished) override;
};

}  // namespace platform
