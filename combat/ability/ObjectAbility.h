#pragma once

#include <string>
#include <vector>

namespace game {

struct ObjectInfo;

// The numbers of one upgradable owner (weapon, character, pet, skill): a value list per ability
// slot, copied from the ability table, and the slot's current level. Level n is element n.
class ObjectAbility {
public:
    static constexpr int kInnate = 1;   // any other list type means the public list

    // One slot per id of the record's InnateAbility and PublicAbility lists, all at level 0.
    explicit            ObjectAbility(const ObjectInfo& info);
    virtual             ~ObjectAbility() = default;

    std::vector<std::vector<float>> innateAbilitys;
    std::vector<std::vector<float>> publicAbilitys;
    std::vector<int>    innateAbilityLevel;
    std::vector<int>    publicAbilityLevel;

    void                SetLevelUp(int type, int index, int level);
    // The slot's value at its current level.
    float               GetAbility(int type, int index) const;
    int                 GetAbilityLevel(int type, int index) const;
    // The slot's value at the given level, whatever its current one.
    float               GetAbilityLevel(int type, int index, int level) const;

private:
    static std::vector<float> ValuesOf(const std::string& abilityId, const std::string& ownerId);
    const std::vector<std::vector<float>>& Lists(int type) const;
    const std::vector<int>& Levels(int type) const;
    // Null (and logged) for a slot the owner does not have.
    const std::vector<float>* Slot(int type, int index) const;
};

}  // namespace game
