/*
 * Fades a widget or panel by writing an interpolated alpha on each tween update; Value and
 * SetValue choose their target in the same order, widget first.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace platform {

float TweenAlpha::Value() const {
    if (const Widget* widget = GetComponent<Widget>()) {
        return widget->Alpha();
    }
    const Panel* panel = GetComponent<Panel>();
    // An object with neither reads as 1, and SetValue does nothing to it.
    return panel != nullptr ? panel->alpha : 1.0f;
}

void TweenAlpha::SetValue(float value) {
    if (Widget* widget = GetComponent<Widget>()) {
        widget->SetAlpha(value);
    } else if (Panel* panel = GetComponent<Panel>()) {
        panel->SetAlpha(value);
    }
}

TweenAlpha& TweenAlpha::Begin(GameObject& object, float seconds, float alpha) {
    TweenAlpha& tween = Tweener::Begin<TweenAlpha>(object, seconds);
    // Starting from the present alpha avoids a jump when a fade is redirected midway.
    tween.from = tween.Value();
    tween.to = alpha;
    return tween;
}

void TweenAlpha::OnUpdate(float easedFactor, bool) {
    // Unclamped, so a factor of 1.1 from 0 to 1 passes 1.1 on.
    SetValue(Mathf::LerpUnclamped(from, to, easedFactor));
}

void TweenAlpha::ReadFields(const FieldReader& fields) {
    Tweener::ReadFields(fields);
    fields.Read("from", from);
    fields.Read("to", to);
}

}  // namespace platform
