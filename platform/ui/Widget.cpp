/*
 * Computes a widget's rectangle from its size and pivot, and lays it out against other objects.
 * LocalRect is the base: WorldCorners puts it through the transform, and the bounds, the centre
 * and other widgets' anchors are built on those corners. UpdateAnchors goes the other way, turning
 * anchor targets into edges in the parent's space and then writing width, height and local
 * position. ReadFields fills the same fields from data.
 */
#include "platform/ui/Widget.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"

#include <algorithm>

namespace platform {
namespace {

// The span an anchor target offers, as world corners bottom-left and top-right.
bool TargetSpan(const AnchorPoint& anchor, const GameObject& self, Vector3& bottomLeft, Vector3& topRight) {
    if (anchor.screen || (anchor.target && anchor.target->GetComponent<UIRoot>() != nullptr)) {
        // An explicit target must itself carry the UIRoot here. With the screen flag set and a
        // target that has none, the anchor counts as unresolved instead of falling back to the
        // widget's own root.
        const UIRoot* root = anchor.target ? anchor.target->GetComponent<UIRoot>() : UIRoot::ForObject(self);
        if (root == nullptr) {
            return false;
        }
        const Rect screen = root->LocalScreenRect();
        bottomLeft = root->GetTransform().TransformPoint(Vector3(screen.XMin(), screen.YMin(), 0.0f));
        topRight = root->GetTransform().TransformPoint(Vector3(screen.XMax(), screen.YMax(), 0.0f));
        return true;
    }
    const Transform* target = anchor.target.Get();
    if (target == nullptr) {
        return false;
    }
    if (const Widget* widget = target->GetGameObject().GetComponent<Widget>()) {
        const std::array<Vector3, 4> corners = widget->WorldCorners();
        bottomLeft = corners[0];
        topRight = corners[2];
        return true;
    }
    // A panel that doesn't clip has no rectangle to offer, so it falls through to the plain
    // position below.
    if (const Panel* panel = target->GetGameObject().GetComponent<Panel>(); panel != nullptr && panel->Clips()) {
        const Rect clip = panel->LocalClipRect();
        bottomLeft = target->TransformPoint(Vector3(clip.XMin(), clip.YMin(), 0.0f));
        topRight = target->TransformPoint(Vector3(clip.XMax(), clip.YMax(), 0.0f));
        return true;
    }
    // Both corners coincide, so the anchor's relative part has no effect and only its absolute
    // offset shifts the edge.
    bottomLeft = topRight = target->Position();
    return true;
}

// The anchored edge in the parent's space, along x (axis 0) or y (axis 1).
bool AnchoredEdge(const AnchorPoint& anchor, const GameObject& self, int axis, float& edge) {
    Vector3 bottomLeft;
    Vector3 topRight;
    if (!anchor.IsSet() || !TargetSpan(anchor, self, bottomLeft, topRight)) {
        return false;
    }
    const Transform* parent = self.GetTransform().Parent();
    // Edges are compared with the widget's local position, so the world corners must first go into
    // the parent's space. A widget without a parent already has world units there.
    const Vector3 low = parent != nullptr ? parent->InverseTransformPoint(bottomLeft) : bottomLeft;
    const Vector3 high = parent != nullptr ? parent->InverseTransformPoint(topRight) : topRight;
    const float from = axis == 0 ? low.x : low.y;
    const float to = axis == 0 ? high.x : high.y;
    // For a target spanning -640 to 640, relative 1 and absolute -20 put the edge at 620. The lerp
    // is unclamped, so a relative value outside 0 to 1 reaches beyond the target.
    edge = Mathf::LerpUnclamped(from, to, anchor.relative) + static_cast<float>(anchor.absolute);
    return true;
}

}  // namespace

void Widget::SetAlpha(float value) {
    color.a = Mathf::Clamp01(value);
}

float Widget::FinalAlpha() const {
    return Panel::CumulativeAlpha(GetGameObject());
}

bool Widget::IsVisible() const {
    return GetGameObject().ActiveInHierarchy() && FinalAlpha() > 0.001f;
}

void Widget::SetDimensions(int newWidth, int newHeight) {
    width = std::max(newWidth, 0);
    height = std::max(newHeight, 0);
}

Vector2 Widget::PivotOffset(Pivot value) {
    // Relies on Pivot listing its values row by row from the top, three to a row. Right is 5, so
    // column 5 % 3 = 2 gives x 1 and row 5 / 3 = 1 gives y 0.5.
    const int index = static_cast<int>(value);
    const float columns[3] = {0.0f, 0.5f, 1.0f};
    const float rows[3] = {1.0f, 0.5f, 0.0f};
    return Vector2(columns[index % 3], rows[index / 3]);
}

Vector2 Widget::PivotOffset() const {
    return PivotOffset(pivot);
}

Rect Widget::LocalRect() const {
    const Vector2 offset = PivotOffset();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // The origin is the pivot, so a 100 x 40 widget spans y -40 to 0 with TopLeft and -20 to 20
    // with Center.
    return Rect(-offset.x * w, -offset.y * h, w, h);
}

std::array<Vector3, 4> Widget::WorldCorners() const {
    const Rect local = LocalRect();
    const Transform& placement = GetTransform();
    return {placement.TransformPoint(Vector3(local.XMin(), local.YMin(), 0.0f)),
            placement.TransformPoint(Vector3(local.XMin(), local.YMax(), 0.0f)),
            placement.TransformPoint(Vector3(local.XMax(), local.YMax(), 0.0f)),
            placement.TransformPoint(Vector3(local.XMax(), local.YMin(), 0.0f))};
}

Rect Widget::WorldBounds() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    Vector2 low(corners[0].x, corners[0].y);
    Vector2 high = low;
    // Every corner is needed, because under rotation the extremes may fall on any of them.
    for (const Vector3& corner : corners) {
        low = Vector2::Min(low, Vector2(corner.x, corner.y));
        high = Vector2::Max(high, Vector2(corner.x, corner.y));
    }
    return Rect::FromMinMax(low, high);
}

