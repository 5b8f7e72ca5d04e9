#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Widget.h"

namespace game {

// Lets an animation drive a widget's colour and alpha through two plain fields.
class WidgetAnimation : public platform::Component {
public:
    platform::Ref<platform::Widget> widget;
    platform::Color     color = platform::Color::White();
    float               alpha = 1.0f;

protected:
    void                Awake() override;
    void                Update() override;
};

}  // namespace game
