#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TouchListener.h"

namespace platform {

// Put on a touchable item inside a scroll view: pressing and dragging the item drags the view.
class DragScrollView final : public Component, public TouchListener {
public:
    Ref<ScrollView>     scrollView;              // none: the scroll view above this object

    void                OnPress(bool pressed) override;
    void                OnDrag(const Vector2& delta) override;

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

private:
    ScrollView*         Target();
};

}  // namespace platform
