#pragma once

#include "platform/core/Component.h"

namespace game {

// A scene component of the store set-up without fields or behaviour; scenes may still name it.
class TarvoleGoogleIAB : public platform::Component {
public:
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
