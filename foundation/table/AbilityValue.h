#pragma once

#include <string>
#include <vector>

namespace game {

class TableRow;

// One row of "TableAbility": the values of one ability slot, level 0 first.
struct AbilityValue {
    std::string         Id;                 // 0 ID, named by the owners' ability lists
    std::string         infoId;             // 1 InfoID: the AbilityInfo describing it
    std::vector<float>  levelValue;         // 2 LevelVaule: an empty element is an error

    static AbilityValue FromRow(const TableRow& row);
};

}  // namespace game
