#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

// A group of widgets: its alpha multiplies every widget under it, its depth orders it against
// other panels, and it may clip its children to a region (a scroll view's window, or the
// round window a minimap shows its map through: the ellipse inside the clip rectangle).
class Panel final : public Component {
public:
    enum class Clipping { None, Clip, Circle };

    float               alpha = 1.0f;
    int                 depth = 0;
    Clipping            clipping = Clipping::None;
    Vector2             clipCenter;            // the clip window in local units
    Vector2             clipSize{100.0f, 100.0f};
    Vector2             clipOffset;            // moves the window; scroll views move it against their drag

    void                SetAlpha(float value);
    float               FinalAlpha() const;
    // The clip window in local units (its centre moved by clipOffset).
    Rect                LocalClipRect() const;
    bool                Clips() const { return clipping != Clipping::None; }
    // Whether a local point lies in the window: its rectangle, or the ellipse inside it.
    bool                ClipContains(const Vector2& local) const;
    // Whether a world point lies inside this panel's window and those of clipping panels above.
    bool                IsVisible(const Vector3& world) const;

    // The alpha of everything at and above an object: every widget's and panel's alpha multiplied.
    static float        CumulativeAlpha(const GameObject& object);
    // The nearest panel at or above an object.
    static Panel*       Find(const GameObject& object);
    // The depth that orders an object against others: its nearest panel's, or 0.
    static int          DepthOf(const GameObject& object);

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
