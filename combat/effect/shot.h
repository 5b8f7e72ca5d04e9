#pragma once

#include "platform/core/Component.h"

namespace game {

// Demonstration script shipped with the effect templates: a red debug ray shows Range ahead every
// frame, and the space key casts a ray that far and pushes a struck body tagged "Box" with Power.
// No game rule uses it.
class shot : public platform::Component {
public:
    float               Power = 200.0f;
    float               Range = 10.0f;

    // "Power", "Range".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
