#pragma once

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace game {

// Switches its object off delayTime seconds of game time after each time it is switched on.
class AutoDeactive : public platform::Component {
public:
    float               delayTime = 0.0f;     // 0 = stay on

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                OnEnable() override;

private:
    platform::Routine   OnDeactive();
};

}  // namespace game
