#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widget.h"

#include <optional>
#include <string>

namespace platform {

// A pressable control. A click runs onClick's handlers in order while the button is enabled.
// With state colours set, the target widget shows the hover, pressed and disabled colours; with
// a disabled sprite set, a sprite target shows that picture while the button is disabled.
class Button : public Component, public TouchListener {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    bool                isEnabled = true;
    UIEvent             onClick;
    Ref<Widget>         tweenTarget;              // none: the widget on this object
    std::optional<Color> hover;
    std::optional<Color> pressed;
    std::optional<Color> disabledColor;
    std::string         disabledSprite;

    // The button whose handlers are running.
    static Button*      Current();

    // Runs the handlers as a click would; nothing while disabled or inactive.
    void                Click();
    // Runs the handlers whatever the button's state (a panel's close path run by the back key).
    void                RunHandlers();
    void                SetIsEnabled(bool value);
    State               CurrentState() const { return state; }

    void                OnPress(bool isPressed) override;
    void                OnClick() override;
    bool                TakesFocus() const override { return isEnabled; }
    void                OnHover(bool over) override;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                SetState(State value);

private:
    Widget*             Target() const;

    State               state = State::Normal;
    void                ShowSprite(bool disabled);

    Color               defaultColor = Color::White();
    bool                defaultColorTaken = false;
    std::string         enabledSprite;
};

}  // namespace platform
