#pragma once

#include <string>
#include <vector>

namespace game {

class TableRow;

// One row of "EnemyTable" (after its header line): one enemy kind. Shared by every enemy of the
// kind; only `level` changes after loading, set by the enemy that takes the record on.
struct NpcAbility {
    enum class LevelValue { Health = 0, Damage = 1, MoveSpeed = 2, Defensive = 3, Score = 4 };
    enum class OtherValue {
        Experience = 0,
        DropItem1, DropItem2, DropItem3, DropItem4, DropItem5, DropItem6, DropItem7, DropItem8, DropItem9,
    };

    struct AbilityLevel {
        float           defaultValue = 0.0f;
        float           levelValue = 0.0f;
    };

    std::string         Id;                 // 0 ID, named by the stage's waves
    std::string         nameId;             // 1 Name_LocalID
    std::string         modalName;          // 2 ModelName: "Controller_SkinGroup" or one name for both
    int                 npcClass = 0;       // 3 NpcClass
    int                 petOrder = 0;       // 4 PetOrder: pets attack the lowest first
    std::vector<AbilityLevel> abilityLevel; // 5 AbilityLevel: flat pairs, indexed by LevelValue
    std::vector<float>  abilityOther;       // 6 AbilityOther: empty elements are 0, indexed by OtherValue
    int                 level = 0;          // not from the table

    // defaultValue + levelValue x level of that pair; 0 when the row has no such pair.
    float               GetAbilityLevel(LevelValue value) const;
    // The AbilityOther element; 0 when the row has none there.
    float               GetAbilityOther(OtherValue value) const;

    static NpcAbility   FromRow(const TableRow& row);
};

}  // namespace game
