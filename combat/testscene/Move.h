#pragma once

#include "platform/core/Component.h"

namespace game {

// Keyboard test: while an arrow key is held the object turns to the keys' direction and walks.
class Move : public platform::Component {
public:
    float               MoveSpeed = 1.0f;

protected:
    void                Update() override;
};

}  // namespace game
