/*
 * Builds two sets of ability slots from a record and answers what a slot is worth at a level.
 * Value lists and levels are parallel vectors, so one index serves both. Reads and writes pass
 * through Slot, which checks the index first, and a read then checks the level against that slot's
 * own list.
 */
#include "combat/ability/ObjectAbility.h"

#include "foundation/table/AbilityValue.h"
#include "foundation/table/ObjectInfo.h"
#include "foundation/table/TableMgr.h"
#include "platform/base/Log.h"

namespace game {

ObjectAbility::ObjectAbility(const ObjectInfo& info) {
    for (const std::string& id : info.InnateAbility) {
        innateAbilitys.push_back(ValuesOf(id, info.Id));
    }
    for (const std::string& id : info.PublicAbility) {
        publicAbilitys.push_back(ValuesOf(id, info.Id));
    }
    // Sized after both loops, so every slot has a level, including slots whose id was not found.
    innateAbilityLevel.assign(innateAbilitys.size(), 0);
    publicAbilityLevel.assign(publicAbilitys.size(), 0);
}

std::vector<float> ObjectAbility::ValuesOf(const std::string& abilityId, const std::string& ownerId) {
    if (const AbilityValue* value = TableMgr::GetAbilityValue(abilityId)) {
        return value->levelValue;
    }
    // Keep the slot so later slots keep their indices; it reads as 0.
    platform::Log::Errorf("Ability '{}' of '{}' is not in the ability table", abilityId, ownerId);
    return {};
}

const std::vector<std::vector<float>>& ObjectAbility::Lists(int type) const {
    return type == kInnate ? innateAbilitys : publicAbilitys;
}

const std::vector<int>& ObjectAbility::Levels(int type) const {
    return type == kInnate ? innateAbilityLevel : publicAbilityLevel;
}

const std::vector<float>* ObjectAbility::Slot(int type, int index) const {
    const std::vector<std::vector<float>>& lists = Lists(type);
    if (index < 0 || index >= static_cast<int>(lists.size())) {
        platform::Log::Errorf("Ability slot {} of list {} does not exist", index, type);
        return nullptr;
    }
    return &lists[static_cast<std::size_t>(index)];
}

void ObjectAbility::SetLevelUp(int type, int index, int level) {
    if (Slot(type, index) == nullptr) {
        return;
    }
    // Levels returns a const reference, so the writable list is chosen again here by the same
    // rule. The level is stored unchecked, and its range is tested when the value is read.
    std::vector<int>& levels = type == kInnate ? innateAbilityLevel : publicAbilityLevel;
    levels[static_cast<std::size_t>(index)] = level;
}

int ObjectAbility::GetAbilityLevel(int type, int index) const {
    return Slot(type, index) != nullptr ? Levels(type)[static_cast<std::size_t>(index)] : 0;
}

float ObjectAbility::GetAbility(int type, int index) const {
    return Slot(type, index) != nullptr ? GetAbilityLevel(type, index, Levels(type)[static_cast<std::size_t>(index)]) : 0.0f;
}

float ObjectAbility::GetAbilityLevel(int type, int index, int level) const {
    const std::vector<float>* values = Slot(type, index);
    if (values == nullptr) {
        return 0.0f;
    }
    // With five values, levels 0 to 4 are valid and level 5 is logged and read as 0. An empty slot
    // fails even at level 0.
    if (level < 0 || level >= static_cast<int>(values->size())) {
        platform::Log::Errorf("Ability slot {} of list {} has no level {}", index, type, level);
        return 0.0f;
    }
    return (*values)[static_cast<std::size_t>(level)];
}

}  // namespace game