Vector3 Widget::WorldCenter() const {
    const std::array<Vector3, 4> corners = WorldCorners();
    // The midpoint of the diagonal is the middle of the rectangle whatever the pivot or rotation,
    // unlike the transform's position.
    return (corners[0] + corners[2]) * 0.5f;
}

std::optional<Rect> Widget::CalculateBounds(const GameObject& object, const Transform* space, bool includeObject) {
    // Starts empty rather than as a zero rectangle, which would wrongly pull the origin into the
    // bounds.
    std::optional<Rect> bounds;
    for (const Widget* widget : object.GetComponentsInChildren<Widget>()) {
        if (!includeObject && &widget->GetGameObject() == &object) {
            continue;
        }
        for (const Vector3& corner : widget->WorldCorners()) {
            // Corners are converted one by one, so the result is a tight box along the axes of
            // `space` even when the widget is rotated against it.
            const Vector3 local = space != nullptr ? space->InverseTransformPoint(corner) : corner;
            const Rect point(local.x, local.y, 0.0f, 0.0f);
            bounds = bounds ? Rect::Union(*bounds, point) : point;
        }
    }
    return bounds;
}

void Widget::MakePixelPerfect() {
    SnapPosition();
}

void Widget::SnapPosition() {
    Transform& placement = GetTransform();
    const Vector3 position = placement.LocalPosition();
    placement.SetLocalPosition(Vector3(Mathf::Round(position.x), Mathf::Round(position.y), position.z));
}

bool Widget::HasAnchors() const {
    return leftAnchor.IsSet() || rightAnchor.IsSet() || bottomAnchor.IsSet() || topAnchor.IsSet();
}

// With one anchor on an axis the widget moves and keeps its size; with two it stretches between
// them; with none it stays. For a centred widget 100 wide whose left edge is anchored at -200, the
// right edge becomes -100 and x becomes -150.
void Widget::UpdateAnchors() {
    const Rect local = LocalRect();
    Transform& placement = GetTransform();
    const Vector3 position = placement.LocalPosition();
    const Vector2 offset = PivotOffset();
    // Current edges in the parent's space (scale and rotation of the widget itself ignored).
    float edges[4] = {position.x + local.XMin(), position.x + local.XMax(), position.y + local.YMin(),
                      position.y + local.YMax()};
    const AnchorPoint* anchors[4] = {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor};
    bool moved[4] = {false, false, false, false};
    for (int side = 0; side < 4; ++side) {
        // AnchoredEdge writes the edge only on success, so an unset or unresolved side keeps its
        // current value. Sides 0 and 1 are x and sides 2 and 3 are y, hence side / 2.
        moved[side] = AnchoredEdge(*anchors[side], GetGameObject(), side / 2, edges[side]);
    }
    for (int axis = 0; axis < 2; ++axis) {
        float& low = edges[axis * 2];
        float& high = edges[axis * 2 + 1];
        const float size = static_cast<float>(axis == 0 ? width : height);
        if (moved[axis * 2] && !moved[axis * 2 + 1]) {
            high = low + size;
        } else if (!moved[axis * 2] && moved[axis * 2 + 1]) {
            low = high - size;
        }
    }
    // Crossed edges give a size of 0 instead of a negative one. The position below uses the
    // rounded size, so the low edge stays exact and rounding shows up at the high edge.
    width = std::max(Mathf::RoundToInt(edges[1] - edges[0]), 0);
    height = std::max(Mathf::RoundToInt(edges[3] - edges[2]), 0);
    placement.SetLocalPosition(Vector3(edges[0] + offset.x * static_cast<float>(width),
                                       edges[2] + offset.y * static_cast<float>(height), position.z));
}

void Widget::ReadAnchor(const FieldReader& fields, std::string_view name, AnchorPoint& out) const {
    const Json* value = fields.Raw(name);
    if (value == nullptr) {
        return;
    }
    if (!value->is_object()) {
        Log::Errorf("Widget '{}': anchor '{}' should be an object", Name(), name);
        return;
    }
    // Scalars come from the anchor's own object; the target resolves against the template.
    const FieldReader anchorFields(*value, GetGameObject(), name);
    anchorFields.Read("screen", out.screen);
    anchorFields.Read("relative", out.relative);
    anchorFields.Read("absolute", out.absolute);
    if (const auto target = value->find("target"); target != value->end()) {
        fields.Convert(*target, name, out.target);
    }
}

void Widget::ReadPivot(const FieldReader& fields, std::string_view name, Pivot& out) {
    ReadEnumField(fields, name, out,
                  {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
}

void Widget::ReadFields(const FieldReader& fields) {
    fields.Read("color", color);
    // Comes after the colour, since "color" would otherwise overwrite the alpha it carries. Going
    // through SetAlpha clamps the value to 0 to 1.
    if (fields.Has("alpha")) {
        float alpha = color.a;
        fields.Read("alpha", alpha);
        SetAlpha(alpha);
    }
    fields.Read("depth", depth);
    fields.Read("width", width);
    fields.Read("height", height);
    ReadPivot(fields, "pivot", pivot);
    ReadAnchor(fields, "leftAnchor", leftAnchor);
    ReadAnchor(fields, "rightAnchor", rightAnchor);
    ReadAnchor(fields, "bottomAnchor", bottomAnchor);
    ReadAnchor(fields, "topAnchor", topAnchor);
}

}  // namespace platform
