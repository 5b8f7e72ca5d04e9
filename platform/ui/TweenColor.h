#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Tweener.h"

namespace platform {

// Tweens the colour (alpha included) of the widget on the object.
class TweenColor final : public Tweener {
public:
    Color               from = Color::White();
    Color               to = Color::White();

    Color               Value() const;
    void                SetValue(const Color& value);
    static TweenColor&  Begin(GameObject& object, float seconds, const Color& color);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                OnUpdate(float easedFactor, bool isFinished) override;
};

}  // namespace platform
