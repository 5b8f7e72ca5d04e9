#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace game {

// Editing aid: keeps its object at a fixed offset from a target.
class Editor_TargetPoint : public platform::Component {
public:
    platform::Ref<platform::Transform> target;
    platform::Vector3   offset;

    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    void                Update() override;
};

}  // namespace game
