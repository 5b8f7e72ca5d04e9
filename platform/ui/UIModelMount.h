#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Widget.h"

namespace platform {

// A rectangle of the UI that shows 3D models (shop tiles, the preview, ranking rows, the gacha).
// The meshes at and under the target (this object when none) are drawn into the rectangle,
// framed to fit it and seen along viewAngles; widgets of a higher depth cover them. Meshes placed
// under a UI tree are seen only through a mount, never by the scene's camera.
class UIModelMount final : public Widget {
public:
    Ref<Transform>      target;
    Vector3             viewAngles{15.0f, 180.0f, 0.0f};   // the view's Euler degrees in world space: the model's front, a little from above
    float               fieldOfView = 30.0f;
    float               margin = 0.1f;                      // share of the rectangle kept clear around the model

    // The object whose meshes are shown.
    const Transform&    Target() const;

    void                ReadFields(const FieldReader& fields) override;
};

}  // namespace platform
