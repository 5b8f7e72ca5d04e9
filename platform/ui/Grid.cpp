/*
 * Places children in equal cells in two passes: the first gives each child a column and row and
 * finds the extent of the block, the second turns cells into local positions shifted by the pivot.
 * Start lays out once; afterwards repositionNow requests another pass through Update, or callers
 * use Reposition directly.
 */
#include "platform/ui/Grid.h"

#include "platform/assets/FieldReader.h"
#include "platform/math/Mathf.h"
#include "platform/ui/EnumField.h"

#include <algorithm>

namespace platform {

std::vector<Transform*> Grid::GetChildList() const {
    return LayoutChildren::Collect(GetTransform(), hideInactive, sorting, onCustomSort);
}

void Grid::Start() {
    Reposition();
}

void Grid::Update() {
    if (repositionNow) {
        // Cleared before the layout, so a listener of onReposition that sets it again gets another
        // pass on the next frame.
        repositionNow = false;
        Reposition();
    }
}

void Grid::Reposition() {
    const std::vector<Transform*> children = GetChildList();
    int x = 0;
    int y = 0;
    int maxX = 0;
    int maxY = 0;
    std::vector<Vector2> cells;
    cells.reserve(children.size());
    for (std::size_t index = 0; index < children.size(); ++index) {
        cells.emplace_back(static_cast<float>(x), static_cast<float>(y));
        // Recorded before stepping on, so a line that was opened but holds no child does not widen
        // the block.
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        const bool horizontal = arrangement == Arrangement::Horizontal;
        int& along = horizontal ? x : y;
        int& across = horizontal ? y : x;
        // The step is taken in either case; a maxPerLine of 0 just never wraps. With 3 per line,
        // the fourth child starts the second line.
        if (++along >= maxPerLine && maxPerLine > 0) {
            along = 0;
            ++across;
        }
    }
    // The block spans cells 0..max; the pivot picks the point of it that sits at the origin.
    const Vector2 pivotOffset = Widget::PivotOffset(pivot);
    // Five children, 3 per line, in cells of 200 give maxX 2 and maxY 1. A pivot offset of (0.5,
    // 0.5) makes the shifts 200 and -100, which puts the first child at (-200, 100).
    const float shiftX = Mathf::LerpUnclamped(0.0f, static_cast<float>(maxX) * cellWidth, pivotOffset.x);
    const float shiftY = Mathf::LerpUnclamped(-static_cast<float>(maxY) * cellHeight, 0.0f, pivotOffset.y);
    for (std::size_t index = 0; index < children.size(); ++index) {
        Transform& child = *children[index];
        const float z = child.LocalPosition().z;
        // Rows grow downwards, hence the negated y; z is kept so that layout does not change a
        // child's depth.
        child.SetLocalPosition(Vector3(cells[index].x * cellWidth - shiftX, -cells[index].y * cellHeight - shiftY, z));
    }
    onReposition.Invoke();
}

void Grid::ReadFields(const FieldReader& fields) {
    ReadEnumField(fields, "arrangement", arrangement, {"Horizontal", "Vertical"});
    LayoutChildren::ReadSorting(fields, sorting);
    Widget::ReadPivot(fields, "pivot", pivot);
    fields.Read("maxPerLine", maxPerLine);
    fields.Read("cellWidth", cellWidth);
    fields.Read("cellHeight", cellHeight);
    fields.Read("hideInactive", hideInactive);
    fields.Read("repositionNow", repositionNow);
    onReposition.Read(fields, "onReposition");
}

}  // namespace platform
