#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Widget.h"

namespace platform {

class GameObject;

// Pins its object to a side or corner of a container widget, or of the screen, plus an offset
// in screen pixels. By default it places the object once and switches itself off; switching it
// on again (after a screen change) places it again.
class UIAnchor final : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side                side = Side::Center;
    Vector2             pixelOffset;
    Vector2             relativeOffset;          // share of the container's size
    Ref<Widget>         container;               // none: the screen
    bool                runOnlyOnce = true;

    void                Reposition();
    // Switches on every anchor under an object, inactive ones included, so each places its
    // object against the current screen on its next update.
    static void         ResetAll(GameObject& root);

    void                ReadFields(const FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace platform
