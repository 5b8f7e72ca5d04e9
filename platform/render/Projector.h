#pragma once

#include "platform/core/Component.h"

namespace platform {

// The projected ground-shadow decal under a character; only whether it shows matters here.
class Projector : public Component {
public:
                        Projector();
                        ~Projector() override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace platform
