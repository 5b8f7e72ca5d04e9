/*
 * Declares the box-shaped collider, whose size is stored unscaled and combined with a lossy scale
 * on demand.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider final : public Collider {
public:
    void                ReadFields(const FieldReader& fields) override;
    const Vector3&      Size() const { return size; }
    void                SetSize(const Vector3& value);
    // Half the size after the lossy scale.
    Vector3             WorldHalfExtents(const Vector3& lossyScale) const;

    Bounds              GetBounds() const override;
    ColliderShape       Shape() const override { return ColliderShape::Box; }

private:
    // Full edge lengths before scaling; SetSize keeps each component at zero or above.
    Vector3             size = Vector3::One();
};

}  // namespace platform
