#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutChildren.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widget.h"

namespace platform {

// Lays its children out in cells of one size, maxPerLine to a row (or a column), from the
// top-left; the pivot says which corner or side of the block sits at the grid's origin.
class Grid final : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };
    using Sorting = LayoutChildren::Sorting;

    Arrangement         arrangement = Arrangement::Horizontal;
    Sorting             sorting = Sorting::None;
    Pivot               pivot = Pivot::TopLeft;
    int                 maxPerLine = 0;           // 0 = one line
    float               cellWidth = 200.0f;
    float               cellHeight = 200.0f;
    bool                hideInactive = true;
    bool                repositionNow = false;    // set it to lay out on the next frame
    LayoutChildren::Compare onCustomSort;
    UIEvent             onReposition;

    void                Reposition();
    std::vector<Transform*> GetChildList() const;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return repositionNow; }

protected:
    void                Start() override;
    void                Update() override;
};

}  // namespace platform
