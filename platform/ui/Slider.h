#pragma once

#include "platform/ui/ProgressBar.h"
#include "platform/ui/TouchListener.h"

namespace platform {

// A progress bar the player sets by pressing or dragging along it (volume settings).
class Slider final : public ProgressBar, public TouchListener {
public:
    void                OnPress(bool pressed) override;
    void                OnDrag(const Vector2& delta) override;

    // The value a screen point along the bar stands for.
    float               ValueAt(const Vector2& screen) const;
};

}  // namespace platform
