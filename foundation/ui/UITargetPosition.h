#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace game {

// Keeps its object at a fixed offset from a target (effects and marks that follow a character);
// the offset is the one they had at the follower's first frame.
class UITargetPosition : public platform::Component {
public:
    platform::Ref<platform::Transform> target;
    platform::Vector3   standardVec;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Start() override;
    void                Update() override;
};

}  // namespace game
