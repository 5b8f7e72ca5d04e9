#pragma once

#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the alpha of the widget on the object, or of its panel when it has no widget.
class TweenAlpha final : public Tweener {
public:
    float               from = 1.0f;
    float               to = 1.0f;

    float               Value() const;
    void                SetValue(float value);
    static TweenAlpha&  Begin(GameObject& object, float seconds, float alpha);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                OnUpdate(float easedFactor, bool isFinished) override;
};

}  // namespace platform
