#pragma once

#include "platform/core/Component.h"

namespace game {

// Keyboard test: while an arrow key is held the object turns to the keys' direction and walks.
class Move : public platform::Component {
public:
    float               MoveSpeed = 1.0f;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
