/*
 * Finds the skill's record by skillID in Awake and builds the ability from it, so skillID must be
 * read beforehand; without a record the ability stays empty.
 */
#include "combat/skill/PlayerSkill.h"

#include "foundation/table/SkillInfo.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"

namespace game {

PlayerSkill::Ability::Ability(const SkillInfo& info) : ObjectAbility(info) {}

int PlayerSkill::Ability::GetValue(int key, int level) const {
    // The cast drops the fraction: 12.9 reads as 12.
    return static_cast<int>(GetAbilityLevel(kInnate, key, level));
}

void PlayerSkill::ReadFields(const platform::FieldReader& fields) {
    fields.Read("skillID", skillID);
}

void PlayerSkill::Awake() {
    if (const SkillInfo* info = TableMgr::GetSkillInfo(skillID)) {
        ability.emplace(*info);
    } else {
        platform::Log::Errorf("PlayerSkill: no skill record \"{}\"; its values read 0", skillID);
    }
}

}  // namespace game
