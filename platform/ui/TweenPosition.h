#pragma once

#include "platform/math/Vector3.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the object's local (or world) position.
class TweenPosition final : public Tweener {
public:
    Vector3             from;
    Vector3             to;
    bool                worldSpace = false;

    Vector3             Value() const;
    void                SetValue(const Vector3& value);
    // Moves the object from where it is to `position` over `seconds`.
    static TweenPosition& Begin(GameObject& object, float seconds, const Vector3& position, bool worldSpace = false);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                OnUpdate(float easedFactor, bool isFinished) override;
};

}  // namespace platform
