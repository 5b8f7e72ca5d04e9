#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

// The top of one UI tree. It decides how many UI units the screen spans: with fit height the
// design height fills the screen height, with fit width the design width fills the screen width,
// with both the design size fits inside the screen, with neither one unit is one pixel.
// The root's own position is the screen's centre.
class UIRoot final : public Component {
public:
    bool                fitWidth = false;
    bool                fitHeight = true;
    int                 manualWidth = 1280;   // design (content) size
    int                 manualHeight = 720;

    // UI units from the bottom to the top of the screen.
    int                 ActiveHeight() const;
    float               ActiveWidth() const;
    // UI units per screen pixel.
    float               PixelSizeAdjustment() const;

    // A screen pixel (origin bottom-left, y up) as a world point of this tree, and back.
    Vector3             ScreenToWorld(const Vector2& screen) const;
    Vector2             WorldToScreen(const Vector3& world) const;
    // The whole screen as a rectangle in this root's local units, centred on the root.
    Rect                LocalScreenRect() const;

    // The root above an object, else the first root of the loaded scenes, else none.
    static UIRoot*      ForObject(const GameObject& object);
    static UIRoot*      First();

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
