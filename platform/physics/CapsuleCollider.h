#pragma once

#include "platform/physics/Collider.h"

namespace platform {

// A capsule along one local axis; height counts both caps.
class CapsuleCollider final : public Collider {
public:
    void                ReadFields(const FieldReader& fields) override;
    enum class Axis { X = 0, Y = 1, Z = 2 };

    float               Radius() const { return radius; }
    void                SetRadius(float value);
    float               Height() const { return height; }
    void                SetHeight(float value);
    Axis                Direction() const { return direction; }
    void                SetDirection(Axis value);

    // Radius after the larger of the two cross axes of the scale; height after the length axis,
    // never below the diameter.
    float               WorldRadius(const Vector3& lossyScale) const;
    float               WorldHeight(const Vector3& lossyScale) const;

    Bounds              GetBounds() const override;
    ColliderShape       Shape() const override { return ColliderShape::Capsule; }

private:
    float               radius = 0.5f;
    float               height = 2.0f;
    Axis                direction = Axis::Y;
};

}  // namespace platform
