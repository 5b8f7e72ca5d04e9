/*
 * Turns touch events into a visual state and, on a click, into a run of the onClick handlers.
 * Press, hover and SetIsEnabled all lead to SetState, which recolours the target widget and lets
 * ShowSprite swap its picture. The target's original colour and sprite name are remembered before
 * they are replaced, so that the normal look can be restored. While handlers run, a scope object
 * makes this button the one Current returns.
 */
#include "platform/ui/Button.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"

namespace platform {
namespace {

Ref<Button> currentButton;

// Restores the outer button when a handler clicks another one.
class CurrentScope {
public:
    // previous is initialised before the body runs, so it holds the outer button and not this one.
    explicit            CurrentScope(Button& button) : previous(currentButton) { currentButton = Ref<Button>(button); }
                        ~CurrentScope() { currentButton = previous; }
                        CurrentScope(const CurrentScope&) = delete;
    CurrentScope&       operator=(const CurrentScope&) = delete;

private:
    Ref<Button>         previous;
};

}  // namespace

Button* Button::Current() {
    return currentButton.Get();
}

void Button::Awake() {
    if (Widget* target = Target()) {
        // Taken before the disabled state below can paint over it.
        defaultColor = target->color;
        defaultColorTaken = true;
    }
    if (!isEnabled) {
        SetState(State::Disabled);
    }
}

Widget* Button::Target() const {
    if (Widget* target = tweenTarget.Get()) {
        return target;
    }
    return GetComponent<Widget>();
}

void Button::SetState(State value) {
    state = value;
    Widget* target = Target();
    if (target == nullptr) {
        return;
    }
    // Covers a SetState that comes before Awake, or a target that was not there at Awake.
    if (!defaultColorTaken) {
        defaultColor = target->color;
        defaultColorTaken = true;
    }
    const std::optional<Color>* wanted = nullptr;
    switch (value) {
    case State::Hover: wanted = &hover; break;
    case State::Pressed: wanted = &pressed; break;
    case State::Disabled: wanted = &disabledColor; break;
    case State::Normal: break;
    }
    if (wanted == nullptr) {
        // Without any state colours the target is left alone, so a colour set by other code
        // survives.
        if (hover || pressed || disabledColor) {
            target->color = defaultColor;
        }
    } else if (wanted->has_value()) {
        // A state without a colour of its own keeps the one showing: with only hover set, going
        // from Hover to Pressed stays in the hover colour.
        target->color = **wanted;
    }
    ShowSprite(value == State::Disabled);
}

void Button::ShowSprite(bool disabled) {
    auto* sprite = dynamic_cast<Sprite*>(Target());
    if (sprite == nullptr || disabledSprite.empty()) {
        return;
    }
    // The name check stops a repeated disable from saving the disabled picture as the enabled one.
    if (disabled && sprite->spriteName != disabledSprite) {
        enabledSprite = sprite->spriteName;
        sprite->spriteName = disabledSprite;
    } else if (!disabled && sprite->spriteName == disabledSprite && !enabledSprite.empty()) {
        // Reached only while the disabled picture is still showing, so a sprite chosen in the
        // meantime is kept.
        sprite->spriteName = enabledSprite;
    }
}

void Button::SetIsEnabled(bool value) {
    isEnabled = value;
    SetState(value ? State::Normal : State::Disabled);
}

void Button::Click() {
    if (isEnabled && IsActiveAndEnabled()) {
        RunHandlers();
    }
}

void Button::RunHandlers() {
    const CurrentScope scope(*this);
    onClick.Invoke();
}

void Button::OnPress(bool isPressed) {
    // A disabled button ignores presses, which would otherwise replace its disabled look.
    if (isEnabled) {
        SetState(isPressed ? State::Pressed : State::Normal);
    }
}

void Button::OnClick() {
    Click();
}

void Button::OnHover(bool over) {
    if (isEnabled) {
        SetState(over ? State::Hover : State::Normal);
    }
}

void Button::ReadFields(const FieldReader& fields) {
    fields.Read("isEnabled", isEnabled);
    fields.Read("tweenTarget", tweenTarget);
    onClick.Read(fields, "onClick");
    const auto readColor = [&](const char* name, std::optional<Color>& out) {
        // An absent field must leave the optional empty, since SetState treats any value, even
        // white, as a colour to apply.
        if (fields.Has(name)) {
            Color value = Color::White();
            fields.Read(name, value);
            out = value;
        }
    };
    readColor("hover", hover);
    readColor("pressed", pressed);
    readColor("disabledColor", disabledColor);
    fields.Read("disabledSprite", disabledSprite);
}

}  // namespace platform
