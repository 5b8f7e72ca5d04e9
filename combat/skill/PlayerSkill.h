#pragma once

#include "combat/ability/ObjectAbility.h"
#include "platform/core/Component.h"

#include <optional>
#include <string>

namespace game {

struct SkillInfo;

// The base of an active skill's object: the skill's numbers from its SkillInfo record, read at
// the run's skill level.
class PlayerSkill : public platform::Component {
public:
    // The skill's values: its innate list.
    class Ability : public ObjectAbility {
    public:
        explicit        Ability(const SkillInfo& info);

        // Element level of innate slot key, truncated; 0 (and logged) outside the slot.
        int             GetValue(int key, int level) const;
    };

    std::string         skillID;
    std::optional<Ability> ability;

    // "skillID".
    void                ReadFields(const platform::FieldReader& fields) override;

protected:
    // Without a record for skillID the skill has no ability (logged) and its values read 0.
    void                Awake() override;
};

}  // namespace game
