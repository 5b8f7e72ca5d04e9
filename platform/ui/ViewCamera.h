#pragma once

#include "platform/core/Component.h"
#include "platform/ui/CameraView.h"

#include <string_view>

namespace platform {

// A camera on a scene object: its lens, placed by the object's transform. The front end draws
// the world through the main one; game code converts points through any of them.
class ViewCamera final : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    bool                orthographic = false;
    float               fieldOfView = 60.0f;
    float               orthographicSize = 5.0f;

    // The lens at the object's current placement, with the screen's aspect ratio.
    CameraView          View() const;

    // The camera on the object tagged "MainCamera", else none.
    static ViewCamera*  Main();
    static ViewCamera*  WithTag(std::string_view tag);

    void                ReadFields(const FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
