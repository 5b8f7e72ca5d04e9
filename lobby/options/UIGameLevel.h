#pragma once

#include "platform/core/Component.h"

namespace game {

// An element only Korean-language devices show (the game's age rating there).
class UIGameLevel : public platform::Component {
public:
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
};

}  // namespace game
