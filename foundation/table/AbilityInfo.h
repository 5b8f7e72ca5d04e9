#pragma once

#include <string>
#include <vector>

namespace game {

class TableRow;

// One row of "TableAbilityInfo": what an ability is and where its level goes. Every cell has its
// escape sequences resolved before the fields are taken.
struct AbilityInfo {
    std::string         Id;                 // 0 ID
    std::string         nameId;             // 2 Name_LocalID
    int                 code = 0;           // 1 Code: owner, list and slot digits
    int                 groupId = 0;        // 3 GroupID
    int                 probability = 0;    // 4 Probability: offer weight; empty gives 0
    std::string         iconName;           // 5 IconName
    std::string         expId;              // 6 Exp_LocalID
    std::string         valueExpId;         // 7 ValueExp_LocalID

    // Resolves the escapes of every cell, raising TableError on a bad one.
    static std::vector<std::string> ResolveCells(const std::vector<std::string>& node);
    static AbilityInfo  FromRow(const TableRow& row);
};

}  // namespace game
