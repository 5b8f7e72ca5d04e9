#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace game {

// A single pet slot of the same kind as the skill slot; no screen fills it.
class SelectionPet : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> petSlots;
    std::string         infos;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }
};

}  // namespace game
