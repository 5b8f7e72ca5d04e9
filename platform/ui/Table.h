#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// Lays its children out in columns and rows sized by the children's own widgets: each column as
// wide as its widest child, each row as tall as its tallest, from the top-left going down (or up).
class Table final : public Component {
public:
    enum class Direction { Down, Up };
    using Sorting = LayoutChildren::Sorting;

    int                 columns = 0;              // 0 = one row
    Direction           direction = Direction::Down;
    Sorting             sorting = Sorting::None;
    Vector2             padding;
    bool                hideInactive = true;
    bool                repositionNow = false;
    LayoutChildren::Compare onCustomSort;
    UIEvent             onReposition;

    void                Reposition();
    std::vector<Transform*> GetChildList() const;
    // The widgets under a child, as a rectangle in this table's space relative to the child.
    Rect                ChildBounds(const Transform& child) const;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return repositionNow; }

protected:
    void                Start() override;
    void                Update() override;
};

}  // namespace platform
