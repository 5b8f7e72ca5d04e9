/*
 * Judges each drag step alone against two limits and reports only its vertical direction, so small
 * steps do not add up to a swipe.
 */
#include "combat/testscene/UIDragDirection.h"

#include "platform/assets/FieldReader.h"

#include <cmath>

namespace game {

void UIDragDirection::ReadFields(const platform::FieldReader& fields) {
    fields.Read("dragX", dragX);
    fields.Read("dragY", dragY);
}

void UIDragDirection::OnDrag(const platform::Vector2& delta) {
    // With the default limits, (2, -12) reports down, while (4, -12) and (0, 10) are ignored.
    if (!onDragDirection || std::abs(delta.x) > dragX || std::abs(delta.y) <= dragY) {
        return;
    }
    onDragDirection(delta.y > 0.0f ? platform::Vector2{0.0f, 1.0f} : platform::Vector2{0.0f, -1.0f});
}

}  // namespace game
