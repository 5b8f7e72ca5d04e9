#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace game {

// Turns its node steadily about its own axes (a drop spinning on the ground).
class RotateEffect : public platform::Component {
public:
    // Degrees per second about x, y and z.
    platform::Vector3   rotationVector{90.0f, 0.0f, 0.0f};

    // "rotationVector".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
