#pragma once

#include "platform/core/Component.h"

namespace game {

// Keyboard test: the arrow keys slide the object in its own space.
class Basic_Move : public platform::Component {
public:
    int                 Speed = 1;   // units per second

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
