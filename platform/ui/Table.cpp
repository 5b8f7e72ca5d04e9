/*
 * Arranges children in a grid whose column widths and row heights come from measuring their
 * widgets. Reposition collects and measures the children, places them, then raises onReposition;
 * it runs at Start, on a direct call, or from Update when repositionNow is set.
 */
#include "platform/ui/Table.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Widget.h"

#include <algorithm>

namespace platform {

std::vector<Transform*> Table::GetChildList() const {
    return LayoutChildren::Collect(GetTransform(), hideInactive, sorting, onCustomSort);
}

void Table::Start() {
    Reposition();
}

void Table::Update() {
    if (repositionNow) {
        // Cleared first, so an onReposition handler can set it again to ask for another layout.
        repositionNow = false;
        Reposition();
    }
}

Rect Table::ChildBounds(const Transform& child) const {
    const std::optional<Rect> bounds = Widget::CalculateBounds(child.GetGameObject(), &GetTransform(), true);
    if (!bounds) {
        // A child without bounds measures zero but still takes a cell.
        return Rect();
    }
    const Vector3 origin = child.LocalPosition();
    // Taking off the child's own position makes the box independent of where the child stands, so
    // laying out again does not shift it.
    return Rect(bounds->x - origin.x, bounds->y - origin.y, bounds->width, bounds->height);
}

void Table::Reposition() {
    const std::vector<Transform*> children = GetChildList();
    // At least 1, so an empty table does not divide by zero below.
    const std::size_t perRow = columns > 0 ? static_cast<std::size_t>(columns) : std::max<std::size_t>(children.size(), 1);
    // Rounds up: 7 children in 3 columns need 3 rows.
    const std::size_t rows = (children.size() + perRow - 1) / perRow;
    std::vector<Rect> bounds;
    bounds.reserve(children.size());
    std::vector<float> columnWidth(perRow, 0.0f);
    std::vector<float> rowHeight(rows, 0.0f);
    for (std::size_t index = 0; index < children.size(); ++index) {
        bounds.push_back(ChildBounds(*children[index]));
        columnWidth[index % perRow] = std::max(columnWidth[index % perRow], bounds.back().width);
        rowHeight[index / perRow] = std::max(rowHeight[index / perRow], bounds.back().height);
    }
    float rowStart = 0.0f;
    for (std::size_t row = 0; row < rows; ++row) {
        float columnStart = 0.0f;
        for (std::size_t column = 0; column < perRow; ++column) {
            const std::size_t index = row * perRow + column;
            if (index >= children.size()) {
                break;
            }
            Transform& child = *children[index];
            const Rect& box = bounds[index];
            // Puts the box's left edge, not the child's origin, at the padded column start: with
            // padding 5 and a box from -25 to 25, the first child goes to x = 30.
            const float x = columnStart + padding.x - box.XMin();
            // Going down, the box's top edge meets the row start; going up, its bottom edge does.
            const float y = direction == Direction::Down ? -(rowStart + padding.y) - box.YMax() : rowStart + padding.y - box.YMin();
            child.SetLocalPosition(Vector3(x, y, child.LocalPosition().z));
            columnStart += columnWidth[column] + padding.x * 2.0f;
        }
        rowStart += rowHeight[row] + padding.y * 2.0f;
    }
    onReposition.Invoke();
}

void Table::ReadFields(const FieldReader& fields) {
    fields.Read("columns", columns);
    ReadEnumField(fields, "direction", direction, {"Down", "Up"});
    LayoutChildren::ReadSorting(fields, sorting);
    fields.Read("padding", padding);
    fields.Read("hideInactive", hideInactive);
    fields.Read("repositionNow", repositionNow);
    onReposition.Read(fields, "onReposition");
}

}  // namespace platform
