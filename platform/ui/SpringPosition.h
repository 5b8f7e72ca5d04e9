#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// Moves its object's local position toward a target, fast at first and slowing down, on real
// time; switches itself off on arrival.
class SpringPosition final : public Component {
public:
    Vector3             target;
    float               strength = 10.0f;
    bool                ignoreTimeScale = true;
    UIEvent             onFinished;

    // Starts (or retargets) the spring of an object, adding one if it has none.
    static SpringPosition& Begin(GameObject& object, const Vector3& localTarget, float strength);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace platform
