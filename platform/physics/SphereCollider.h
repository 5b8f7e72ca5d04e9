#pragma once

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider final : public Collider {
public:
    void                ReadFields(const FieldReader& fields) override;
    float               Radius() const { return radius; }
    void                SetRadius(float value);
    // The radius after the largest axis of the lossy scale.
    float               WorldRadius(const Vector3& lossyScale) const;

    Bounds              GetBounds() const override;
    ColliderShape       Shape() const override { return ColliderShape::Sphere; }

private:
    float               radius = 0.5f;
};

}  // namespace platform
