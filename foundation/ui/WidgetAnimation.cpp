/*
 * Copies the widget's starting colour and alpha into two fields once, then writes those fields
 * back to it in Update while the widget exists.
 */
#include "foundation/ui/WidgetAnimation.h"

#include "platform/core/GameObject.h"

namespace game {

void WidgetAnimation::Awake() {
    widget = platform::Ref<platform::Widget>(GetComponent<platform::Widget>());
    if (const platform::Widget* found = widget.Get()) {
        color = found->color;
        alpha = found->Alpha();
    }
}

void WidgetAnimation::Update() {
    if (platform::Widget* target = widget.Get()) {
        target->color = color;
        target->SetAlpha(alpha);
    }
}

}  // namespace game
