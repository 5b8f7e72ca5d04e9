#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TouchListener.h"

#include <functional>

namespace game {

// Tells a vertical swipe from the widget kit's drag steps; the handler hears (0, 1) for up and
// (0, -1) for down. Test scenes only.
class UIDragDirection : public platform::Component, public platform::TouchListener {
public:
    float               dragX = 3.0f;     // most sideways movement a vertical step may have
    float               dragY = 10.0f;    // vertical movement a step must exceed
    std::function<void(const platform::Vector2&)> onDragDirection;

    void                OnDrag(const platform::Vector2& delta) override;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
