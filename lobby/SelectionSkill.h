#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The lobby's skill slot: shows the shop model of the chosen skill.
class SelectionSkill : public platform::Component {
public:
    std::vector<platform::Ref<platform::Transform>> skillSlots;
    std::string         infos;

    // An empty name leaves the slot as it is.
    void                SetSkill(std::string_view modelName);
    void                RemoveSkill();

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

private:
    platform::Transform* Mount() const;
};

}  // namespace game
