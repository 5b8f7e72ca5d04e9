/*
 * Copies a transform's direct children into a new vector, drops the unwanted ones, then sorts the
 * copy by the chosen key. The parent's own child order is not changed, and the result holds plain
 * pointers, so it is of use only while those children live.
 */
#include "platform/ui/LayoutChildren.h"

#include "platform/core/GameObject.h"
#include "platform/ui/EnumField.h"

#include <algorithm>

namespace platform {

std::vector<Transform*> LayoutChildren::Collect(const Transform& parent, bool hideInactive, Sorting sorting,
                                                const Compare& custom) {
    std::vector<Transform*> children;
    children.reserve(parent.Children().size());
    for (Transform* child : parent.Children()) {
        const GameObject& object = child->GetGameObject();
        if (object.IsDestroyRequested() || (hideInactive && !object.ActiveSelf())) {
            continue;
        }
        children.push_back(child);
    }
    switch (sorting) {
    case Sorting::Alphabetic:
        std::stable_sort(children.begin(), children.end(), SortByName);
        break;
    case Sorting::Horizontal:
        std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
            return a->LocalPosition().x < b->LocalPosition().x;
        });
        break;
    case Sorting::Vertical:
        std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
            // Greater-than puts the highest child first, since y grows upward: children at y -100,
            // 0 and -50 come out as 0, -50, -100.
            return a->LocalPosition().y > b->LocalPosition().y;
        });
        break;
    case Sorting::Custom:
        // Calling an empty std::function throws, so without a comparison the children stay in
        // sibling order.
        if (custom) {
            std::stable_sort(children.begin(), children.end(), custom);
        }
        break;
    case Sorting::None:
        break;
    }
    return children;
}

bool LayoutChildren::SortByName(const Transform* a, const Transform* b) {
    return a->Name() < b->Name();
}

void LayoutChildren::ReadSorting(const FieldReader& fields, Sorting& out) {
    // The names follow the declaration order of Sorting; keep the two lists in step.
    ReadEnumField(fields, "sorting", out, {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"});
}

}  // namespace platform
