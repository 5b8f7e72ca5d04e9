/*
 * Forwards press and drag events from an item to a scroll view, which Target finds at the first
 * event and keeps; without one the events are dropped.
 */
#include "platform/ui/DragScrollView.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"

namespace platform {

ScrollView* DragScrollView::Target() {
    if (!scrollView) {
        // A view set in the fields wins over this search. A failed search leaves the reference
        // empty, so the next event searches again.
        scrollView = Ref<ScrollView>(GetComponentInParent<ScrollView>());
    }
    return scrollView.Get();
}

void DragScrollView::OnPress(bool pressed) {
    if (ScrollView* view = Target()) {
        view->Press(pressed);
    }
}

void DragScrollView::OnDrag(const Vector2& delta) {
    if (ScrollView* view = Target()) {
        view->Drag(delta);
    }
}

void DragScrollView::ReadFields(const FieldReader& fields) {
    fields.Read("scrollView", scrollView);
}

}  // namespace platform
