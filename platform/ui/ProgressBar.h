#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widget.h"

namespace platform {

// A gauge showing a value from 0 to 1 with its foreground: a filled sprite gets the value as
// its fill amount, any other widget is resized to that share of the bar's full length.
class ProgressBar : public Component {
public:
    enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<Widget>         foregroundWidget;
    Ref<Widget>         backgroundWidget;
    FillDirection       fillDirection = FillDirection::LeftToRight;
    int                 numberOfSteps = 0;        // 0 = continuous
    UIEvent             onChange;

    float               Value() const { return value; }
    // Clamps (and snaps to the steps), redraws, and notifies onChange when the value changed.
    void                SetValue(float newValue);
    // The widget whose size is the full bar: the background, else this object's widget.
    Widget*             BarWidget() const;
    void                ForceUpdate();

    // The bar whose change handlers are running.
    static ProgressBar* Current();

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    bool                IsHorizontal() const {
                            return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
                        }

private:
    float               value = 1.0f;
    Vector2             foregroundFullSize;
};

}  // namespace platform
