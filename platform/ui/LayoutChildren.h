#pragma once

#include "platform/core/Transform.h"

#include <functional>
#include <vector>

namespace platform {

class FieldReader;

// The children a grid or table lays out, in layout order.
class LayoutChildren {
public:
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };
    using Compare = std::function<bool(const Transform*, const Transform*)>;

    // Children not marked for destruction, without inactive ones when hideInactive is set,
    // sorted as asked (stable, so equal keys keep their sibling order).
    static std::vector<Transform*> Collect(const Transform& parent, bool hideInactive, Sorting sorting,
                                           const Compare& custom);
    // Byte order of the names: digits before capitals before small letters.
    static bool         SortByName(const Transform* a, const Transform* b);
    static void         ReadSorting(const FieldReader& fields, Sorting& out);
};

}  // namespace platform
