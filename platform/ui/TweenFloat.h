#pragma once

#include "platform/ui/Tweener.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// Tweens a plain number that its handlers read (Value) on every step: a fill amount, a counter.
class TweenFloat final : public Tweener {
public:
    float               from = 0.0f;
    float               to = 1.0f;
    UIEvent             onUpdate;

    float               Value() const { return value; }
    static TweenFloat&  Begin(GameObject& object, float seconds, float fromValue, float toValue);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                OnUpdate(float easedFactor, bool isFinished) override;

private:
    float               value = 0.0f;
};

}  // namespace platform
