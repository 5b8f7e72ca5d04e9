#pragma once

#include <string>
#include <vector>

namespace game {

class TableRow;

// The columns every owner record (weapon, character, pet, skill) starts with.
struct ObjectInfo {
    std::string         Id;                 // 0 ID
    std::string         nameId;             // 1 Name_LocalID
    int                 group = 0;          // 2 Group
    std::vector<std::string> InnateAbility; // 3 ids of AbilityValue rows
    std::vector<std::string> PublicAbility; // 4 ids of AbilityValue rows

protected:
    void                ReadObjectColumns(const TableRow& row);
};

}  // namespace game
