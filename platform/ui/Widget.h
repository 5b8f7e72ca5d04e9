#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/AnchorPoint.h"
#include "platform/ui/Rect.h"

#include <array>
#include <optional>
#include <string_view>

namespace platform {

// Where a widget's own position sits on its rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Base of everything the UI draws: a rectangle of width x height UI units around its pivot,
// with a colour (its alpha is the widget's alpha) and a depth that orders it within its panel.
// Position, rotation and scale are the object's transform; visibility is the object's activity.
class Widget : public Component {
public:
    Color               color = Color::White();
    int                 depth = 0;
    int                 width = 100;
    int                 height = 100;
    Pivot               pivot = Pivot::Center;
    AnchorPoint         leftAnchor;
    AnchorPoint         rightAnchor;
    AnchorPoint         bottomAnchor;
    AnchorPoint         topAnchor;

    float               Alpha() const { return color.a; }
    void                SetAlpha(float value);
    void                SetColor(const Color& value) { color = value; }
    // Alpha times that of every widget and panel above.
    float               FinalAlpha() const;
    // Drawn: active in the hierarchy and not fully transparent.
    bool                IsVisible() const;

    void                SetDimensions(int newWidth, int newHeight);
    // The pivot as a fraction of the rectangle from its bottom-left corner.
    Vector2             PivotOffset() const;
    static Vector2      PivotOffset(Pivot value);
    // The rectangle in the object's local units.
    Rect                LocalRect() const;
    // Corners in world units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    // The world corners' bounding rectangle (x and y).
    Rect                WorldBounds() const;
    Vector3             WorldCenter() const;
    // The bounding rectangle of every widget at and under an object (or only under it), in the
    // local space of `space` (world space when none); nothing when there are no widgets.
    static std::optional<Rect> CalculateBounds(const GameObject& object, const Transform* space, bool includeObject);

    // Snaps the position to whole units; sprites and textures also take their native size.
    virtual void        MakePixelPerfect();

    bool                HasAnchors() const;
    // Moves and sizes the widget from its edge anchors, in its parent's space.
    void                UpdateAnchors();

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return HasAnchors(); }
    // Reads a pivot given by name ("TopLeft") or number.
    static void         ReadPivot(const FieldReader& fields, std::string_view name, Pivot& out);

protected:
    void                Update() override { UpdateAnchors(); }
    void                SnapPosition();
    void                ReadAnchor(const FieldReader& fields, std::string_view name, AnchorPoint& out) const;
};

}  // namespace platform
