#pragma once

#include "platform/math/Vector3.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the object's local rotation through Euler angles (so 0 to 360 turns once).
class TweenRotation final : public Tweener {
public:
    Vector3             from;                    // Euler degrees
    Vector3             to;

    static TweenRotation& Begin(GameObject& object, float seconds, const Vector3& eulerDegrees);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                OnUpdate(float easedFactor, bool isFinished) override;
};

}  // namespace platform
