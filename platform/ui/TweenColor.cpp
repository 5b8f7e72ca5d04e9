#include "platform/ui/TweenColor.h"

#include "platform/assets/FieldReader.h"
#include "platform/ui/Widget.h"

namespace platform {

Color TweenColor::Value() const {
    const Widget* widget = GetComponent<Widget>();
    return widget != nullptr ? widget->color : Color::White();
}

void TweenColor::SetValue(const Color& value) {
    if (Widget* widget = GetComponent<Widget>()) {
        widget->color = value;
    }
}

TweenColor& TweenColor::Begin(GameObject& object, float seconds, const Color& color) {
    TweenColor& tween = Tweener::Begin<TweenColor>(object, seconds);
    tween.from = tween.Value();
    tween.to = color;
    return tween;
}

void TweenColor::OnUpdate(float easedFactor, bool) {
    SetValue(Color::LerpUnclamped(from, to, easedFactor));
}

void TweenColor::ReadFields(const FieldReader& fields) {
    Tweener::ReadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}

}  // namespace platform
