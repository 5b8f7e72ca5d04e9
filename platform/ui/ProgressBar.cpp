/*
 * Keeps a gauge's value and draws it on the foreground widget. SetValue clamps, snaps, stores,
 * redraws and then runs the handlers, while ReadFields just stores the clamped value, leaving the
 * drawing to Awake or a later ForceUpdate.
 */
#include "platform/ui/ProgressBar.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

Ref<ProgressBar> currentBar;

}  // namespace

ProgressBar* ProgressBar::Current() {
    return currentBar.Get();
}

void ProgressBar::Awake() {
    if (const Widget* foreground = foregroundWidget.Get()) {
        // Must be taken before ForceUpdate, which may overwrite the foreground's size with the
        // scaled one.
        foregroundFullSize = Vector2(static_cast<float>(foreground->width), static_cast<float>(foreground->height));
    }
    ForceUpdate();
}

Widget* ProgressBar::BarWidget() const {
    if (Widget* background = backgroundWidget.Get()) {
        return background;
    }
    return GetComponent<Widget>();
}

void ProgressBar::SetValue(float newValue) {
    float clamped = Mathf::Clamp01(newValue);
    if (numberOfSteps > 1) {
        const float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps make four intervals: 0.6 * 4 = 2.4 rounds to 2, which gives 0.5. A count of 1
        // is treated as continuous, as it would divide by zero here.
        clamped = Mathf::Round(clamped * steps) / steps;
    }
    // Compared after snapping, so movement within one step neither redraws nor notifies.
    if (clamped == value) {
        return;
    }
    value = clamped;
    ForceUpdate();
    // Saved and put back because a handler may set another bar, whose own SetValue then runs
    // inside this one; Current() must name the outer bar again afterwards.
    const Ref<ProgressBar> previous = currentBar;
    currentBar = Ref<ProgressBar>(this);
    onChange.Invoke();
    currentBar = previous;
}

void ProgressBar::ForceUpdate() {
    Widget* foreground = foregroundWidget.Get();
    if (foreground == nullptr) {
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(foreground); sprite != nullptr && sprite->type == Sprite::Type::Filled) {
        sprite->fillDirection = IsHorizontal() ? Sprite::FillDirection::Horizontal : Sprite::FillDirection::Vertical;
        sprite->invert = fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
        sprite->SetFillAmount(value);
        return;
    }
    Vector2 full = foregroundFullSize;
    // When the bar is the foreground itself, its present size is already scaled. Using it again at
    // 0.5 would turn 200 into 100, then 50, so the size kept by Awake serves instead.
    if (const Widget* bar = BarWidget(); bar != nullptr && bar != foreground) {
        full = Vector2(static_cast<float>(bar->width), static_cast<float>(bar->height));
    }
    if (IsHorizontal()) {
        foreground->SetDimensions(Mathf::RoundToInt(full.x * value), foreground->height);
    } else {
        foreground->SetDimensions(foreground->width, Mathf::RoundToInt(full.y * value));
    }
}

void ProgressBar::ReadFields(const FieldReader& fields) {
    fields.Read("foregroundWidget", foregroundWidget);
    fields.Read("backgroundWidget", backgroundWidget);
    ReadEnumField(fields, "fillDirection", fillDirection, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    fields.Read("numberOfSteps", numberOfSteps);
    float initial = value;
    fields.Read("value", initial);
    value = Mathf::Clamp01(initial);
    onChange.Read(fields, "onChange");
}

}  // namespace platform
